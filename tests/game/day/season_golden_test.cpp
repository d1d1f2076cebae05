/*
 * Runs the season system for many days from fixed seeds and compares the weather and the season
 * turns with recorded results and expected shares. One short run is pinned letter by letter, so a
 * change in the order or number of random draws shows up. Longer runs compare only the share of
 * each weather with the chances in force. Every test goes through run, which seeds the generator,
 * advances the days and collects a Calendar.
 */
#include "game/day/season_system.h"
#include "tests/game/boot/services_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace game::test {
namespace {

struct Calendar {
    // One letter a day from day 2 on: s(unny), r(ainy), S(tormy).
    std::string weather;
    // The season of each day at which it turned, "day:season".
    std::string turns;
    // Filled only with weathers that occurred, and the helpers read it with at(), which throws on
    // a missing key. A run must therefore contain sunny, rainy and stormy days.
    std::map<std::string, int> counts;
};

class SeasonGoldenTest : public ServicesTest {
  protected:
    Calendar run(int days, uint64_t seed) {
        // Reseeded after start-up, so draws made while the services start do not count.
        rng_.seed(seed);
        SeasonSystem& season = services().season_system();
        Calendar out;
        season.season_changed.connect([&](const std::string& s) {
            // The day is already the new one when the signal fires, so the turn after day 30 is
            // noted as "31:summer".
            out.turns += std::to_string(state().day) + ":" + s + " ";
        });
        for (int i = 0; i < days; ++i) {
            season.advance_day();
            const std::string& w = season.current_weather;
            out.weather += w == "stormy" ? 'S' : w == "rainy" ? 'r' : 's';
            ++out.counts[w];
        }
        return out;
    }

    static void print(const char* label, const Calendar& r, int days) {
        std::printf("[ weather ] %s over %d days: sunny %.3f, rainy %.3f, stormy %.3f\n", label,
                    days, r.counts.at("sunny") / double(days), r.counts.at("rainy") / double(days),
                    r.counts.at("stormy") / double(days));
    }

    static void expect_near_chances(const Calendar& r, int days, double sunny, double rainy,
                                    double stormy, double tolerance) {
        EXPECT_NEAR(r.counts.at("sunny") / double(days), sunny, tolerance);
        EXPECT_NEAR(r.counts.at("rainy") / double(days), rainy, tolerance);
        EXPECT_NEAR(r.counts.at("stormy") / double(days), stormy, tolerance);
    }
};

TEST_F(SeasonGoldenTest, HundredTwentyDaysFromOneSeedAreAlwaysTheSame) {
    constexpr int DAYS = 120;
    const Calendar r = run(DAYS, 120);
    EXPECT_EQ(r.weather,
              "ssssrsSsrSssrsrsrsssssSsssrsssSsSssrssrssSssrrsSrssrssrsSrsssSssssSssSsSSsrsss"
              "ssSssSsrsSsssssssssssssrrsSssrsrsSssssrsss");
    EXPECT_EQ(r.turns, "31:summer 61:autumn 91:winter 121:spring ");
    // The story starts on day 1, so 120 advances end on day 121, the first day of the second
    // spring.
    EXPECT_EQ(state().day, 121);
    EXPECT_EQ(state().season, "spring");
    print("seed 120", r, DAYS);
    // 120 days is a small sample: a wide band still catches a swapped or summed chance.
    expect_near_chances(r, DAYS, 0.60, 0.25, 0.15, 0.1);
}

TEST_F(SeasonGoldenTest, LongRunsFollowTheTunableChances) {
    constexpr int DAYS = 6000;
    const Calendar plain = run(DAYS, 7);
    print("defaults", plain, DAYS);
    // Sun is what the two chances leave over: 1 - 0.25 - 0.15 = 0.60. Over 6000 days the standard
    // deviation of that share is about 0.006, against about 0.045 over 120 days, which is why the
    // band can be this narrow.
    expect_near_chances(plain, DAYS, 0.60, 0.25, 0.15, 0.02);
}

TEST_F(SeasonGoldenTest, AStormyRequestRaisesTheStormChance) {
    constexpr int DAYS = 6000;
    SeasonSystem& season = services().season_system();
    season.set_storm_request_query([] { return true; });
    // Past any dry spell, so only the boosted chance shapes the run.
    season.storm_pity_days = DAYS;
    const Calendar boosted = run(DAYS, 8);
    print("stormy request", boosted, DAYS);
    // The raised storm share takes its days from sun alone: 1 - 0.35 - 0.25 = 0.40, with rain
    // unchanged.
    expect_near_chances(boosted, DAYS, 0.40, 0.25, 0.35, 0.02);
}

TEST_F(SeasonGoldenTest, ChangedTunablesChangeTheMix) {
    constexpr int DAYS = 6000;
    SeasonSystem& season = services().season_system();
    season.rainy_chance = 0.5;
    season.storm_chance = 0.05;
    const Calendar wet = run(DAYS, 9);
    print("rainy 0.5, storm 0.05", wet, DAYS);
    expect_near_chances(wet, DAYS, 0.45, 0.50, 0.05, 0.02);
}

}  // namespace
}  // namespace game::test
