#pragma once
// The picture of any furniture or decoration piece, placed or carried, in any room, and
// what belongs to such pictures: colour variants, normal maps, cast-shadow occluders and
// contact shadows, the shield that keeps standing objects out of cast shadows, the seat
// marker of a seat piece, the anchor of an item, and the stacking of small pieces on the
// surfaces of larger ones. One per world: it remembers every item's seat marker.
//
// Pictures: decor_visual.cpp; shadows: decor_visual_shadows.cpp; surfaces:
// decor_visual_surfaces.cpp.

#include "engine/core/math.h"
#include "game/world/item_picture.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Clock;
class LightOccluder;
class Node;
class Node2D;
class Shape2D;
class Sprite;
}  // namespace engine

namespace game {

class ContactShadow;
class HintBadges;
class ItemArt;
class ItemCatalogue;
class Locale;
class SharedShadows;

struct SeatMarker {
    engine::Vec2 offset;  // from the piece's origin
    std::string facing;   // one of the eight facings, or "" to keep the body's own
};

// A host under a point and the plane of it chosen.
struct SurfaceSpot {
    ItemPicture* node = nullptr;
    float height = 0.0f;
};

class DecorVisual {
  public:
    // Floor pieces: no occluder, and the default light mask, like the floor.
    static constexpr std::array<std::string_view, 10> NO_SHADOW_ITEMS = {
        "woven_rug", "paw_print_rug", "picnic_blanket", "stepping_stones",
        "pond",      "water_lily",    "wildflower",     "garden_patio_farm_expand",
        "fence_2",   "garden_arch"};
    // Pieces that lie flat on the floor: like wall pieces they are drawn behind everything
    // that stands, and behind the contact shadows, so what stands on them stays whole.
    static constexpr std::array<std::string_view, 4> FLAT_ITEMS = {
        "woven_rug", "paw_print_rug", "picnic_blanket", "stepping_stones"};
    static constexpr int LYING_DEPTH = -2;
    static constexpr uint32_t STANDING_LIGHT_MASK = 2;
    static constexpr float SURFACE_FLOOR_BAND = 10.0f;
    static constexpr float SURFACE_HINT_LIFT = 26.0f;
    static constexpr const char* SURFACE_HINT_GLYPH = "⬇";
    static constexpr const char* SURFACE_HINT_VARIANT = "b-alert";
    static constexpr float SHADOW_HALF_WIDTH_RATIO = 0.24f;
    static constexpr float SHADOW_FLATTEN = 0.5f;
    static constexpr float SHADOW_MIN_HALF_WIDTH = 6.0f;
    static constexpr int OCCLUDER_POINTS = 12;
    static constexpr float GHOST_OPACITY = 0.5f;
    static constexpr int GHOST_DEPTH = 1;
    // The solid box at a standing piece's base, so walkers go round it.
    static constexpr engine::Vec2 SOLID_BOX_START{-9.0f, -2.0f};
    static constexpr engine::Vec2 SOLID_BOX_END{9.0f, 8.0f};
    // A host without a sprite is hit this close to its origin.
    static constexpr engine::Vec2 HOST_HIT_HALF{24.0f, 48.0f};
    // Names of the parts a picture is made of.
    static constexpr const char* SPRITE_NODE = "Sprite";
    static constexpr const char* OCCLUDER_NODE = "Occluder";
    static constexpr const char* BODY_NODE = "Body";
    static constexpr const char* HINT_NODE = "HintBubble";

    // The catalogue must outlive this; so must the art. Without art no picture file or
    // item scene is found: pieces show as placeholders and carry no seat marker.
    explicit DecorVisual(const ItemCatalogue& catalogue, ItemArt* art = nullptr);
    ~DecorVisual();

    // The clock the contact shadows gather their lights by; the locale the placeholder
    // labels are read in; the badges the surface hints are shown with. All optional.
    void set_clock(const engine::Clock* clock);
    void set_locale(const Locale* locale) { locale_ = locale; }
    void set_hint_badges(HintBadges* hints) { hints_ = hints; }
    HintBadges* hint_badges() const { return hints_; }
    // Null when the pieces show as placeholders.
    ItemArt* art() const { return art_; }

    // Pictures (decor_visual.cpp).
    // From the item's scene, else its variant's picture file, else a placeholder. A ghost
    // (the piece being carried) is half opaque, drawn above its neighbours and stops
    // nothing.
    std::unique_ptr<ItemPicture> make_item_visual(std::string_view item_id, bool ghost = false,
                                                  int variant = 0);
    // The picture's first sprite shows the variant's art, standing where it stood.
    void apply_variant_texture(engine::Node& picture, std::string_view item_id, int variant);
    // The same on a sprite itself; false when the variant has no art.
    bool apply_variant_art(engine::Sprite& sprite, std::string_view item_id, int variant);
    // Pairs the sprite's art with its "_n" normal map when that file exists.
    void apply_normal_map(engine::Sprite* sprite);
    const SeatMarker& seat_marker(std::string_view item_id);
    std::string item_anchor(std::string_view item_id) const;
    engine::Color item_color(std::string_view item_id) const;
    // Depth first: each child before its own children, then the next child.
    static engine::Sprite* find_first_sprite(engine::Node& node);
    static void disable_collisions(engine::Node& node);

    // Shadows (decor_visual_shadows.cpp).
    // An elliptic occluder under a sprite piece's base, resting on its origin.
    void apply_shadow_occluder(engine::Node& picture, std::string_view item_id,
                               engine::Sprite* sprite);
    std::unique_ptr<ContactShadow> build_contact_shadow(std::vector<engine::Vec2> outline);
    // Under the picture's first occluder, once.
    void add_contact_shadow(engine::Node& picture);
    // The polygon's fill gives way to a contact shadow of its outline, once.
    void dress_character_shadow(engine::Shape2D* shadow);
    // The node and all below it take the standing objects' light mask.
    static void shield_from_shadows(engine::Node& node);
    // Depth first, the node itself included; null without one.
    static engine::LightOccluder* first_occluder(engine::Node& node);
    static bool casts_no_shadow(std::string_view item_id);
    // Hung on the wall or flat on the floor: nothing stands in front of it but the floor.
    bool lies_behind_standing(std::string_view item_id) const;

    // Surfaces (decor_visual_surfaces.cpp). The placed-pieces root holds the placed
    // pictures as its children; its hosts are those whose item has planes.
    std::vector<float> surface_planes(std::string_view item_id) const;
    bool is_surface_item(std::string_view item_id) const;
    // On the art of the picture's first sprite (or near its origin without one).
    static bool hit_host_art(const engine::Node2D& picture, engine::Vec2 world_point);
    // The host and plane nearest the point for a surface piece; none for another piece,
    // or when the point is on no host's art or below every host's planes.
    std::optional<SurfaceSpot> surface_target(const engine::Node& root, std::string_view item_id,
                                              engine::Vec2 point,
                                              const engine::Node* excluded = nullptr) const;
    engine::Vec2 surface_preview_position(const engine::Node& root, std::string_view item_id,
                                          engine::Vec2 point) const;
    // Every surface piece standing on a host sorts just in front of it, its art on the plane.
    void apply_surface_anchors(engine::Node& root) const;
    static void clear_surface_anchor(ItemPicture& picture);
    // While a surface piece is carried, an arrow over every host; "" clears them.
    void show_surface_hints(engine::Node& root, std::string_view item_id) const;
    void clear_surface_hints(engine::Node& root) const;

  private:
    SeatMarker read_seat_marker(std::string_view item_id) const;
    std::unique_ptr<ItemPicture> scene_picture(std::string_view item_id, bool ghost, int variant);
    std::unique_ptr<ItemPicture> sprite_picture(std::string_view item_id, bool ghost, int variant);
    std::unique_ptr<ItemPicture> placeholder_picture(std::string_view item_id);
    void finish_standing_piece(ItemPicture& picture, std::string_view item_id, bool ghost) const;
    std::string normal_map_of(const std::string& picture_path) const;

    const ItemCatalogue& catalogue_;
    ItemArt* art_;
    const Locale* locale_ = nullptr;
    HintBadges* hints_ = nullptr;
    std::shared_ptr<SharedShadows> shadows_;
    std::map<std::string, SeatMarker, std::less<>> seat_markers_;
};

}  // namespace game
