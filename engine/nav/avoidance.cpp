/*
 * Picks a velocity for one body that avoids its moving neighbours, using Detour's adaptive
 * velocity sampler. Each call cleans its inputs, drops neighbours too far off to matter, hands the
 * nearest ones to the query as circles and samples. The query object is allocated once and reused,
 * so calls on one Avoidance must not overlap.
 */
#include "engine/nav/avoidance.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/detour_points.h"

namespace engine {

namespace {

using detour_points::to3;

// DetourCrowd's own weights.
dtObstacleAvoidanceParams crowd_params() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    // The same horizon is used to cull neighbours in safe_velocity; the two should change
    // together.
    p.horizTime = Avoidance::HORIZON;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The query comes from Detour's allocator, so it must go back through Detour's matching free and
// not through delete.
void Avoidance::QueryFree::operator()(dtObstacleAvoidanceQuery* q) const {
    dtFreeObstacleAvoidanceQuery(q);
}

Avoidance::Avoidance() : query_(dtAllocObstacleAvoidanceQuery()) {
    // Detour refuses a zero-sized list, so room is kept for one wall segment.
    if (query_ && !query_->init(MAX_NEIGHBOURS, 1)) query_.reset();
}

Avoidance::~Avoidance() = default;

Vec2 Avoidance::safe_velocity(const AvoidanceBody& self, Vec2 wanted, float max_speed,
                              std::vector<AvoidanceBody> neighbours) {
    // Written as !(max_speed > 0) so that a NaN speed is refused along with zero and negative
    // ones.
    if (!finite(wanted) || !(max_speed > 0)) return {};
    if (wanted.length() > max_speed) wanted = wanted.normalized() * max_speed;
    // If the query could not be set up, avoidance is simply off and the speed-limited wish is
    // returned.
    if (!query_ || !finite(self.position)) return wanted;

    const Vec2 current = finite(self.velocity) ? self.velocity : Vec2{};
    std::erase_if(neighbours, [&](const AvoidanceBody& n) {
        if (!finite(n.position) || !finite(n.velocity)) return true;
        // The farthest apart two bodies can be and still touch within the horizon, if they head
        // straight for each other. With radii 8 and 8, a top speed of 100 and a neighbour moving
        // at 20, that is 16 + 120 * 2.5 = 316.
        float reach = self.radius + n.radius + (max_speed + n.velocity.length()) * HORIZON;
        return (n.position - self.position).length_squared() >= reach * reach;
    });
    if (neighbours.empty()) return wanted;
    // Sorted before the cut below, so that the neighbours dropped are the farthest ones.
    std::stable_sort(neighbours.begin(), neighbours.end(), [&](const auto& a, const auto& b) {
        return (a.position - self.position).length_squared() <
               (b.position - self.position).length_squared();
    });
    if (neighbours.size() > static_cast<size_t>(MAX_NEIGHBOURS)) neighbours.resize(MAX_NEIGHBOURS);

    // Clears the circles of the previous call, which would otherwise still be avoided.
    query_->reset();
    float pos[3], vel[3], dvel[3], nvel[3];
    for (const auto& n : neighbours) {
        to3(n.position, pos);
        // A neighbour's wanted velocity is not known, so its present one is passed for both.
        to3(n.velocity, vel);
        query_->addCircle(pos, n.radius, vel, vel);
    }
    to3(self.position, pos);
    to3(current, vel);
    to3(wanted, dvel);
    const dtObstacleAvoidanceParams params = crowd_params();
    query_->sampleVelocityAdaptive(pos, self.radius, max_speed, vel, dvel, nvel, &params, nullptr);
    Vec2 out{nvel[0], nvel[2]};
    return finite(out) ? out : Vec2{};
}

}  // namespace engine
