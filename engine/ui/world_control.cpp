#include "engine/ui/world_control.h"

#include <cmath>

#include "engine/core/node_2d.h"

namespace engine {

WorldControl::WorldControl(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_process(true);
}

void WorldControl::set_target(Node2D* target) {
    target_ = target;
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

Transform2D WorldControl::placement() const {
    Vec2 at = anchor_point_;
    if (Node2D* t = target()) at = t->get_global_transform().xform(anchor_point_);
    Vec2 corner = at - Vec2{size().x * attach_.x, size().y * attach_.y};
    Transform2D p;
    p.x = {scale().x, 0};
    p.y = {0, scale().y};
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
