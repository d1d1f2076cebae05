#pragma once
// Arrival weights: a guest's rarity weight and the boosts its favourite decor gives.

#include "game/guests/character_roster.h"
#include "game/state/placed_decor.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr std::array<std::pair<std::string_view, double>, 4> RARITY_WEIGHTS = {{
    {"very_common", 8.0},
    {"common", 4.0},
    {"rare", 2.0},
    {"very_rare", 1.0},
}};
// Any rarity the table does not name weighs as "common".
inline constexpr double DEFAULT_RARITY_WEIGHT = 4.0;

using DecorBoosts = std::map<std::string, double, std::less<>>;

double rarity_weight(std::string_view rarity);

// Every placed copy of a favourite piece, in any area, doubles the guest's boost.
// Guests without a favourite piece placed are absent (a boost of 1).
DecorBoosts decor_boosts(const CharacterRoster& roster, const std::vector<PlacedDecor>& placed);

}  // namespace game
