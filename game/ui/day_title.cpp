/*
 * Names a day by filling a translated pattern, with the season's id capitalised before it is
 * looked up.
 */
#include "game/ui/day_title.h"

#include <cctype>

namespace game {

std::string season_name(const Translate& tr, std::string_view season) {
    std::string name(season);
    // The cast keeps std::toupper defined for bytes that are negative as plain char.
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return tr(name);
}

std::string day_title(const Translate& tr, int day, std::string_view season) {
    if (season.empty()) return fill(tr(DAY_NUMBER), {std::to_string(day)});
    return fill(tr(DAY_TITLE), {std::to_string(day), season_name(tr, season)});
}

}  // namespace game
