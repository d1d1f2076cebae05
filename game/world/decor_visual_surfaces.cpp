// DecorVisual's surfaces: small pieces standing on the planes of larger ones, how a
// carried one finds its host, how a placed one sorts in front of its host, and the
// arrows that show the hosts while one is carried.

#include "engine/render/sprite.h"
#include "game/state/item_catalogue.h"
#include "game/state/item_catalogue_record.h"
#include "game/world/decor_visual.h"
#include "game/world/hint_badges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// Gives the heights of the item's planes above its picture's origin; an empty list means nothing
// can stand on it. Either key may hold a list or a single number, and the first that yields a
// plane wins, so "surface_height" counts only when "surface_heights" is missing or gives none.
std::vector<float> DecorVisual::surface_planes(std::string_view item_id) const {
    const Record record = catalogue_.get_item_by_id(item_id);
    for (const char* key : {"surface_heights", "surface_height"}) {
        auto it = record.find(key);
        if (it == record.end()) continue;
        std::vector<float> planes;
        if (it->is_array()) {
            // Entries that are not numbers are skipped. A 0 inside a list stays a plane at the
            // origin's height, while a lone 0 below means no surface.
            for (const Record& entry : *it)
                if (entry.is_number()) planes.push_back(entry.get<float>());
        } else if (it->is_number() && it->get<double>() != 0.0) {
            planes.push_back(it->get<float>());
        }
        if (!planes.empty()) return planes;
    }
    return {};
}

bool DecorVisual::is_surface_item(std::string_view item_id) const {
    return catalogue_.get_item_field(item_id, "placement") == "surface";
}

// With a sprite, the point is taken into the sprite's own space, so its position, rotation and
// scale are accounted for. Without one, a box of HOST_HIT_HALF to each side of the origin stands
// in for the art.
bool DecorVisual::hit_host_art(const engine::Node2D& picture, engine::Vec2 world_point) {
    // Only read: the search takes a mutable node to hand back a mutable sprite.
    engine::Sprite* sprite = find_first_sprite(const_cast<engine::Node2D&>(picture));
    if (sprite) return sprite->get_rect().has_point(sprite->to_local(world_point));
    const engine::Vec2 d = world_point - picture.global_position();
    return std::abs(d.x) < HOST_HIT_HALF.x && std::abs(d.y) < HOST_HIT_HALF.y;
}

// Picks the plane nearest in height to the point among all hosts whose art the point hits. For a
// host at y 400 with planes 30 and 60, a point at y 350 is 20 from the first (y 370) and 10 from
// the second (y 340), so 60 wins. On a tie the earlier child, then the earlier plane, stays. Only
// direct children of the root are looked at.
std::optional<SurfaceSpot> DecorVisual::surface_target(const engine::Node& root,
                                                       std::string_view item_id, engine::Vec2 point,
                                                       const engine::Node* excluded) const {
    if (!is_surface_item(item_id)) return std::nullopt;
    std::optional<SurfaceSpot> best;
    float best_distance = std::numeric_limits<float>::infinity();
    for (const auto& child : root.children()) {
        auto* host = dynamic_cast<ItemPicture*>(child.get());
        if (!host || host == excluded || host->item_id.empty()) continue;
        const std::vector<float> planes = surface_planes(host->item_id);
        if (planes.empty() || !hit_host_art(*host, point)) continue;
        const float host_y = host->global_position().y;
        const float lowest = *std::min_element(planes.begin(), planes.end());
        // Farther below the lowest plane than the band, the point is on the floor.
        if (point.y > host_y - lowest + SURFACE_FLOOR_BAND) continue;
        for (float height : planes) {
            // Screen y grows downward, so a plane of some height lies at the host's y minus that
            // height.
            const float distance = std::abs(point.y - (host_y - height));
            if (distance < best_distance) {
                best_distance = distance;
                best = SurfaceSpot{host, height};
            }
        }
    }
    return best;
}

// Only y snaps to the plane; x stays with the point, so the piece slides freely along the surface.
// Without a host the point comes back unchanged.
engine::Vec2 DecorVisual::surface_preview_position(const engine::Node& root,
                                                   std::string_view item_id,
                                                   engine::Vec2 point) const {
    std::optional<SurfaceSpot> spot = surface_target(root, item_id, point);
    if (!spot) return point;
    return {point.x, spot->node->global_position().y - spot->height};
}

// A nonzero surface_dy marks a piece as already anchored, so repeated calls do not shift it twice.
// With a host at y 400 and a plane of 60, the origin goes to 401, the parts move up by 61 to keep
// the art's base at 340, and surface_dy becomes 61.
void DecorVisual::apply_surface_anchors(engine::Node& root) const {
    for (const auto& child : root.children()) {
        auto* piece = dynamic_cast<ItemPicture*>(child.get());
        if (!piece || piece->surface_dy != 0.0f || !is_surface_item(piece->item_id)) continue;
        // The piece itself is excluded, since its own art lies under its origin and it may have
        // planes too.
        std::optional<SurfaceSpot> spot =
            surface_target(root, piece->item_id, piece->global_position(), piece);
        if (!spot) continue;
        const float host_y = spot->node->global_position().y;
        const float top = host_y - spot->height;
        const float sort = host_y + 1.0f;
        // Sorted just in front of its host while its art stays on the plane.
        piece->set_global_position({piece->global_position().x, sort});
        for (const auto& part : piece->children())
            if (auto* placed = dynamic_cast<engine::Node2D*>(part.get()))
                placed->translate({0.0f, top - sort});
        piece->surface_dy = sort - top;
    }
}

// Undoes the anchoring without moving the art: the parts go down by the amount the origin goes up.
// In the example of 61, the origin returns from 401 to the plane at 340, and the zero lets the
// piece be anchored afresh.
void DecorVisual::clear_surface_anchor(ItemPicture& picture) {
    if (picture.surface_dy == 0.0f) return;
    const float dy = picture.surface_dy;
    for (const auto& part : picture.children())
        if (auto* placed = dynamic_cast<engine::Node2D*>(part.get())) placed->translate({0.0f, dy});
    picture.translate({0.0f, -dy});
    picture.surface_dy = 0.0f;
}

// Old badges go first, even when the new item needs no surface, so none stay behind from the piece
// carried before. A host with several planes gets one badge, above its highest.
void DecorVisual::show_surface_hints(engine::Node& root, std::string_view item_id) const {
    clear_surface_hints(root);
    if (!hints_ || !is_surface_item(item_id)) return;
    for (const auto& child : root.children()) {
        auto* host = dynamic_cast<ItemPicture*>(child.get());
        if (!host || host->item_id.empty()) continue;
        const std::vector<float> planes = surface_planes(host->item_id);
        if (planes.empty()) continue;
        const float highest = *std::max_element(planes.begin(), planes.end());
        hints_->show(*host, SURFACE_HINT_GLYPH, SURFACE_HINT_VARIANT, true,
                     {0.0f, -highest - SURFACE_HINT_LIFT});
    }
}

// Clears every item picture under the root, host or not, so no record of the badges shown is
// needed.
void DecorVisual::clear_surface_hints(engine::Node& root) const {
    if (!hints_) return;
    for (const auto& child : root.children())
        if (dynamic_cast<ItemPicture*>(child.get())) hints_->clear(*child);
}

}  // namespace game
