/*
 * Pins a control to a point of a Node2D, or to a fixed point when there is none, and keeps it
 * upright at its own scale whatever its ancestors do. The corner is found in world units, shifted
 * to stay on the visible canvas, rounded, and then converted into the parent's space. Setters
 * announce a change at once; process compares placements to catch movement nobody announced.
 */
#include "engine/ui/world_control.h"

#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"

namespace engine {

WorldControl::WorldControl(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_process(true);
}

void WorldControl::set_target(Node2D* target) {
    target_ = target;
    // The token tells whether the node still exists. Once it expires, target() ignores the raw
    // pointer and searches the ancestors instead.
    target_life_ = target ? target->life_token() : std::weak_ptr<void>{};
    transform_changed();
}

Node2D* WorldControl::target() const {
    if (target_ && !target_life_.expired()) return target_;
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (n->is_canvas_item())
            if (auto* n2d = dynamic_cast<Node2D*>(n)) return n2d;
    return nullptr;
}

void WorldControl::set_anchor_point(Vec2 p) {
    anchor_point_ = p;
    transform_changed();
}

void WorldControl::set_attach(Vec2 fraction) {
    attach_ = fraction;
    transform_changed();
}

const CanvasItem* WorldControl::placed_under() const {
    const Node* up = get_parent();
    while (up && !up->is_canvas_item() && !up->is_canvas_layer()) up = up->get_parent();
    return up && up->is_canvas_item() ? static_cast<const CanvasItem*>(up) : nullptr;
}

void WorldControl::set_canvas_margin(float margin) {
    canvas_margin_ = margin;
    transform_changed();
}

Vec2 WorldControl::anchored_corner() const {
    Vec2 at = anchor_point_;
    if (Node2D* t = target()) at = t->get_global_transform().xform(anchor_point_);
    // With a size of 100 by 40 and an attach of (0.5, 1), the corner lies 50 left of and 40 above
    // the point, so the bottom centre touches it.
    return at - Vec2{size().x * attach_.x, size().y * attach_.y};
}

// The corner is in world units; the canvas is what the camera (or the layer) shows.
Vec2 WorldControl::kept_on_canvas(Vec2 corner) const {
    if (canvas_margin_ < 0 || !gui()) return corner;
    Transform2D view;
    if (CanvasLayer* layer = canvas_layer())
        view = layer->get_transform();
    else if (tree())
        view = tree()->canvas_transform();
    const Vec2 canvas = gui()->canvas_size();
    const Vec2 top_left = view.xform(corner);
    const Vec2 bottom_right = view.xform(corner + size() * scale());
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis ? top_left.y : top_left.x;
        const float high = axis ? bottom_right.y : bottom_right.x;
        const float limit = (axis ? canvas.y : canvas.x) - canvas_margin_;
        float& by = axis ? shift.y : shift.x;
        // Too wide to fit: the start edge wins, so text starts on screen.
        if (high > limit) by = limit - high;
        // On a canvas 800 wide with margin 10, an edge pair of 700 and 850 moves by -60 to end at
        // 790. A pair of 5 and 905 would move by -115, so this line makes it +5 and the start
        // lands on 10.
        if (low + by < canvas_margin_) by = canvas_margin_ - low;
    }
    return view.affine_inverse().xform(top_left + shift);
}

Vec2 WorldControl::slide() const {
    const Vec2 corner = anchored_corner();
    const Vec2 by = kept_on_canvas(corner) - corner;
    // Dividing by the scale turns the shift into the control's own units; a zero scale gives no
    // slide.
    return {scale().x != 0 ? by.x / scale().x : 0, scale().y != 0 ? by.y / scale().y : 0};
}

Transform2D WorldControl::placement() const {
    const Vec2 corner = kept_on_canvas(anchored_corner());
    Transform2D p;
    p.x = {scale().x, 0};
    p.y = {0, scale().y};
    // Scaling happens about the pivot: with a pivot of 50 and a scale of 2, the origin moves back
    // by 50.
    p.origin = Vec2{std::round(corner.x), std::round(corner.y)} + pivot_offset() -
               pivot_offset() * scale();
    return p;
}

Vec2 WorldControl::placed_position() const {
    return placement().origin;
}

Transform2D WorldControl::get_transform() const {
    // Undo whatever the parent chain does, so the control stays upright at scale 1.
    Transform2D p = placement();
    if (const CanvasItem* up = placed_under())
        return up->get_global_transform().affine_inverse() * p;
    return p;
}

void WorldControl::process(double dt) {
    Container::process(dt);
    // A target outside the parent chain moves without telling us.
    Transform2D now = placement();
    if (!(now == last_placement_)) {
        last_placement_ = now;
        transform_changed();
    }
}

Vec2 WorldControl::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children_list()) {
        Vec2 cm = c->combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

void WorldControl::layout_children() {
    for (Control* c : layout_children_list()) fit_child(c, {{}, size()});
    transform_changed();
}

}  // namespace engine
