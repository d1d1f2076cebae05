/*
 * Turns the calendar by one day and answers questions about season, weather and forecast. A turn
 * updates the game state, then the season, then the weather, and signals the new day last. Weather
 * runs one day ahead: today takes over the stored forecast and a new one is rolled at once. An
 * active request for stormy weather raises the storm chance and, after enough dry days, forces a
 * storm.
 */
#include "game/day/season_system.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "game/decor/decoration_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

void SeasonSystem::start() {
    // A query set before the start is kept. The default one holds a reference to the relationship
    // service, which must live as long as the query is used.
    if (!storm_request_) {
        const RelationshipSystem& relationships = services().relationship_system();
        storm_request_ = [&relationships] {
            return relationships.is_weather_request_active(SeasonCalendar::STORMY);
        };
    }
}

void SeasonSystem::advance_day() {
    GameState& state = services().game_state();
    ++state.day;
    state.current_hour = state.day_start_hour();
    state.refill_stamina();
    state.garden_tended_today = false;
    // Tests the day number already raised above. Listeners of `season_changed` run before the
    // weather roll, so they still see yesterday's weather.
    if (SeasonCalendar::is_season_turn(state.day)) turn_season();
    roll_today();
    // Sent even when the weather stays the same, once day, season and both weathers are settled.
    day_started.emit(state.day, current_weather);
}

void SeasonSystem::turn_season() {
    GameState& state = services().game_state();
    const std::string next = SeasonCalendar::next_season(state.season);
    // Checked before the season is overwritten, while the unknown id can still be logged.
    if (std::find(SEASONS.begin(), SEASONS.end(), state.season) == SEASONS.end())
        engine::log_warn("SeasonSystem", "unknown season '" + state.season + "' turns to " + next);
    state.season = next;
    season_changed.emit(state.season);
}

bool SeasonSystem::storm_request_active() const {
    // An empty query counts as no request.
    return storm_request_ && storm_request_();
}

std::string SeasonSystem::pick_weather(bool storm_request) const {
    const double storm = storm_request ? storm_chance_boosted : storm_chance;
    // One roll is cut into bands: storm, then rain, then sun. With the default chances 0.2 is
    // rainy (0.15 to 0.40), but stormy during a request (below 0.35). The boost takes its share
    // from sun, as the rain band keeps its width.
    const double r = services().rng().randf();
    if (r < storm) return std::string(SeasonCalendar::STORMY);
    if (r < storm + rainy_chance) return std::string(SeasonCalendar::RAINY);
    return std::string(SeasonCalendar::SUNNY);
}

// The weather of a day is the forecast made the day before.
void SeasonSystem::roll_today() {
    const bool storm_request = storm_request_active();
    // Empty only if nothing has rolled or set a forecast yet.
    if (next_weather.empty()) next_weather = pick_weather(storm_request);
    const std::string today = std::move(next_weather);

    // Without a request the count drops to 0, so dry days from before a request never count
    // towards it.
    if (!storm_request || today == SeasonCalendar::STORMY)
        dry_storm_days_ = 0;
    else
        ++dry_storm_days_;

    // With a limit of 3, the third dry day in a row fixes tomorrow's forecast as stormy, so the
    // fourth day brings the storm.
    if (storm_request && dry_storm_days_ >= storm_pity_days)
        next_weather = std::string(SeasonCalendar::STORMY);
    else
        next_weather = pick_weather(storm_request);

    if (today != current_weather) {
        current_weather = today;
        weather_changed.emit(current_weather);
    }
}

bool SeasonSystem::is_character_available(const Record& char_data) const {
    const std::string season = record_text(char_data, "season");
    return season.empty() || season == services().game_state().season;
}

bool SeasonSystem::is_weather_eligible(const Record& char_data) const {
    const std::string weather = record_text(char_data, "weather_requirement");
    return weather.empty() || weather == current_weather;
}

std::vector<std::string> SeasonSystem::get_seasonal_item_ids() const {
    const GameState& state = services().game_state();
    std::vector<std::string> ids;
    for (const Record* list : {&state.catalogue().get_drinks(), &state.catalogue().get_food()}) {
        for (const Record& item : *list) {
            if (record_text(item, "available") != "seasonal" ||
                record_text(item, "season") != state.season)
                continue;
            std::string id = record_text(item, "id");
            if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(std::move(id));
        }
    }
    return ids;
}

std::string SeasonSystem::get_seasonal_item_id() const {
    const GameState& state = services().game_state();
    for (const Record& special : state.catalogue().get_seasonal_items()) {
        // The first record of the season ends the search, even if its id is empty.
        if (record_text(special, "season") == state.season) return record_text(special, "id");
    }
    return {};
}

bool SeasonSystem::has_forecast() const {
    return services().decoration_system().is_item_placed(FORECAST_ITEM);
}

std::string SeasonSystem::get_forecast_text() {
    // The roll is stored, so asking again gives the same answer and `roll_today` later uses it up.
    if (next_weather.empty()) next_weather = pick_weather(storm_request_active());
    return SeasonCalendar::forecast_line(next_weather);
}

}  // namespace game
