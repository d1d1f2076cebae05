#pragma once
// What the order board settles about an order before any play: its station and the
// station's name, the band of the timing and coffee gauges, a food game's difficulty,
// the colour of the brew and the pictures the stages draw. Pure functions of the
// order, the catalogue and the guest's numbers.

#include "engine/core/math.h"
#include "game/cafe/prep_params.h"
#include "game/cafe/stations.h"
#include "game/orders/guest_order.h"
#include "game/state/item_catalogue.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr double HOT_CENTER = 72.0;
inline constexpr double MAX_ZONE_HALF = 18.0;
inline constexpr double MIN_ZONE_HALF = 2.0;
inline constexpr double DEFAULT_BREW_LO = 40.0;
inline constexpr double DEFAULT_BREW_HI = 60.0;
inline constexpr double DEFAULT_BREW_SPEED = 28.0;
inline constexpr double METER_SPEED_SCALE = 1.6;
inline constexpr const char* FRIED_EGG_ICON = "assets/sprites/food/fried_egg.png";

inline constexpr std::array<std::string_view, STATIONS.size()> STATION_IDS = [] {
    std::array<std::string_view, STATIONS.size()> ids{};
    for (size_t i = 0; i < STATIONS.size(); ++i) ids[i] = STATIONS[i].id;
    return ids;
}();
// An unknown station is named as the kettle is.
inline constexpr std::string_view UNKNOWN_STATION_NAMED_AS = "kettle";

inline constexpr engine::Color MATCHA_TINT = engine::Color::rgba8(0x7E, 0x9B, 0x48);
inline constexpr engine::Color DEFAULT_BREW_TINT = engine::Color::rgba8(0xC9, 0x9A, 0x63);
inline constexpr engine::Color DAIRY_TINT = engine::Color::rgba8(0xF0, 0xE4, 0xD0);
inline constexpr std::array<std::pair<std::string_view, engine::Color>, 12> CATEGORY_TINTS = {{
    {"powder", engine::Color::rgba8(0x6B, 0x44, 0x23)},
    {"tea", engine::Color::rgba8(0xD9, 0xA2, 0x4A)},
    {"fruit", engine::Color::rgba8(0xB0, 0x45, 0x5C)},
    {"herb_floral", engine::Color::rgba8(0xC7, 0xA2, 0xCF)},
    {"produce", engine::Color::rgba8(0x7E, 0x9B, 0x48)},
    {"spice", engine::Color::rgba8(0xD9, 0xA2, 0x4A)},
    {"nut", engine::Color::rgba8(0xB9, 0x8D, 0x5F)},
    {"luxury", engine::Color::rgba8(0xD8, 0xB2, 0x58)},
    {"protein", engine::Color::rgba8(0xE0, 0x8A, 0x6B)},
    {"carbs", engine::Color::rgba8(0xD8, 0xBE, 0x8C)},
    {"bakery", engine::Color::rgba8(0xD8, 0xBE, 0x8C)},
    {"specialty", engine::Color::rgba8(0xC9, 0x9A, 0x63)},
}};

struct GaugeBand {
    double lo = 0.0;
    double hi = 0.0;
};

// The brew numbers an order carries from its guest, with the defaults of a guest
// without a body.
struct BrewNumbers {
    double lo = DEFAULT_BREW_LO;
    double hi = DEFAULT_BREW_HI;
    double speed = DEFAULT_BREW_SPEED;

    static BrewNumbers of(const GuestOrder& order);
};

// A picture path names a picture when this says it exists.
using PictureExists = std::function<bool(const std::string& path)>;

// The station an order is made at: the menu item's own station first, then the rules
// on the order's placed ingredients (the item's when it has none) and its id.
std::string station_for_order(const GuestOrder& order, const Record& menu_item);
// The name the board shows; an unknown station shows the kettle's.
const char* station_display_name(std::string_view station);

// The gauges' band: the guest's sweet spot, moved by comfort, sets its half-width
// only; it is always centred on HOT_CENTER.
GaugeBand timing_band(const BrewNumbers& brew, double comfort);
// The band's half-width as a share of the gauge, 0.02 to 0.18.
double band_tolerance(const BrewNumbers& brew, double comfort);
// The gauge speed as a share of the gauge per second.
double gauge_sweep(const BrewNumbers& brew, double speed_multiplier,
                   double speed_scale = METER_SPEED_SCALE);
// The difficulty of a food game (an empty record for "" or an unknown game).
PrepParams prep_difficulty(std::string_view game, const BrewNumbers& brew, double comfort,
                           double speed_multiplier, int ingredient_count,
                           double speed_scale = METER_SPEED_SCALE);

// The colour of what is brewed, from the required ingredients in recipe order.
engine::Color brew_tint(const std::vector<std::string>& required, const ItemCatalogue& catalogue);
// The picture shown when an ingredient goes in at a station ("" for none).
std::string cook_icon_path(std::string_view ingredient, std::string_view station,
                           const ItemCatalogue& catalogue);
// The picture of the food a food game works on ("" for none).
std::string prep_subject_icon(const std::vector<std::string>& required, std::string_view station,
                              const ItemCatalogue& catalogue, const PictureExists& exists);

}  // namespace game
