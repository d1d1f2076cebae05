/*
 * Builds the node tree that shows a piece, from one of three builders tried in turn; a null result
 * passes the item on to the next, and the placeholder builder never gives one. Scene pictures
 * bring their own colliders and occluder, while the other two kinds get their solid box and ghost
 * look from finish_standing_piece(). Textures come from the art store, which may be null, so the
 * methods that use it check it first. Seat markers are read from the stored scene without building
 * its nodes, and kept per item.
 */
#include "game/world/decor_visual.h"

#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/sprite.h"
#include "engine/scene/nodes/marker_2d.h"
#include "game/state/item_catalogue.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/world/item_art.h"
#include "game/world/placeholder_art.h"
#include "game/world/seat_builder.h"
#include "game/world/shared_shadows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

// Never returns `node` itself. With a plain child holding sprite X, followed by a sprite child B,
// the result is X.
engine::Sprite* first_sprite_below(engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) return sprite;
        if (engine::Sprite* below = first_sprite_below(*child)) return below;
    }
    return nullptr;
}

// Unlike the sprite search, this includes the node it is given.
void set_disabled_below(engine::Node& node) {
    if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(&node)) shape->set_disabled(true);
    if (auto* polygon = dynamic_cast<engine::CollisionPolygon2D*>(&node))
        polygon->set_disabled(true);
    for (const auto& child : node.children()) set_disabled_below(*child);
}

}  // namespace

DecorVisual::DecorVisual(const ItemCatalogue& catalogue, ItemArt* art)
    : catalogue_(catalogue), art_(art), shadows_(std::make_shared<SharedShadows>()) {}

DecorVisual::~DecorVisual() = default;

void DecorVisual::set_clock(const engine::Clock* clock) {
    // Starts a new shared object instead of changing the old one; a contact shadow that holds the
    // old one keeps it alive and goes on using it.
    shadows_ = std::make_shared<SharedShadows>(clock);
}

std::unique_ptr<ItemPicture> DecorVisual::make_item_visual(std::string_view item_id, bool ghost,
                                                           int variant) {
    std::unique_ptr<ItemPicture> picture = scene_picture(item_id, ghost, variant);
    if (!picture) picture = sprite_picture(item_id, ghost, variant);
    if (!picture) {
        picture = placeholder_picture(item_id);
        finish_standing_piece(*picture, item_id, ghost);
    }
    picture->item_id = std::string(item_id);
    picture->variant = variant;
    // Added to the depth the builder left, not put in its place: a carried rug ends at 1 - 2 = -1.
    if (lies_behind_standing(item_id)) picture->set_z_index(picture->z_index() + LYING_DEPTH);
    return picture;
}

// An item scene is used as it stands: its own colliders, occluder and markers.
std::unique_ptr<ItemPicture> DecorVisual::scene_picture(std::string_view item_id, bool ghost,
                                                        int variant) {
    const std::string path = catalogue_.get_item_field(item_id, "scene");
    if (path.empty() || !art_) return nullptr;
    std::unique_ptr<engine::Node> scene = art_->instance(path);
    if (!scene) return nullptr;
    auto picture = std::make_unique<ItemPicture>();
    picture->add_child(std::move(scene));
    apply_variant_texture(*picture, item_id, variant);
    // Must follow the variant texture: the map's name is derived from the sprite's texture path,
    // which the variant may just have changed.
    apply_normal_map(find_first_sprite(*picture));
    add_contact_shadow(*picture);
    if (ghost) {
        disable_collisions(*picture);
        if (auto* occluder = first_occluder(*picture)) occluder->set_visible(false);
        picture->set_modulate(engine::Color(1, 1, 1, GHOST_OPACITY));
        picture->set_z_index(GHOST_DEPTH);
    }
    // Comes last so that the nodes added above take the light mask too.
    if (!casts_no_shadow(item_id)) shield_from_shadows(*picture);
    return picture;
}

std::unique_ptr<ItemPicture> DecorVisual::sprite_picture(std::string_view item_id, bool ghost,
                                                         int variant) {
    const std::string path = catalogue_.get_item_sprite(item_id, variant);
    if (!art_ || !art_->has_picture(path)) return nullptr;
    auto picture = std::make_unique<ItemPicture>();
    auto* sprite = picture->make_child<engine::Sprite>(SPRITE_NODE);
    sprite->set_texture(art_->picture(path));
    sprite->set_texture_path(path);
    apply_normal_map(sprite);
    const engine::Vec2 size = sprite->texture().size();
    const double display_px = record_real(catalogue_.get_item_by_id(item_id), "display_px");
    const float longest = std::max(size.x, size.y);
    // The longer side is brought to display_px and the shape is kept: 64 by 128 art at 32 gets a
    // scale of 0.25 and shows as 16 by 32. A value of 0 or less leaves the art at its own size.
    if (display_px > 0.0 && longest > 0.0f) {
        const float s = static_cast<float>(display_px) / longest;
        sprite->set_scale({s, s});
    }
    if (item_anchor(item_id) == "center") {
        sprite->set_centered(true);
    } else {
        sprite->set_centered(false);
        // Puts the bottom centre of the art on the origin, in whole pixels: 33 by 50 art gets the
        // offset (-16, -50).
        sprite->set_offset({-std::floor(size.x * 0.5f), -size.y});
    }
    if (!ghost) {
        // The occluder has to exist first, because the contact shadow is laid under the first one
        // found. A ghost gets neither.
        apply_shadow_occluder(*picture, item_id, sprite);
        add_contact_shadow(*picture);
    }
    finish_standing_piece(*picture, item_id, ghost);
    return picture;
}

std::unique_ptr<ItemPicture> DecorVisual::placeholder_picture(std::string_view item_id) {
    auto picture = std::make_unique<ItemPicture>();
    std::string name = catalogue_.get_item_display_name(item_id);
    if (locale_) name = locale_->t(name);
    picture->add_child(std::make_unique<PlaceholderArt>(item_color(item_id), std::move(name)));
    return picture;
}

// What a picture drawn here, rather than by its own scene, needs to stand in the room.
void DecorVisual::finish_standing_piece(ItemPicture& picture, std::string_view item_id,
                                        bool ghost) const {
    const bool furniture = !catalogue_.get_furniture_by_id(item_id).empty();
    // Decorations stop nobody, and tables and seats get no box here either.
    if (furniture && !ghost && !SeatBuilder::is_table_item(item_id) &&
        !SeatBuilder::is_seat_item(item_id)) {
        auto* body = picture.make_child<engine::StaticBody2D>(BODY_NODE);
        auto* box = body->make_child<engine::CollisionShape2D>("Shape");
        box->set_shape(engine::ShapeKind::RECTANGLE);
        // The corners (-9, -2) and (9, 8) give a box of 18 by 10 centred on (0, 3), as the shape
        // is placed by its middle.
        box->set_size(SOLID_BOX_END - SOLID_BOX_START);
        box->set_position((SOLID_BOX_START + SOLID_BOX_END) * 0.5f);
    }
    if (ghost) {
        picture.set_modulate(engine::Color(1, 1, 1, GHOST_OPACITY));
        picture.set_z_index(GHOST_DEPTH);
    }
    if (!casts_no_shadow(item_id)) shield_from_shadows(picture);
}

void DecorVisual::apply_variant_texture(engine::Node& picture, std::string_view item_id,
                                        int variant) {
    // With a single variant there is nothing to choose between, so the scene's own texture stays.
    if (catalogue_.get_variant_count(item_id) <= 1) return;
    if (engine::Sprite* sprite = find_first_sprite(picture))
        apply_variant_art(*sprite, item_id, variant);
}

bool DecorVisual::apply_variant_art(engine::Sprite& sprite, std::string_view item_id, int variant) {
    if (!art_) return false;
    const std::string path = catalogue_.get_item_sprite(item_id, variant);
    // Both early returns come before any change, so on false the sprite is as it was.
    if (!art_->has_picture(path)) return false;
    engine::TextureRegion art = art_->picture(path);
    const engine::TextureRegion& old = sprite.texture();
    // A piece stands on its bottom centre: art of another size keeps that spot.
    if (!sprite.is_centered() && old.valid()) {
        // Going from 32 by 40 to 40 by 56 grows the art by (8, 16), which moves the offset by (-4,
        // -16): from (-16, -40) to (-20, -56), still the bottom centre. The old size is needed
        // here, so this precedes set_texture().
        const engine::Vec2 grown = art.size() - old.size();
        sprite.set_offset(sprite.offset() + engine::Vec2{-grown.x * 0.5f, -grown.y});
    }
    if (sprite.has_normal_map()) {
        const std::string normal = normal_map_of(path);
        if (art_->has_picture(normal)) sprite.set_normal_map(art_->picture(normal), normal);
    }
    sprite.set_texture(std::move(art));
    sprite.set_texture_path(path);
    // A flipped sprite needs the mirrored copy of the new art as well.
    if (sprite.is_flip_h()) sprite.set_mirrored_texture(art_->mirrored(path));
    return true;
}

void DecorVisual::apply_normal_map(engine::Sprite* sprite) {
    // A map already set, by a scene for instance, is kept. Without a texture path there is no name
    // to derive one from.
    if (!sprite || sprite->has_normal_map() || !art_ || sprite->texture_path().empty()) return;
    const std::string normal = normal_map_of(sprite->texture_path());
    if (art_->has_picture(normal)) sprite->set_normal_map(art_->picture(normal), normal);
}

std::string DecorVisual::normal_map_of(const std::string& picture_path) const {
    const size_t slash = picture_path.find_last_of('/');
    const size_t dot = picture_path.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "a/chair.png" gives
    // "a/chair_n.png", while "art.v2/chair" gives "art.v2/chair_n".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return picture_path + "_n";
    return picture_path.substr(0, dot) + "_n" + picture_path.substr(dot);
}

const SeatMarker& DecorVisual::seat_marker(std::string_view item_id) {
    auto found = seat_markers_.find(item_id);
    // Empty markers are stored too, so an item without a seat is read only once. The returned
    // reference stays valid as more items are added, since map entries do not move.
    if (found == seat_markers_.end())
        found = seat_markers_.emplace(std::string(item_id), read_seat_marker(item_id)).first;
    return found->second;
}

SeatMarker DecorVisual::read_seat_marker(std::string_view item_id) const {
    std::string path = catalogue_.get_item_field(item_id, "scene");
    // An empty marker, with no offset and no facing, stands for no scene, no art or no "Seat" node
    // alike.
    if (path.empty() || !art_) return {};
    std::optional<engine::StoredScene> scene = art_->stored(path);
    if (!scene) return {};
    std::optional<std::string> seat = scene->path_of("Seat");
    if (!seat) return {};
    SeatMarker marker;
    marker.offset = scene->prop_as<engine::Vec2>(*seat, "position").value_or(engine::Vec2{});
    // A facing a seated body cannot take would leave it facing nowhere; keep its own.
    std::string facing = scene->prop_as<std::string>(*seat, "facing").value_or("");
    if (engine::Marker2D::is_facing(facing)) marker.facing = std::move(facing);
    return marker;
}

bool DecorVisual::lies_behind_standing(std::string_view item_id) const {
    return catalogue_.get_item_field(item_id, "placement") == "wall" ||
           std::find(FLAT_ITEMS.begin(), FLAT_ITEMS.end(), item_id) != FLAT_ITEMS.end();
}

std::string DecorVisual::item_anchor(std::string_view item_id) const {
    std::string anchor = catalogue_.get_item_field(item_id, "anchor");
    // An anchor named in the catalogue wins over the placement. sprite_picture() compares with
    // "center" only, so other values rest the piece on its base.
    if (!anchor.empty()) return anchor;
    return catalogue_.get_item_field(item_id, "placement") == "wall" ? "center" : "base";
}

engine::Color DecorVisual::item_color(std::string_view item_id) const {
    // Furniture is asked first, so an id known as both takes a furniture colour; an id known as
    // neither gets the last one.
    if (!catalogue_.get_furniture_by_id(item_id).empty())
        return SeatBuilder::is_table_item(item_id) ? engine::Color(0.5f, 0.35f, 0.2f)
                                                   : engine::Color(0.55f, 0.45f, 0.3f);
    if (!catalogue_.get_decoration_by_id(item_id).empty()) return {0.3f, 0.5f, 0.35f};
    return {0.45f, 0.35f, 0.55f};
}

engine::Sprite* DecorVisual::find_first_sprite(engine::Node& node) {
    return first_sprite_below(node);
}

void DecorVisual::disable_collisions(engine::Node& node) {
    set_disabled_below(node);
}

}  // namespace game
