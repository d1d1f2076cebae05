#pragma once
// Comfort of the present guests: liked and disliked company in any room, favourite
// decor anywhere and the café's ambience pieces, clamped to COMFORT_MIN..COMFORT_MAX.

#include "game/guests/character_roster.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr double COMFORT_MIN = -2.0;
inline constexpr double COMFORT_MAX = 2.0;
inline constexpr double DECOR_COMFORT_BONUS = 1.0;
inline constexpr double AMBIENCE_COMFORT_PER_ITEM = 0.1;
inline constexpr double AMBIENCE_COMFORT_CAP = 1.0;

using ComfortMap = std::map<std::string, double, std::less<>>;
using IsPlaced = std::function<bool(std::string_view item_id)>;

// The bonus that `pieces` placed ambience pieces give every present guest.
double ambience_comfort(int pieces);

// One entry per seated guest.
ComfortMap compute_comfort(const CharacterRoster& roster, const std::vector<std::string>& seated,
                           const IsPlaced& is_placed, double ambience);

// Comfort values closer than this are the same, so rounding never pops an emote.
bool comfort_equal(double a, double b);

}  // namespace game
