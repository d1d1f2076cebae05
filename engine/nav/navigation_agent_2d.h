#pragma once
// Walks its body (the Node2D it is a child of) along paths of the tree's
// navigation map: given a target it finds the path on first asking, hands
// out the path point to head for, moves on as the body comes within the
// path distance of each point and finishes within the target distance of
// the last. It finds the path again when the map changes. The body moves
// itself; with avoidance on, the agent also answers with a velocity that
// steers clear of other avoiding agents and of obstacles.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class Node2D;

class NavigationAgent2D : public Node {
  public:
    static constexpr const char* GROUP = "navigation_agents";

    explicit NavigationAgent2D(std::string name = "NavigationAgent2D");

    // Distances and speeds refuse negative or non-finite values and keep the old one.
    bool set_path_desired_distance(float pixels);
    float path_desired_distance() const { return path_distance_; }
    bool set_target_desired_distance(float pixels);
    float target_desired_distance() const { return target_distance_; }
    bool set_radius(float radius);
    float radius() const { return radius_; }
    bool set_max_speed(float speed);
    float max_speed() const { return max_speed_; }
    void set_avoidance_enabled(bool on) { avoidance_ = on; }
    bool is_avoidance_enabled() const { return avoidance_; }

    // A world point. Always asks for a new path, even to the same point.
    void set_target_position(Vec2 target);
    Vec2 target_position() const { return target_; }

    // The path point to head for now (the query runs here when due); the
    // body's own position once the path is done or when there is none.
    Vec2 get_next_path_position();
    // True before any target and once the last path point is reached. A
    // target that cannot be reached gives a path that ends at the nearest
    // reachable point, so the walk still finishes.
    bool is_navigation_finished();
    // The path as last found: corners from the body's ground to the end.
    const std::vector<Vec2>& path() const { return path_; }

    // The velocity to move at instead of `wanted` (no faster than the
    // maximum speed); `wanted` itself while avoidance is off. Other agents
    // see the answer as this agent's velocity.
    Vec2 safe_velocity(Vec2 wanted);
    Vec2 velocity() const { return velocity_; }

    Node2D* body() const;

  private:
    void follow();

    Vec2 target_;
    std::vector<Vec2> path_;
    size_t next_ = 0;
    uint64_t map_revision_ = 0;
    bool has_target_ = false;
    bool path_due_ = false;
    bool finished_ = true;
    Vec2 velocity_;
    float path_distance_ = 10;
    float target_distance_ = 10;
    float radius_ = 10;
    float max_speed_ = 100;
    bool avoidance_ = false;
};

}  // namespace engine
