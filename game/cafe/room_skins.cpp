/*
 * Finds a room's wall and floor sprites once, remembers how the scene set them up, and later
 * dresses them from the game state. The constructor fills one slot per entry of LAYERS, and the
 * other methods match slots by that same index. A slot without a sprite stays null and is skipped
 * from then on. The sprites are held as plain pointers into the room's node tree, so that tree
 * must outlive any call here.
 */
#include "game/cafe/room_skins.h"

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "engine/render/sprite.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/world/decor_visual.h"
#include "game/world/item_art.h"

namespace game {

namespace {

constexpr const char* LOG = "MainRoom";

// Expects a lower-case ASCII first letter, since it only shifts the code: "wall" becomes "Wall",
// which leads to the anchor "WallSkin".
std::string capitalised(std::string_view layer) {
    std::string out(layer);
    if (!out.empty()) out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// An item without a "skin_offset" object gives a zero offset, so its picture stays at the layer's
// base position.
engine::Vec2 skin_offset(const GameState& state, std::string_view id) {
    const Record item = state.get_item_by_id(id);
    if (!item.is_object() || !item.contains("skin_offset") || !item["skin_offset"].is_object())
        return {};
    const Record& offset = item["skin_offset"];
    return {static_cast<float>(record_real(offset, "x")),
            static_cast<float>(record_real(offset, "y"))};
}

}  // namespace

RoomSkins::RoomSkins(engine::Node& room, std::string area, bool main_room)
    : area_(std::move(area)), main_room_(main_room) {
    auto* skins = room.get_node_as<engine::Node2D>(LAYER_NODE);
    if (!skins) {
        if (main_room_)
            engine::log_error(LOG, "RoomSkins node missing — wall/floor skins disabled");
        return;
    }
    skins->set_visible(true);
    for (size_t i = 0; i < LAYERS.size(); ++i) {
        const std::string name = capitalised(LAYERS[i]);
        auto* anchor = skins->get_node_as<engine::Node2D>(name + "Skin");
        if (!anchor) {
            if (main_room_)
                engine::log_error(LOG, "RoomSkins/" + name + "Skin anchor node missing — " +
                                           std::string(LAYERS[i]) + " skins disabled");
            continue;
        }
        engine::Sprite* sprite = DecorVisual::find_first_sprite(*anchor);
        if (!sprite && !main_room_) continue;
        if (!sprite) {
            sprite = anchor->make_child<engine::Sprite>(PICTURE_NODE);
            sprite->set_centered(false);
            sprite->set_visible(false);
        }
        // Taken before any skin is applied, so base and image are the scene's own; apply relies on
        // them to undo an earlier skin.
        layers_[i] = {sprite, sprite->position(), sprite->texture(), sprite->texture_path()};
    }
}

engine::Sprite* RoomSkins::picture(std::string_view layer) const {
    for (size_t i = 0; i < LAYERS.size(); ++i)
        if (LAYERS[i] == layer) return layers_[i].picture;
    return nullptr;
}

// Restores the position too, as the previous skin may have shifted the sprite. The layer must have
// a picture.
void RoomSkins::show_scene_image(Layer& layer) const {
    layer.picture->set_texture(layer.scene_image);
    layer.picture->set_texture_path(layer.scene_path);
    layer.picture->set_position(layer.base);
    layer.picture->set_visible(true);
}

void RoomSkins::apply(const GameState& state, DecorVisual& visuals) {
    ItemArt* art = visuals.art();
    for (size_t i = 0; i < LAYERS.size(); ++i) {
        Layer& layer = layers_[i];
        if (!layer.picture) continue;
        std::string id = state.get_room_skin(area_, LAYERS[i]);
        // The default replaces only an empty choice. A chosen skin whose picture cannot be found
        // does not fall back to it; the main room's layer is hidden instead.
        if (id.empty() && main_room_) id = std::string(default_skin(LAYERS[i]));
        const std::string path =
            id.empty() ? std::string()
                       : state.get_item_sprite(id, state.get_room_skin_variant(area_, LAYERS[i]));
        if (path.empty() || !art || !art->has_picture(path)) {
            if (main_room_) {
                layer.picture->set_visible(false);
            } else {
                show_scene_image(layer);
            }
            continue;
        }
        layer.picture->set_texture(art->picture(path));
        layer.picture->set_texture_path(path);
        // Added to the stored base, not to the current position, so repeated calls do not drift:
        // base (10, 20) with offset (0, -4) gives (10, 16) every time.
        layer.picture->set_position(layer.base + skin_offset(state, id));
        layer.picture->set_visible(true);
    }
}

}  // namespace game
