#pragma once
// How a day of the story is named on screen: the season's name and the "Day %d · %s"
// line over the menu board and the day's cards.

#include "game/state/text_fill.h"

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* DAY_TITLE = "Day %d · %s";
inline constexpr const char* DAY_NUMBER = "Day %d";

// The season id with its first letter in capitals ("spring" gives "Spring"), translated.
std::string season_name(const Translate& tr, std::string_view season);
// The day alone when the season is not known, so no separator dangles.
std::string day_title(const Translate& tr, int day, std::string_view season);

}  // namespace game
