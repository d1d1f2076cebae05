#pragma once
// The calendar's fixed rules: the seasons in turning order, the day a season turns
// on, the three weathers and the forecast line each of them gives.

#include <array>
#include <string>
#include <string_view>

namespace game {

struct SeasonCalendar {
    static constexpr std::array<std::string_view, 4> SEASONS = {"spring", "summer", "autumn",
                                                                "winter"};
    static constexpr int DAYS_PER_SEASON = 30;

    static constexpr std::string_view SUNNY = "sunny";
    static constexpr std::string_view RAINY = "rainy";
    static constexpr std::string_view STORMY = "stormy";
    static constexpr std::array<std::string_view, 3> WEATHERS = {SUNNY, RAINY, STORMY};

    // The season after `season`, winter turning to spring; an unknown id turns into
    // spring, so a broken save heals at its next turn.
    static std::string next_season(std::string_view season);
    // Whether the new day `day` begins a season: 31, 61, 91, 121, ...
    static bool is_season_turn(int day);
    // The forecast line for tomorrow's weather; "" for anything but the three.
    static std::string forecast_line(std::string_view weather);
};

}  // namespace game
