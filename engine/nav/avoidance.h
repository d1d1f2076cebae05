#pragma once
// Velocity obstacles over DetourCrowd's sampler: the velocity nearest the one
// wanted that keeps a round body clear of its moving neighbours, each
// expected to take its share of the way out (reciprocal avoidance).

#include <memory>
#include <vector>

#include "engine/core/math.h"

class dtObstacleAvoidanceQuery;

namespace engine {

struct AvoidanceBody {
    Vec2 position;
    Vec2 velocity;
    float radius = 0;
};

class Avoidance {
  public:
    // Neighbours beyond this many (the nearest count) are not looked at.
    static constexpr int MAX_NEIGHBOURS = 8;
    // Seconds ahead that a coming collision counts.
    static constexpr float HORIZON = 2.5f;

    Avoidance();
    ~Avoidance();
    Avoidance(const Avoidance&) = delete;
    Avoidance& operator=(const Avoidance&) = delete;

    // For `self` (its velocity is the present one) wanting `wanted`, no
    // faster than `max_speed`; neighbours too far to meet within the horizon
    // are skipped.
    Vec2 safe_velocity(const AvoidanceBody& self, Vec2 wanted, float max_speed,
                       std::vector<AvoidanceBody> neighbours);

  private:
    struct QueryFree {
        void operator()(dtObstacleAvoidanceQuery* q) const;
    };
    std::unique_ptr<dtObstacleAvoidanceQuery, QueryFree> query_;
};

}  // namespace engine
