#pragma once
// The calendar and the weather: turns the day at each sleep (day number, start hour,
// stamina, the season every 30 days, today's and tomorrow's weather), says which
// guests may come in this season and weather, which menu items are this season's,
// and tomorrow's forecast. Weather is never saved: a resumed story starts sunny.

#include "engine/core/signal.h"
#include "game/day/season_calendar.h"
#include "game/state/season_facts.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class SeasonSystem : public GlobalService, public SeasonFacts {
  public:
    static constexpr auto SEASONS = SeasonCalendar::SEASONS;
    static constexpr int DAYS_PER_SEASON = SeasonCalendar::DAYS_PER_SEASON;
    // The item whose placing in any area shows the forecast.
    static constexpr std::string_view FORECAST_ITEM = "tv";

    // Whether some guest waits for stormy weather.
    using StormRequestQuery = std::function<bool()>;

    explicit SeasonSystem(Services& services) : GlobalService(services, "SeasonSystem") {}

    // Tunables: chances of a rolled day, and the storm pity while a guest waits for one.
    double rainy_chance = 0.25;
    double storm_chance = 0.15;
    double storm_chance_boosted = 0.35;
    int storm_pity_days = 3;

    // "sunny", "rainy" or "stormy".
    std::string current_weather{SeasonCalendar::SUNNY};
    // Tomorrow's weather once rolled; empty until then.
    std::string next_weather;
    std::string weather_today() const override { return current_weather; }
    // Storm-free days in a row while a stormy-weather request is active.
    int dry_storm_days() const { return dry_storm_days_; }

    // Called once by sleeping.
    void advance_day();

    // The guest's `season` is empty or the current season.
    bool is_character_available(const Record& char_data) const;
    // The guest's `weather_requirement` is empty or today's weather.
    bool is_weather_eligible(const Record& char_data) const;
    // The drinks, then the food, whose `available` is "seasonal" in this season; once each.
    std::vector<std::string> get_seasonal_item_ids() const override;
    // The first "seasonal_items" record of this season, else "".
    std::string get_seasonal_item_id() const;

    bool has_forecast() const;
    // Rolls tomorrow first when it is not rolled yet, so the next sleep brings it.
    std::string get_forecast_text();

    // The relationship service answers by default; tools and tests may ask another.
    void set_storm_request_query(StormRequestQuery query) { storm_request_ = std::move(query); }

    engine::Signal<const std::string&> season_changed;
    engine::Signal<const std::string&> weather_changed;
    engine::Signal<int, const std::string&> day_started;

  protected:
    void start() override;

  private:
    bool storm_request_active() const;
    std::string pick_weather(bool storm_request) const;
    void turn_season();
    void roll_today();

    int dry_storm_days_ = 0;
    StormRequestQuery storm_request_;
};

}  // namespace game
