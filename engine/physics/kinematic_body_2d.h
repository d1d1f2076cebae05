#pragma once
// A body that code moves (the player's avatar): it stops at the colliders of
// static bodies and slides along them instead of sticking. Its own shape is
// its first enabled collider child (a polygon counts by its convex hull);
// without one it moves freely. Static bodies in a disabled subtree (a hidden
// room) are not in its way.

#include <string>

#include "engine/core/node_2d.h"

namespace engine {

class KinematicBody2D : public Node2D {
  public:
    // Kept between the body and what it touches, so the next move starts clear.
    static constexpr float SAFE_MARGIN = 0.08f;
    // Turns along walls within one move.
    static constexpr int MAX_SLIDES = 4;

    explicit KinematicBody2D(std::string name = "KinematicBody2D");

    void set_velocity(Vec2 velocity) { velocity_ = velocity; }
    Vec2 velocity() const { return velocity_; }

    // Moves by velocity × dt. What would push into a collider is turned
    // along it, and the velocity loses that part too. True when it touched
    // something. A body that starts inside a collider is pushed out first.
    bool move_and_slide(double dt);
    // What the last move covered, in world space.
    Vec2 last_motion() const { return last_motion_; }

  private:
    Vec2 velocity_;
    Vec2 last_motion_;
};

}  // namespace engine
