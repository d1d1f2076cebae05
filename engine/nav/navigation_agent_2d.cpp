/*
 * Leads a parent body along a path to a target, one path point at a time. Setting a target only
 * marks a path as due; follow() does the search and the advance when the next position or the
 * finished state is asked for. Those two queries therefore change the agent's state, and progress
 * is made only when one of them is called. Avoidance is a separate step through safe_velocity().
 */
#include "engine/nav/navigation_agent_2d.h"

#include <cmath>

#include "engine/core/node_2d.h"
#include "engine/nav/navigation_map.h"

namespace engine {

namespace {

// Zero is allowed; NaN, infinity and negative values are not.
bool usable(float v) {
    return std::isfinite(v) && v >= 0;
}

}  // namespace

NavigationAgent2D::NavigationAgent2D(std::string name) : Node(std::move(name)) {
    add_to_group(GROUP);
}

bool NavigationAgent2D::set_path_desired_distance(float pixels) {
    if (!usable(pixels)) return false;
    path_distance_ = pixels;
    return true;
}

bool NavigationAgent2D::set_target_desired_distance(float pixels) {
    if (!usable(pixels)) return false;
    target_distance_ = pixels;
    return true;
}

bool NavigationAgent2D::set_radius(float radius) {
    if (!usable(radius)) return false;
    radius_ = radius;
    return true;
}

bool NavigationAgent2D::set_max_speed(float speed) {
    if (!usable(speed)) return false;
    max_speed_ = speed;
    return true;
}

Node2D* NavigationAgent2D::body() const {
    return dynamic_cast<Node2D*>(get_parent());
}

// Setting the same target again also discards the path and forces a new search, and it reopens a
// finished journey.
void NavigationAgent2D::set_target_position(Vec2 target) {
    target_ = target;
    has_target_ = true;
    path_due_ = true;
    finished_ = false;
    path_.clear();
    next_ = 0;
}

void NavigationAgent2D::follow() {
    Node2D* owner = body();
    if (!has_target_ || finished_ || !owner) return;
    const Vec2 at = owner->global_position();
    NavigationMap* map = NavigationMap::of(*this);
    // A changed map may have made the path wrong, so it is searched again from where the body now
    // stands. Once finished, an agent no longer reacts to map changes.
    if (map && map->revision() != map_revision_) path_due_ = true;
    if (path_due_) {
        path_due_ = false;
        // Without a map the target is simply straight ahead.
        path_ = map ? map->find_path(at, target_) : std::vector<Vec2>{at, target_};
        map_revision_ = map ? map->revision() : 0;
        next_ = 0;
        // No path counts as finished, so a finished agent has not necessarily arrived.
        if (path_.empty()) {
            finished_ = true;
            return;
        }
    }
    // Several points may be passed in one call. With a path distance of 4 and points 0, 3 and 50
    // away, the first two are skipped and the third becomes next. The last point uses the target
    // distance instead.
    while (next_ < path_.size()) {
        const bool last = next_ + 1 == path_.size();
        const float reach = last ? target_distance_ : path_distance_;
        if ((path_[next_] - at).length_squared() > reach * reach) return;
        if (last) {
            finished_ = true;
            return;
        }
        ++next_;
    }
}

Vec2 NavigationAgent2D::get_next_path_position() {
    follow();
    Node2D* owner = body();
    // A finished agent gets its body's own position, so a mover steering toward the result has no
    // distance left to go.
    if (finished_ || next_ >= path_.size()) return owner ? owner->global_position() : Vec2{};
    return path_[next_];
}

bool NavigationAgent2D::is_navigation_finished() {
    follow();
    return finished_;
}

Vec2 NavigationAgent2D::safe_velocity(Vec2 wanted) {
    NavigationMap* map = avoidance_ ? NavigationMap::of(*this) : nullptr;
    // The result is stored for others to read, such as the debug drawing. With avoidance off or no
    // map, the wish passes through unchanged, and max_speed_ is not applied here.
    velocity_ = map ? map->avoid(*this, wanted) : wanted;
    return velocity_;
}

}  // namespace engine
