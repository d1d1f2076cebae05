#pragma once
// The calendar and the weather: turns the day at each sleep and says which seasonal
// items are out. Until the calendar rules land a new day keeps the season and the sun.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"

#include <string>
#include <vector>

namespace game {

class SeasonSystem : public GlobalService {
  public:
    explicit SeasonSystem(Services& services) : GlobalService(services, "SeasonSystem") {}

    // "sunny", "rainy" or "stormy".
    std::string current_weather = "sunny";

    bool has_forecast() const { return false; }
    // Tomorrow: the next day, the day's start hour, full stamina and an untended garden.
    void advance_day();
    // The drinks and foods of the current season whose `available` is "seasonal", once each.
    std::vector<std::string> get_seasonal_item_ids() const;

    engine::Signal<const std::string&> season_changed;
    engine::Signal<const std::string&> weather_changed;
    engine::Signal<int, const std::string&> day_started;
};

}  // namespace game
