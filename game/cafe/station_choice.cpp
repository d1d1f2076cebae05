/*
 * Works out which station makes an order, how demanding its timing is, and which tint and icons go
 * with it. An order's optional brew values become BrewNumbers, which band_tolerance and
 * gauge_sweep turn into the fractions that prep_difficulty hands to the chosen game. The functions
 * keep no state between calls. In the station rules the first match wins, so the order of the
 * tests is part of the result.
 */
#include "game/cafe/station_choice.h"

#include "game/cafe/coffee_game.h"
#include "game/cafe/prep_game.h"
#include "game/orders/order_system.h"

#include <algorithm>
#include <initializer_list>

namespace game {

namespace {

constexpr std::string_view DAIRY = "dairy";
constexpr std::string_view SPECIALTY = "specialty";

bool holds_any(const std::vector<std::string>& list, std::initializer_list<std::string_view> ids) {
    return std::any_of(list.begin(), list.end(), [&ids](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The pot is tested before anything else, so an iced soup still goes there. Iced sweets use the
// mixing bowl and other iced food the cutting board, which means iced toast never reaches the
// toaster. The id tests match "soup" or "toast" anywhere in the id.
std::string food_station(const GuestOrder& order, const Record& item,
                         const std::vector<std::string>& ingredients) {
    const bool iced = order.serving == "iced";
    if (contains(order.item_id, "soup") ||
        holds_any(ingredients, {"mushroom_broth", "pasta", "noodles"}))
        return "pot";
    if (record_text(item, "subcategory") == "sweet") return iced ? "mixing_bowl" : "oven";
    if (iced) return "cutting_board";
    if (contains(order.item_id, "toast") || holds_any(ingredients, {"baguette", "croissant"}))
        return "toaster";
    return "pan";
}

// Earlier tests override later ones: yogurt with coffee beans goes to the blender, and beans with
// matcha to the espresso station. The kettle takes whatever is left.
std::string drink_station(const Record& item, const std::vector<std::string>& ingredients) {
    if (record_text(item, "category") == "smoothie" || holds_any(ingredients, {"yogurt"}))
        return "blender";
    if (holds_any(ingredients, {CoffeeGame::BEAN_IDS[0], CoffeeGame::BEAN_IDS[1]}))
        return "espresso";
    if (holds_any(ingredients, {"matcha_powder", "premium_matcha_powder"})) return "matcha";
    return "kettle";
}

std::string category_of(std::string_view id, const ItemCatalogue& catalogue) {
    return record_text(catalogue.get_ingredient_by_id(id), "category");
}

}  // namespace

// Each missing value gets its own default, so an order that sets only brew_lo is paired with the
// default upper bound.
BrewNumbers BrewNumbers::of(const GuestOrder& order) {
    BrewNumbers brew;
    brew.lo = order.brew_lo.value_or(DEFAULT_BREW_LO);
    brew.hi = order.brew_hi.value_or(DEFAULT_BREW_HI);
    brew.speed = order.brew_speed.value_or(DEFAULT_BREW_SPEED);
    return brew;
}

std::string station_for_order(const GuestOrder& order, const Record& menu_item) {
    // A station named in the menu record overrides every rule and is returned without a check that
    // it is known.
    std::string named = record_text(menu_item, "station");
    if (!named.empty()) return named;
    std::vector<std::string> ingredients = order.ingredients;
    // The order's own list replaces the record's entirely; the two are never merged.
    if (ingredients.empty()) ingredients = record_texts(menu_item, "ingredients");
    return order.is_food ? food_station(order, menu_item, ingredients)
                         : drink_station(menu_item, ingredients);
}

// An unknown station borrows the display name of UNKNOWN_STATION_NAMED_AS, so the lookup always
// receives a known station or that stand-by.
const char* station_display_name(std::string_view station) {
    // The names are string literals, so their data ends in a NUL.
    return station_facts(is_station(station) ? station : UNKNOWN_STATION_NAMED_AS)
        .display_name.data();
}

// Half the width of the comfort-adjusted spot, limited in percentage points and then returned as a
// fraction. A spot from 60 to 80 has a half width of 10 and gives 0.10, provided 10 lies within
// the limits.
double band_tolerance(const BrewNumbers& brew, double comfort) {
    const auto [lo, hi] = OrderSystem::get_adjusted_sweet_spot(brew.lo, brew.hi, comfort);
    return std::clamp((hi - lo) / 2.0, MIN_ZONE_HALF, MAX_ZONE_HALF) / 100.0;
}

GaugeBand timing_band(const BrewNumbers& brew, double comfort) {
    const double half = band_tolerance(brew, comfort) * 100.0;
    return {HOT_CENTER - half, HOT_CENTER + half};
}

// Also converts from percent to a fraction: speed 50 with scale 1 and multiplier 1.2 gives 0.6.
double gauge_sweep(const BrewNumbers& brew, double speed_multiplier, double speed_scale) {
    return brew.speed * speed_scale * speed_multiplier / 100.0;
}

// All four games share one tolerance and sweep; only chopping also depends on the ingredient
// count. Any other game name gets default PrepParams.
PrepParams prep_difficulty(std::string_view game, const BrewNumbers& brew, double comfort,
                           double speed_multiplier, int ingredient_count, double speed_scale) {
    const double tolerance = band_tolerance(brew, comfort);
    const double sweep = gauge_sweep(brew, speed_multiplier, speed_scale);
    if (game == "chop") return PrepGame::chop_params(tolerance, sweep, ingredient_count);
    if (game == "stir") return PrepGame::stir_params(tolerance, sweep);
    if (game == "fry") return PrepGame::fry_params(tolerance, sweep);
    if (game == "roll") return PrepGame::roll_params(tolerance, sweep);
    return {};
}

// Matcha decides the tint wherever it stands in the list. Otherwise the first ingredient whose
// category is in CATEGORY_TINTS wins, and dairy is only remembered for when none matches.
engine::Color brew_tint(const std::vector<std::string>& required, const ItemCatalogue& catalogue) {
    if (holds_any(required, {"matcha_powder", "premium_matcha_powder"})) return MATCHA_TINT;
    bool dairy = false;
    for (const std::string& id : required) {
        const std::string category = category_of(id, catalogue);
        if (category == DAIRY) dairy = true;
        for (const auto& [name, tint] : CATEGORY_TINTS)
            if (name == category) return tint;
    }
    return dairy ? DAIRY_TINT : DEFAULT_BREW_TINT;
}

std::string cook_icon_path(std::string_view ingredient, std::string_view station,
                           const ItemCatalogue& catalogue) {
    if (ingredient == "egg" && station == "pan") return FRIED_EGG_ICON;
    return catalogue.get_item_icon(ingredient);
}

// Returns the first usable picture of an ingredient that is not a specialty, keeping the first
// specialty picture as a fallback. For a specialty followed by a plain ingredient, the plain one
// wins unless its picture is unusable. An empty exists callback skips the file check, and no
// usable picture gives an empty string.
std::string prep_subject_icon(const std::vector<std::string>& required, std::string_view station,
                              const ItemCatalogue& catalogue, const PictureExists& exists) {
    std::string specialty;
    for (const std::string& id : required) {
        const std::string path = cook_icon_path(id, station, catalogue);
        if (path.empty() || (exists && !exists(path))) continue;
        if (category_of(id, catalogue) != SPECIALTY) return path;
        if (specialty.empty()) specialty = path;
    }
    return specialty;
}

}  // namespace game
