/*
 * Drives the season system through the shared service fixture and checks what one night changes:
 * day, clock, stamina, season, weather and forecast. Weather works one day ahead, so advance_day
 * brings in the stored forecast and then settles the next one. Changed chances therefore show in
 * current_weather one advance later than in next_weather. The tests set the public chances to 0 or
 * 1 to take luck out of the rolls. The last tests cover what season, weather and placed decor
 * decide for guests, menu items and the forecast display.
 */
#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "tests/game/boot/services_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// Chances and the storm query live in the season system, so a test sets them before the advance
// whose roll they should shape.
class SeasonAdvanceTest : public ServicesTest {
  protected:
    SeasonSystem& season() { return services().season_system(); }

    // Makes every roll give the same weather.
    void always(std::string_view weather) {
        // Both storm chances are set, so the outcome is the same with or without a storm request.
        // A word other than "stormy" or "rainy" leaves the chances at zero, which rolls sun.
        season().storm_chance = season().storm_chance_boosted = weather == "stormy" ? 1.0 : 0.0;
        season().rainy_chance = weather == "rainy" ? 1.0 : 0.0;
    }
    void storm_request(bool active) {
        // The flag is captured by value because the season system keeps the query after this call
        // returns.
        season().set_storm_request_query([active] { return active; });
    }
};

TEST_F(SeasonAdvanceTest, TurnsTheDayBeforeAnnouncingIt) {
    use_catalogue(small_catalogue());
    state().purchased_upgrades = {"early_bird"};
    state().day = 4;
    state().current_hour = 22.5;
    state().stamina = 12.0;
    state().stamina_exhausted = true;
    state().garden_tended_today = true;
    std::vector<std::pair<int, std::string>> started;
    season().day_started.connect([&](int day, const std::string& weather) {
        // Checked inside the handler, because a look after advance_day could not tell whether the
        // signal fired before or after the state was turned.
        EXPECT_EQ(state().day, day);
        EXPECT_EQ(season().current_weather, weather);
        started.emplace_back(day, weather);
    });

    season().advance_day();

    EXPECT_EQ(state().day, 5);
    // This story owns early_bird, and its new day opens at 7.0 whatever the hour was at bedtime.
    EXPECT_DOUBLE_EQ(state().current_hour, 7.0);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX);
    EXPECT_FALSE(state().stamina_exhausted);
    EXPECT_FALSE(state().garden_tended_today);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, 5);
}

TEST_F(SeasonAdvanceTest, SeasonTurnsOnTheFirstDayOfEachThirty) {
    struct Case {
        const char* season;
        int day;
        const char* after;
        bool announced;
    };
    // The day given is the one before the advance. Day 30 becomes 31, the first day of a new
    // season, so the season turns; day 31 becomes 32 and nothing happens.
    const Case cases[] = {
        {"spring", 30, "summer", true},
        {"summer", 31, "summer", false},
        {"summer", 60, "autumn", true},
        {"autumn", 90, "winter", true},
        {"winter", 120, "spring", true},
        {"spring", 121, "spring", false},
        {"spring", 29, "spring", false},
        // The turn steps from the saved season, not from the day number.
        {"autumn", 30, "winter", true},
        // A broken season id heals at the next turn.
        {"monsoon", 60, "spring", true},
        {"monsoon", 45, "monsoon", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " day " + std::to_string(c.day));
        state().season = c.season;
        state().day = c.day;
        std::vector<std::string> turned;
        auto connection =
            season().season_changed.connect([&](const std::string& s) { turned.push_back(s); });
        season().advance_day();
        // The handler refers to this pass's own list, so it must be gone before the pass ends.
        // Left connected, it would also run on the following passes.
        connection.disconnect();
        EXPECT_EQ(state().season, c.after);
        EXPECT_EQ(turned,
                  c.announced ? std::vector<std::string>{c.after} : std::vector<std::string>{});
    }
}

TEST_F(SeasonAdvanceTest, TheForecastIsWhatTheNextSleepBrings) {
    EXPECT_TRUE(season().next_weather.empty());
    for (int day = 0; day < 40; ++day) {
        // On the first pass no weather is stored yet, so asking for the text has to settle one and
        // keep it. Without that the second call could give another answer, and the night could
        // bring something not promised.
        const std::string first = season().get_forecast_text();
        EXPECT_EQ(season().get_forecast_text(), first);
        // Copied before the advance, which replaces next_weather with the following day's roll.
        const std::string promised = season().next_weather;
        season().advance_day();
        EXPECT_EQ(season().current_weather, promised);
        EXPECT_FALSE(season().next_weather.empty());
    }
}

TEST_F(SeasonAdvanceTest, ForecastLinesByWeather) {
    // A weather without a line of its own, such as "foggy", gives an empty text.
    const std::pair<const char*, const char*> lines[] = {
        {"sunny", "☀ Sunny — clear skies over the café tomorrow."},
        {"rainy", "🌧 Rainy — a wet one tomorrow; rainy-day regulars may drop by."},
        {"stormy", "⛈ Stormy — wild weather rolling in tomorrow. Expect the unexpected."},
        {"foggy", ""},
    };
    for (auto [weather, line] : lines) {
        season().next_weather = weather;
        EXPECT_EQ(season().get_forecast_text(), line) << weather;
    }
}

TEST_F(SeasonAdvanceTest, RollsUseTheChancesInOrderStormThenRain) {
    // One draw per roll: below the storm chance storms, then rain, then sun.
    season().storm_chance = 0.0;
    season().rainy_chance = 1.0;
    season().advance_day();
    // No forecast was waiting, so this one advance settles both today and tomorrow, and both
    // follow the rain chance.
    EXPECT_EQ(season().current_weather, "rainy");
    EXPECT_EQ(season().next_weather, "rainy");

    season().storm_chance = 1.0;
    season().advance_day();
    EXPECT_EQ(season().current_weather, "rainy");  // yesterday's forecast stands
    // The rain chance is still 1.0, so a storm here shows that the storm chance is tested first.
    EXPECT_EQ(season().next_weather, "stormy");

    season().storm_chance = 0.0;
    // With the plain chance at 0, the storm forecast below shows that the boosted chance replaces
    // it while a request is active.
    season().storm_chance_boosted = 1.0;
    storm_request(true);
    season().advance_day();
    // Today's storm was already forecast by the previous advance; only next_weather shows the
    // effect of the boost.
    EXPECT_EQ(season().current_weather, "stormy");
    EXPECT_EQ(season().next_weather, "stormy");
}

TEST_F(SeasonAdvanceTest, WeatherChangedOnlyWhenTheWeatherDiffers) {
    std::vector<std::string> changes;
    season().weather_changed.connect([&](const std::string& w) { changes.push_back(w); });
    always("sunny");
    season().advance_day();
    always("rainy");
    season().advance_day();  // the sunny forecast arrives
    season().advance_day();
    season().advance_day();
    // The third and fourth advances are rainy and the fifth still brings the rain forecast
    // earlier, so "sunny" is announced only on the sixth. Six advances give two changes.
    always("sunny");
    season().advance_day();
    season().advance_day();
    EXPECT_EQ(changes, (std::vector<std::string>{"rainy", "sunny"}));
}

TEST_F(SeasonAdvanceTest, StormPityForecastsAStormAfterThreeDryDays) {
    // This also sets the boosted chance to 0, so the storms below can come only from the dry-spell
    // rule.
    always("sunny");
    storm_request(true);
    std::vector<std::string> weather;
    // After the eight advances the dry count reads 1, 2, 3, 0, 1, 2, 3, 0. Reaching 3 makes the
    // next forecast a storm, and the storm's arrival sets the count back to 0.
    for (int day = 2; day <= 9; ++day) {
        season().advance_day();
        weather.push_back(season().current_weather);
    }
    // Days 2 to 4 dry, 5 stormy, 6 to 8 dry, 9 stormy.
    EXPECT_EQ(weather, (std::vector<std::string>{"sunny", "sunny", "sunny", "stormy", "sunny",
                                                 "sunny", "sunny", "stormy"}));
    EXPECT_EQ(season().dry_storm_days(), 0);

    // The day that now arrives is still dry, which brings the count to 1. That already meets the
    // lowered limit, so the forecast turns stormy in the same advance.
    season().storm_pity_days = 1;
    season().advance_day();
    EXPECT_EQ(season().dry_storm_days(), 1);
    EXPECT_EQ(season().next_weather, "stormy");
}

TEST_F(SeasonAdvanceTest, NoPityWithoutAStormyRequest) {
    always("rainy");
    storm_request(false);
    for (int day = 0; day < 20; ++day) {
        season().advance_day();
        EXPECT_EQ(season().current_weather, "rainy");
        EXPECT_EQ(season().dry_storm_days(), 0);
    }
    // A request that ends resets the count at once.
    storm_request(true);
    season().advance_day();
    season().advance_day();
    // The twenty rainy days before the request did not count; only the two advances since it began
    // do.
    EXPECT_EQ(season().dry_storm_days(), 2);
    storm_request(false);
    season().advance_day();
    EXPECT_EQ(season().dry_storm_days(), 0);
}

TEST_F(SeasonAdvanceTest, GuestsBySeasonAndWeather) {
    state().season = "autumn";
    season().current_weather = "rainy";
    struct Case {
        const char* guest;
        bool available;
        bool eligible;
    };
    // A missing, empty or wrongly typed requirement counts as no requirement, so season 3 and a
    // list of weathers exclude nobody.
    const Case cases[] = {
        {R"({"id": "any"})", true, true},
        {R"({"season": "autumn", "weather_requirement": "rainy"})", true, true},
        {R"({"season": "", "weather_requirement": ""})", true, true},
        {R"({"season": "winter", "weather_requirement": "stormy"})", false, false},
        {R"({"season": 3, "weather_requirement": ["rainy"]})", true, true},
    };
    for (const Case& c : cases) {
        const Record guest = Record::parse(c.guest);
        EXPECT_EQ(season().is_character_available(guest), c.available) << c.guest;
        EXPECT_EQ(season().is_weather_eligible(guest), c.eligible) << c.guest;
    }
}

TEST_F(SeasonAdvanceTest, SeasonalItemsOfTheCurrentSeason) {
    use_catalogue(Record::parse(R"({
        "drinks": [
            {"id": "pumpkin_latte", "available": "seasonal", "season": "autumn"},
            {"id": "iced_tea", "available": "seasonal", "season": "summer"},
            {"id": "latte", "available": "start", "season": "autumn"},
            {"id": "", "available": "seasonal", "season": "autumn"},
            {"id": "cider", "available": "seasonal", "season": "autumn"}
        ],
        "food": [
            {"id": "apple_pie", "available": "seasonal", "season": "autumn"},
            {"id": "cider", "available": "seasonal", "season": "autumn"}
        ],
        "seasonal_items": [
            {"id": "summer_special", "season": "summer"},
            {"id": "autumn_special", "season": "autumn"},
            {"id": "autumn_second", "season": "autumn"}
        ]
    })"));
    state().season = "autumn";
    // Drinks come before food, each in catalogue order. The cider found in both is listed once,
    // the empty id is left out, and latte is left out because it is not marked "seasonal" although
    // its season matches.
    EXPECT_EQ(season().get_seasonal_item_ids(),
              (std::vector<std::string>{"pumpkin_latte", "cider", "apple_pie"}));
    // The single id comes from the separate seasonal_items list, where the first match wins over
    // autumn_second.
    EXPECT_EQ(season().get_seasonal_item_id(), "autumn_special");
    state().season = "winter";
    EXPECT_TRUE(season().get_seasonal_item_ids().empty());
    EXPECT_EQ(season().get_seasonal_item_id(), "");
}

TEST_F(SeasonAdvanceTest, ForecastShowsWhileATelevisionIsPlacedAnywhere) {
    EXPECT_FALSE(season().has_forecast());
    // The set stands outside the main room, so the check has to look through the placed pieces of
    // other rooms too.
    services().decoration_system().place_decor("tv", {40, 50}, false, "reading_nook");
    EXPECT_TRUE(season().has_forecast());
    services().decoration_system().remove_decor("tv");
    EXPECT_FALSE(season().has_forecast());
}

}  // namespace
}  // namespace game::test
