/*
 * Registers the node types of the world, its rooms and their furniture, and then calls the station
 * and body registrations, so one call fills the registry. Fields that lie inside a part of a node,
 * such as the tint's curve or the overlay's rain, are described by tables and bound by
 * add_part_fields, which picks the check by the field's type. Lengths go through add_length, and
 * members that need no check are bound directly. The texture cache may be null; it is handed to
 * the factories and the backdrop's setter that use it.
 */
#include "game/boot/world_types.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/type_registry.h"
#include "game/boot/body_types.h"
#include "game/boot/station_types.h"
#include "game/cafe/area_room.h"
#include "game/cafe/bar_counter.h"
#include "game/cafe/beehive.h"
#include "game/cafe/garden_patio.h"
#include "game/cafe/main_room.h"
#include "game/cafe/nook_bookshelf.h"
#include "game/world/day_night_tint.h"
#include "game/world/room_backdrop.h"
#include "game/world/weather_overlay.h"
#include "game/world/world.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace game {

namespace {

using engine::Color;

// A property name and the member of Part it sets; the tables below are typed by the part and by
// the value.
template <class Part, class V>
using Field = std::pair<const char*, V Part::*>;

constexpr Field<DayNightCurve, Color> TINT_COLOURS[] = {
    {"dawn_color", &DayNightCurve::dawn_color},
    {"day_color", &DayNightCurve::day_color},
    {"evening_color", &DayNightCurve::evening_color},
    {"night_color", &DayNightCurve::night_color},
};

// Each hour is checked on its own for being finite, not against the others.
constexpr Field<DayNightCurve, double> TINT_HOURS[] = {
    {"dawn_end", &DayNightCurve::dawn_end},
    {"evening_start", &DayNightCurve::evening_start},
    {"night_start", &DayNightCurve::night_start},
    {"night_end", &DayNightCurve::night_end},
    {"morning_fade_start", &DayNightCurve::morning_fade_start},
    {"morning_fade_end", &DayNightCurve::morning_fade_end},
};

// Members of the tint node itself, not of its curve, so they are bound with field() and take no
// check.
constexpr Field<DayNightTint, std::string> TINT_NODES[] = {
    {"lights_path", &DayNightTint::lights_path},
    {"morning_lights_path", &DayNightTint::morning_lights_path},
    {"lights_group", &DayNightTint::lights_group},
    {"morning_lights_group", &DayNightTint::morning_lights_group},
    {"day_backdrop_path", &DayNightTint::day_backdrop_path},
    {"night_backdrop_path", &DayNightTint::night_backdrop_path},
};

constexpr Field<RainField, int> RAIN_COUNTS[] = {
    {"rainy_drops", &RainField::rainy_drops},
    {"stormy_drops", &RainField::stormy_drops},
};

// Finite is the sole condition here, so a negative value is accepted, unlike the drop counts.
constexpr Field<RainField, double> RAIN_SPEEDS[] = {
    {"rain_speed", &RainField::rain_speed},
    {"rain_drift", &RainField::rain_drift},
};

// These overloads must stay above add_part_fields: for a double or an int the template finds just
// the functions declared before it. This one accepts any colour, so that colour tables can share
// the same template.
bool acceptable(const Color&) {
    return true;
}
bool acceptable(double value) {
    return std::isfinite(value);
}
bool acceptable(int count) {
    return count >= 0;
}

// Fields of a part the node holds (its curve, its rain), each a property of the node.
template <class T, class Part, class V, std::size_t N>
void add_part_fields(engine::TypeBuilder<T>& type, Part T::*part,
                     const Field<Part, V> (&fields)[N]) {
    // Init-captures: clang 14 (the web build's) cannot capture a structured binding.
    for (auto [name, member] : fields) {
        // Two steps reach the value: the part within the node, then the field within the part. The
        // row "dawn_color" bound with DayNightTint::curve writes node.curve.dawn_color.
        type.prop(
            name,
            [part, m = member](T& node, V value) {
                if (!acceptable(value)) return false;
                (node.*part).*m = value;
                return true;
            },
            [part, m = member](const T& node) { return (node.*part).*m; });
    }
}

// A length a scene may set; a negative one, or one that is no number, is refused.
template <class T>
void add_length(engine::TypeBuilder<T>& type, const char* name, float T::*member) {
    // The property is a double though the member is a float, so the setter narrows and the getter
    // widens.
    type.prop(
        name,
        [member](T& node, double length) {
            // Written as a negated >= because comparisons with NaN are false: a test for length <
            // 0.0 would let NaN through.
            if (!(length >= 0.0)) return false;
            node.*member = static_cast<float>(length);
            return true;
        },
        [member](const T& node) { return static_cast<double>(node.*member); });
}

void register_backdrop(engine::TypeRegistry& types, engine::TextureCache* textures) {
    auto backdrop = types.add<RoomBackdrop>("RoomBackdrop", "Node2D");
    backdrop.field("color", &RoomBackdrop::color)
        .prop(
            "source_sprite_path",
            [textures](RoomBackdrop& b, std::string path) {
                // Stays null without a cache or with an empty path; the path itself is still set
                // on the backdrop.
                const engine::Image* pixels =
                    textures && !path.empty() ? textures->image(path) : nullptr;
                // The path is moved away here, so the image has to be looked up before this call.
                b.set_source_sprite(std::move(path), pixels);
            },
            &RoomBackdrop::source_sprite_path);
    add_length(backdrop, "margin", &RoomBackdrop::margin);
}

void register_rooms(engine::TypeRegistry& types, engine::TextureCache* textures) {
    // The factory holds the registry by reference and passes its address to the world, so the
    // registry must still exist whenever a World is made.
    types.add<World>("World", "Node",
                     [&types, textures] { return std::make_unique<World>(&types, textures); });
    auto room = types.add<CafeRoom>("CafeRoom", "Node2D");
    // The offsets may point either way and are bound without a check; the radii, pad and height
    // below are lengths and go through add_length.
    room.field("title", &CafeRoom::title)
        .field("seat_sit_offset", &CafeRoom::seat_sit_offset)
        .field("table_front_offset", &CafeRoom::table_front_offset);
    add_length(room, "seat_chair_radius", &CafeRoom::seat_chair_radius);
    add_length(room, "nav_agent_radius", &CafeRoom::nav_agent_radius);
    add_length(room, "obstacle_pad", &CafeRoom::obstacle_pad);
    add_length(room, "wall_zone_height", &CafeRoom::wall_zone_height);
    types.add<MainRoom>("MainRoom", "CafeRoom");
    types.add<GardenPatio>("GardenPatio", "CafeRoom");
    // A factory is given where the constructor is to receive the texture cache.
    types
        .add<Beehive>("Beehive", "Node2D",
                      [textures] { return std::make_unique<Beehive>(textures); })
        .field("bee_count", &Beehive::bee_count);
    types.add<NookBookshelf>("NookBookshelf", "Node2D",
                             [textures] { return std::make_unique<NookBookshelf>(textures); });
    // "area_id" goes through set_area, which refuses an id outside AREAS. The two item lists start
    // with the constructor's defaults until a scene sets them.
    types.add<AreaRoom>("AreaRoom", "CafeRoom")
        .prop("area_id", &AreaRoom::set_area, &AreaRoom::area)
        .field("show_weather", &AreaRoom::show_weather)
        .field("cocktail_service", &AreaRoom::cocktail_service)
        .field("seat_table_items", &AreaRoom::seat_table_items)
        .field("seat_chair_items", &AreaRoom::seat_chair_items);
    types.add<BarCounter>("BarCounter", "Node2D",
                          [textures] { return std::make_unique<BarCounter>(textures); });
}

}  // namespace

// The cache goes to the backdrop and the rooms; the station and body types are given the registry
// alone.
void register_world_types(engine::TypeRegistry& types, engine::TextureCache* textures) {
    auto tint = types.add<DayNightTint>("DayNightTint", "CanvasItem");
    add_part_fields(tint, &DayNightTint::curve, TINT_COLOURS);
    add_part_fields(tint, &DayNightTint::curve, TINT_HOURS);
    for (auto [name, member] : TINT_NODES) tint.field(name, member);

    auto overlay = types.add<WeatherOverlay>("WeatherOverlay", "CanvasItem");
    add_part_fields(overlay, &WeatherOverlay::rain, RAIN_COUNTS);
    add_part_fields(overlay, &WeatherOverlay::rain, RAIN_SPEEDS);

    register_backdrop(types, textures);
    register_rooms(types, textures);
    register_station_types(types);
    register_body_types(types);
}

}  // namespace game
