/*
 * Stores position, rotation and scale, and builds the local matrix from them on request. Setters
 * report a change only when the value differs. Global placement, drawing order and canvas bounds
 * are derived from the global transforms of this node, its parent or its children.
 */
#include "engine/core/node_2d.h"

#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node2D::Node2D(std::string name) : CanvasItem(std::move(name)) {
    // Added with |= so that bits set by the base constructor survive.
    kind_ |= KIND_NODE_2D;
}

void Node2D::set_position(Vec2 p) {
    if (position_ == p) return;
    position_ = p;
    transform_changed();
}

void Node2D::set_rotation(float radians) {
    if (rotation_ == radians) return;
    rotation_ = radians;
    transform_changed();
}

void Node2D::set_scale(Vec2 s) {
    if (scale_ == s) return;
    scale_ = s;
    transform_changed();
}

Transform2D Node2D::get_transform() const {
    return Transform2D::make(position_, rotation_, scale_);
}

// position_ is relative to the parent, so the point is brought into the parent's space: under an
// unrotated, unscaled parent at (100, 0), global (130, 5) is stored as (30, 5).
void Node2D::set_global_position(Vec2 p) {
    // Taken from the parent itself: undoing our own transform fails once it is not finite.
    set_position(parent_global_transform().affine_inverse().xform(p));
}

void Node2D::set_y_sort_enabled(bool on) {
    if (y_sort_ == on) return;
    y_sort_ = on;
    queue_redraw();
}

std::vector<CanvasItem*> Node2D::draw_order_children() const {
    std::vector<CanvasItem*> out;
    out.reserve(child_count());
    // The kind test is what makes the static_cast valid; other children are left out.
    for (const auto& c : children())
        if (c->is_canvas_item()) out.push_back(static_cast<CanvasItem*>(c.get()));
    if (y_sort_)
        std::stable_sort(out.begin(), out.end(), [](const CanvasItem* a, const CanvasItem* b) {
            return a->get_global_transform().origin.y < b->get_global_transform().origin.y;
        });
    return out;
}

Rect2 Node2D::canvas_rect(Rect2 local) const {
    if (!tree()) return {};
    const Transform2D to_canvas = tree()->canvas_transform() * get_global_transform();
    const Vec2 a = to_canvas.xform(local.position);
    const Vec2 b = to_canvas.xform(local.end());
    // A negative scale can swap the corners: with a.x = 40 and b.x = 10 the left edge is 10 and
    // the width 30.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

}  // namespace engine
