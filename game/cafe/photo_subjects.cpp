/*
 * Finds what a photo shows by walking two scene groups: visible characters whose origin falls
 * inside the photo's rectangle, and the first visible room. Both origin and rectangle must be in
 * canvas coordinates, so a global position goes through a layer transform before the test.
 */
#include "game/cafe/photo_subjects.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "game/cafe/cafe_room.h"
#include "game/characters/character_base.h"

#include <algorithm>

namespace game {

namespace {

engine::Vec2 on_canvas(engine::SceneTree& tree, const engine::Node2D& node) {
    // A node outside any canvas layer takes the tree's own transform.
    const engine::Transform2D layer =
        node.canvas_layer() ? node.canvas_layer()->get_transform() : tree.canvas_transform();
    return layer.xform(node.global_position());
}

}  // namespace

std::vector<std::string> guests_in_rect(engine::SceneTree& tree, engine::Rect2 rect) {
    std::vector<std::string> ids;
    for (CharacterBase* body : tree.nodes_in_group<CharacterBase>(CharacterBase::PHOTO_GROUP)) {
        if (!body->is_visible_in_tree() || body->character_id.empty()) continue;
        if (!rect.has_point(on_canvas(tree, *body))) continue;
        // Bodies that share an id count once, at the place of the first.
        if (std::find(ids.begin(), ids.end(), body->character_id) == ids.end())
            ids.push_back(body->character_id);
    }
    return ids;
}

std::string shown_area(engine::SceneTree& tree) {
    for (CafeRoom* room : tree.nodes_in_group<CafeRoom>(CafeRoom::CUSTOMER_GROUP)) {
        if (room->is_visible_in_tree()) return room->customer_area_id();
    }
    return {};
}

}  // namespace game
