/*
 * Tests unhandled mouse-button events against the area's direct children in the space they are
 * drawn from, and emits input_event on a hit.
 */
#include "engine/physics/area_2d.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/world_collider.h"

namespace engine {

Area2D::Area2D(std::string name) : Node2D(std::move(name)) {
    set_process_unhandled_input(true);
}

bool Area2D::has_point(Vec2 point) const {
    for (const auto& child : children())
        if (collider_has_point(*child, point)) return true;
    return false;
}

void Area2D::unhandled_input(const InputEvent& event) {
    if (!pickable_ || event.type != InputType::MOUSE_BUTTON || !tree()) return;
    const CanvasLayer* layer = canvas_layer();
    // The event position lies after the view transform, so its inverse takes it back to the
    // colliders' space.
    const Transform2D view = layer ? layer->get_transform() : tree()->canvas_transform();
    if (has_point(view.affine_inverse().xform(event.position))) input_event.emit(event);
}

}  // namespace engine
