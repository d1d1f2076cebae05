#pragma once
// A round body that avoiding agents steer around, at the node's position,
// moving at the velocity its owner reports each frame (a walking guest).
// Obstacles in a disabled subtree (a hidden room) are not seen.

#include <string>

#include "engine/core/node_2d.h"

namespace engine {

class NavigationObstacle2D : public Node2D {
  public:
    static constexpr const char* GROUP = "navigation_obstacles";

    explicit NavigationObstacle2D(std::string name = "NavigationObstacle2D");

    // Refuses negative or non-finite values and keeps the old one.
    bool set_radius(float radius);
    float radius() const { return radius_; }

    void set_velocity(Vec2 velocity) { velocity_ = velocity; }
    Vec2 velocity() const { return velocity_; }

    void set_avoidance_enabled(bool on) { avoidance_ = on; }
    bool is_avoidance_enabled() const { return avoidance_; }

  private:
    float radius_ = 10;
    Vec2 velocity_;
    bool avoidance_ = true;
};

}  // namespace engine
