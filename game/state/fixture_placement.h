#pragma once
// The saved spot of one built-in fixture of the main room, and the fixture colour map.

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace game {

struct FixturePlacement {
    double x = 0.0;
    double y = 0.0;
    bool flipped = false;

    bool operator==(const FixturePlacement&) const = default;

    static FixturePlacement from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

using FixtureLayout = std::map<std::string, FixturePlacement>;
using FixtureVariants = std::map<std::string, int>;

FixtureLayout fixture_layout_from_json(const nlohmann::json& j);
nlohmann::json fixture_layout_to_json(const FixtureLayout& layout);
// Older saves wrote the variants as reals; they read as whole numbers (cut toward
// zero), and members that are not numbers are dropped.
FixtureVariants fixture_variants_from_json(const nlohmann::json& j);

}  // namespace game
