#pragma once
// A canvas item placed by position, rotation and scale (no skew), with a
// cached global transform and, per parent, drawing its children sorted by y.

#include <string>
#include <vector>

#include "engine/core/canvas_item.h"
#include "engine/core/math.h"

namespace engine {

class Node2D : public CanvasItem {
  public:
    explicit Node2D(std::string name = "Node2D");

    void set_position(Vec2 p);
    Vec2 position() const { return position_; }
    // Radians.
    void set_rotation(float radians);
    float rotation() const { return rotation_; }
    void set_scale(Vec2 s);
    Vec2 scale() const { return scale_; }
    void translate(Vec2 by) { set_position(position_ + by); }

    Transform2D get_transform() const override;

    Vec2 global_position() const { return get_global_transform().origin; }
    void set_global_position(Vec2 p);
    Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }
    Vec2 to_local(Vec2 global) const {
        return get_global_transform().affine_inverse().xform(global);
    }
    // Where a rectangle of the node's own space shows on the logical canvas (through the
    // tree's camera), as the upright box round it; empty outside a tree.
    Rect2 canvas_rect(Rect2 local) const;

    // Children then draw in order of their global y (origin), ties in tree order.
    void set_y_sort_enabled(bool on);
    bool is_y_sort_enabled() const { return y_sort_; }

    // The canvas-item children in the order they draw.
    std::vector<CanvasItem*> draw_order_children() const;

  private:
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool y_sort_ = false;
};

}  // namespace engine
