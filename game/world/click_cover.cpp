/*
 * Tells whether a visible cover in the group holds a world point, stopping at the first that does.
 */
#include "game/world/click_cover.h"

#include "engine/core/canvas_item.h"
#include "engine/core/scene_tree.h"

namespace game {

bool ClickCover::covers(engine::SceneTree& tree, engine::Vec2 world_point) {
    for (engine::CanvasItem* item : tree.nodes_in_group<engine::CanvasItem>(GROUP)) {
        // Group membership does not prove the type, so items that are not covers are passed over.
        const auto* cover = dynamic_cast<const ClickCover*>(item);
        if (cover && item->is_visible_in_tree() && cover->contains_point(world_point)) return true;
    }
    return false;
}

}  // namespace game
