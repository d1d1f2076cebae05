#pragma once
// A part of the world that hears the pointer: a mouse button (or touch)
// event that no control took and that lands on one of its colliders
// (CollisionShape2D and CollisionPolygon2D children) is passed to
// `input_event`, before the nodes above the area hear it. A slot that acts
// on it marks it handled through the tree; otherwise it goes on to the
// world behind (the floor's own click).

#include <string>

#include "engine/core/input_event.h"
#include "engine/core/node_2d.h"
#include "engine/core/signal.h"

namespace engine {

class Area2D : public Node2D {
  public:
    explicit Area2D(std::string name = "Area2D");

    void set_pickable(bool on) { pickable_ = on; }
    bool is_pickable() const { return pickable_; }

    // A world point (or a point of the area's canvas layer) on any enabled collider.
    bool has_point(Vec2 point) const;

    Signal<const InputEvent&> input_event;

    void unhandled_input(const InputEvent& event) override;

  private:
    bool pickable_ = true;
};

}  // namespace engine
