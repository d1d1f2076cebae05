/*
 * Works out season turns and forecast texts from fixed tables, with no state of its own.
 */
#include "game/day/season_calendar.h"

#include <algorithm>

namespace game {

std::string SeasonCalendar::next_season(std::string_view season) {
    const auto it = std::find(SEASONS.begin(), SEASONS.end(), season);
    if (it == SEASONS.end()) return std::string(SEASONS.front());
    // Steps back to the first entry after the last, so the iterator read below is never the end.
    const auto next = it + 1 == SEASONS.end() ? SEASONS.begin() : it + 1;
    return std::string(*next);
}

bool SeasonCalendar::is_season_turn(int day) {
    // Day 31 turns because 30 % 30 is 0; day 1 would pass that test too, so it is excluded by `day
    // > 1`.
    return day > 1 && (day - 1) % DAYS_PER_SEASON == 0;
}

std::string SeasonCalendar::forecast_line(std::string_view weather) {
    if (weather == SUNNY) return "☀ Sunny — clear skies over the café tomorrow.";
    if (weather == RAINY)
        return "🌧 Rainy — a wet one tomorrow; rainy-day regulars may drop by.";
    if (weather == STORMY)
        return "⛈ Stormy — wild weather rolling in tomorrow. Expect the unexpected.";
    return {};
}

}  // namespace game
