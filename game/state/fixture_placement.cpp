/*
 * Turns the fixture layout and the colour map into and out of JSON. Reading is lenient: a value
 * that is no object gives an empty map, and an unusable entry is skipped while the rest still
 * load.
 */
#include "game/state/fixture_placement.h"

#include "engine/io/json_util.h"

#include <limits>

namespace game {

FixturePlacement FixturePlacement::from_json(const nlohmann::json& j) {
    return {engine::get_double(j, "x"), engine::get_double(j, "y"), engine::get_bool(j, "flipped")};
}

nlohmann::json FixturePlacement::to_json() const {
    return {{"x", x}, {"y", y}, {"flipped", flipped}};
}

FixtureLayout fixture_layout_from_json(const nlohmann::json& j) {
    FixtureLayout layout;
    if (!j.is_object()) return layout;
    for (const auto& [key, value] : j.items()) {
        if (value.is_object()) layout[key] = FixturePlacement::from_json(value);
    }
    return layout;
}

nlohmann::json fixture_layout_to_json(const FixtureLayout& layout) {
    // Starts as an object because a default json value is null; an empty layout is thus written as
    // {}.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, placement] : layout) j[key] = placement.to_json();
    return j;
}

FixtureVariants fixture_variants_from_json(const nlohmann::json& j) {
    FixtureVariants variants;
    if (!j.is_object()) return variants;
    for (const auto& [key, value] : j.items()) {
        const auto v = engine::as_int64(value);
        // The range test must precede the cast: with a 32-bit int, 2147483648 is dropped here
        // instead of being stored as some other number.
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) continue;
        variants[key] = static_cast<int>(*v);
    }
    return variants;
}

}  // namespace game
