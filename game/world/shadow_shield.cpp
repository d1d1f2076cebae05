/*
 * Recursively puts a subtree's canvas items on the standing light mask, passing through other
 * nodes to reach the items below them.
 */
#include "game/world/shadow_shield.h"

#include "engine/core/canvas_item.h"

namespace game {

void shield_from_shadows(engine::Node& node) {
    if (node.is_canvas_item())
        static_cast<engine::CanvasItem&>(node).set_light_mask(STANDING_LIGHT_MASK);
    for (const auto& child : node.children()) shield_from_shadows(*child);
}

}  // namespace game
