/*
 * Follows a kitchen mini-game from station to score: a station picks the game, tolerance and sweep
 * become its PrepParams, and grade turns an error into an accuracy using the limits in those
 * params. The tables pin the reference values and the points where scaling hits a floor or
 * ceiling. The last test covers the words shown for each game, including the fallback when there
 * is none.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/cafe/prep_game.h"
#include "game/orders/order_system.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Accuracy given exactly at the perfect limit. It matches what the order system supplies below
// before an upgrade is bought.
constexpr double P = 0.85;

// Stations without a game, and an empty station id, map to the empty string, which the text
// functions take as the plain temperature gauge.
TEST(PrepGameStations, OnlyTheFoodStationsHaveAGame) {
    const std::pair<const char*, const char*> cases[] = {
        {"cutting_board", "chop"}, {"mixing_bowl", "stir"}, {"matcha", "stir"}, {"pan", "fry"},
        {"steamer", "roll"},       {"espresso", ""},        {"oven", ""},       {"", ""},
    };
    for (const auto& [station, game] : cases)
        EXPECT_EQ(PrepGame::for_station(station), game) << station;
}

// Cuts follow the ingredient count, held to 3..6, and speed is the sweep held to 0.3..1.4. In
// these rows the good limit is 2.25 times the perfect one and the miss limit 4.5 times, capped at
// 1.0: tolerance 0.18 gives 0.36, 0.81 and 1.0, since 1.62 is over the cap.
TEST(PrepGameParams, ChopFollowsToleranceSweepAndIngredientCount) {
    struct Case {
        double tolerance, sweep;
        int ingredients;
        int cuts;
        double speed, perfect, good, miss;
    };
    const Case cases[] = {
        {0.1, 0.448, 4, 4, 0.448, 0.2, 0.45, 0.9},     // the reference guest
        {0.02, 0.448, 1, 3, 0.448, 0.1, 0.225, 0.45},  // tightest band, fewest marks
        {0.18, 0.448, 7, 6, 0.448, 0.36, 0.81, 1.0},   // widest band, most marks
        {0.1, 0.1, 2, 3, 0.3, 0.2, 0.45, 0.9},         // slow sweep meets the floor
        {0.1, 2.0, 6, 6, 1.4, 0.2, 0.45, 0.9},         // fast sweep meets the ceiling
        {0.3, 0.448, 3, 3, 0.448, 0.4, 0.9, 1.0},      // perfect limit tops out at 0.4
    };
    for (const Case& c : cases) {
        const PrepParams p = PrepGame::chop_params(c.tolerance, c.sweep, c.ingredients);
        // Printed with a failed check, so the row at fault can be told from the others.
        const std::string at = "t " + std::to_string(c.tolerance) + " s " + std::to_string(c.sweep);
        EXPECT_EQ(p.cuts, c.cuts) << at;
        EXPECT_DOUBLE_EQ(p.speed, c.speed) << at;
        // value() throws on an unset limit, so a game that forgets to set one fails here instead
        // of being graded on defaults.
        EXPECT_NEAR(p.perfect_err.value(), c.perfect, 1e-12) << at;
        EXPECT_NEAR(p.good_err.value(), c.good, 1e-12) << at;
        EXPECT_NEAR(p.miss_err.value(), c.miss, 1e-12) << at;
    }
}

// The band is a fraction of the ideal pace, not an absolute width: lo is ideal * (1 - band) and hi
// is ideal * (1 + band). With ideal 6.5 and band 0.25 that gives 4.875 and 8.125. The ideal grows
// with the sweep from its reference at 0.448 and is clamped per game, to 3.0..11.0 for stir and
// 0.9..3.2 for roll.
TEST(PrepGameParams, StirAndRollHoldTheirPaceBands) {
    struct Case {
        const char* game;
        double tolerance, sweep;
        double ideal, band, lo, hi;
    };
    const Case cases[] = {
        {"stir", 0.1, 0.448, 6.5, 0.5, 3.25, 9.75},
        {"roll", 0.1, 0.448, 1.7, 0.5, 0.85, 2.55},
        {"stir", 0.02, 0.448, 6.5, 0.25, 4.875, 8.125},
        {"stir", 0.18, 0.448, 6.5, 0.9, 0.65, 12.35},
        {"stir", 0.1, 0.88, 11.0, 0.5, 5.5, 16.5},  // ceiling, not 12.77
        {"stir", 0.1, 0.05, 3.0, 0.5, 1.5, 4.5},
        {"roll", 0.02, 2.0, 3.2, 0.25, 2.4, 4.0},
        {"roll", 0.18, 0.05, 0.9, 0.9, 0.09, 1.71},
    };
    for (const Case& c : cases) {
        const bool stir = std::string(c.game) == "stir";
        const PrepParams p = stir ? PrepGame::stir_params(c.tolerance, c.sweep)
                                  : PrepGame::roll_params(c.tolerance, c.sweep);
        const std::string at = std::string(c.game) + " t " + std::to_string(c.tolerance) + " s " +
                               std::to_string(c.sweep);
        EXPECT_NEAR(p.ideal, c.ideal, 1e-9) << at;
        EXPECT_NEAR(p.band, c.band, 1e-9) << at;
        EXPECT_NEAR(p.lo, c.lo, 1e-9) << at;
        EXPECT_NEAR(p.hi, c.hi, 1e-9) << at;
        // The timing and the error limits stay the same in every row; tolerance shows up only in
        // the band.
        EXPECT_DOUBLE_EQ(p.fill_seconds, 4.2) << at;
        EXPECT_DOUBLE_EQ(p.limit, 16.0) << at;
        EXPECT_DOUBLE_EQ(p.perfect_err.value(), 0.28) << at;
        EXPECT_DOUBLE_EQ(p.good_err.value(), 0.55) << at;
        EXPECT_DOUBLE_EQ(p.miss_err.value(), 1.0) << at;
    }
}

// The half width is 1.2 times the tolerance, held to 0.05..0.25, so 0.02 gives 0.05 rather than
// 0.024. Heat rises with the sweep between 0.165 and 0.54.
TEST(PrepGameParams, FryScalesItsGoldenBandAndHeat) {
    struct Case {
        double tolerance, sweep;
        double rate, half;
    };
    const Case cases[] = {
        {0.1, 0.448, 0.3, 0.12}, {0.02, 0.448, 0.3, 0.05}, {0.18, 0.448, 0.3, 0.216},
        {0.3, 0.448, 0.3, 0.25}, {0.1, 0.1, 0.165, 0.12},  {0.1, 2.0, 0.54, 0.12},
    };
    for (const Case& c : cases) {
        const PrepParams p = PrepGame::fry_params(c.tolerance, c.sweep);
        const std::string at = "t " + std::to_string(c.tolerance) + " s " + std::to_string(c.sweep);
        EXPECT_NEAR(p.rate, c.rate, 1e-9) << at;
        EXPECT_NEAR(p.half, c.half, 1e-9) << at;
        EXPECT_DOUBLE_EQ(p.ideal, 0.74) << at;
        // Unlike the pace band, this one is an absolute distance either side of 0.74: the
        // reference runs from 0.62 to 0.86. Even the widest band ends at 0.99, below the burnt
        // mark of 1.06.
        EXPECT_NEAR(p.lo, 0.74 - c.half, 1e-9) << at;
        EXPECT_NEAR(p.hi, 0.74 + c.half, 1e-9) << at;
        EXPECT_NEAR(p.perfect_err.value(), 0.667 * c.half, 1e-12) << at;
        EXPECT_NEAR(p.good_err.value(), 1.5 * c.half, 1e-12) << at;
        EXPECT_NEAR(p.miss_err.value(), 3.0 * c.half, 1e-12) << at;
        EXPECT_DOUBLE_EQ(p.burnt, 1.06) << at;
        EXPECT_DOUBLE_EQ(p.scale, 1.5) << at;
    }
    // 0.667, not two thirds: the perfect limit sits just over 0.08 at the reference.
    EXPECT_DOUBLE_EQ(PrepGame::fry_params(0.1, 0.448).perfect_err.value(), 0.08004);
}

// Sets just the three error limits and leaves the other fields at their defaults, for rows that
// need unusual or conflicting limits.
PrepParams limits(std::optional<double> p, std::optional<double> g, std::optional<double> m) {
    PrepParams params;
    params.perfect_err = p;
    params.good_err = g;
    params.miss_err = m;
    return params;
}

// The grade falls in a straight line from 1 at no error to the perfect accuracy at the perfect
// limit, then in another to 0 at the good limit. Beyond that it steps: -0.5 up to and including
// the miss limit, -1 past it. For example, 0.325 lies midway between 0.2 and 0.45, so it earns
// 0.425.
TEST(PrepGameGrade, RunsFromDeadOnThroughThePerfectAndGoodLimitsToAMiss) {
    struct Case {
        const char* name;
        PrepParams params;
        double err, perfect, want;
    };
    // Default params grade as if the limits were 0.2, 0.45 and 1.0.
    const PrepParams none;
    const PrepParams chop = PrepGame::chop_params(0.1, 0.448, 4);
    // The odd limits keep the stretches from having no width: a good limit below the perfect one
    // is moved to just above it, 0.3001 for 0.3. A miss limit below the good one leaves no -0.5
    // step, so 0.46 goes straight to -1.
    const Case cases[] = {
        {"dead on", none, 0.0, P, 1.0},
        {"half way to the perfect limit", none, 0.1, P, (1.0 + P) / 2},
        {"at the perfect limit", none, 0.2, P, P},
        {"half way to the good limit", none, 0.325, P, P / 2},
        {"at the good limit", none, 0.45, P, 0.0},
        {"just past the good limit", none, 0.4501, P, -0.5},
        {"at the miss limit", none, 1.0, P, -0.5},
        {"past the miss limit", none, 1.01, P, -1.0},
        {"lowered perfect accuracy", none, 0.2, 0.5, 0.5},
        {"chop reference near miss", chop, 0.9, P, -0.5},
        {"chop reference miss", chop, 0.91, P, -1.0},
        {"perfect limit 0 becomes 0.0001", limits(0.0, 0.45, 1.0), 0.0001, P, P},
        {"good limit raised over perfect", limits(0.3, 0.1, 1.0), 0.3001, P, 0.0},
        {"no near-miss zone", limits(0.2, 0.45, 0.3), 0.46, P, -1.0},
        {"negative error reads as 0", none, -0.2, P, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PrepGame::grade(c.err, c.params, c.perfect), c.want, 1e-9) << c.name;
    }
    // The ends of each stretch are met exactly, so the star rule sees P and 0 themselves.
    EXPECT_EQ(PrepGame::grade(0.2, none, P), P);
    EXPECT_EQ(PrepGame::grade(0.45, none, P), 0.0);
    EXPECT_EQ(PrepGame::grade(0.0, none, P), 1.0);
}

class PrepGameGradeServices : public ServicesTest {};

// An error of 0.2 sits on the default perfect limit, so the grade is the perfect accuracy itself.
// The upgrade is bought between two calls on the same order system; a value remembered from the
// first call would still give 0.85 instead of 0.85 - 0.15 = 0.7.
TEST_F(PrepGameGradeServices, ReadsThePerfectAccuracyAtEveryCall) {
    use_catalogue(Record::parse(R"({"upgrades": [
        {"id": "steady_hand", "effect": "perfect_zone", "perfect_bonus": 0.15}]})"));
    const OrderSystem& orders = services().order_system();
    EXPECT_DOUBLE_EQ(PrepGame::grade(0.2, PrepParams{}, orders), 0.85);
    state().purchased_upgrades = {"steady_hand"};
    EXPECT_DOUBLE_EQ(PrepGame::grade(0.2, PrepParams{}, orders), 0.7);
}

// Result words are listed best first, for 3, 2 and 1 stars, and 0 stars shares the last word with
// 1.
TEST(PrepGameTexts, EachGameHasItsTitleHintsAndResultWords) {
    struct Case {
        const char* game;
        const char* title;
        const char* meter_hint;
        const char* words[3];
    };
    const Case cases[] = {
        {"chop", "Knife work", "cut on the marks", {"CLEAN CUTS!", "TIDY!", "RUSTIC..."}},
        {"stir", "Batter work", "hold the green band", {"SILKY!", "SMOOTH!", "LUMPY..."}},
        {"fry", "Pan work", "flip it when it's golden", {"GOLDEN!", "NICE!", "UNDERDONE..."}},
        {"roll", "Dough work", "hold the green band", {"PILLOWY!", "SUPPLE!", "STIFF..."}},
        {"", "Temperature", "aim for the hot band", {"PERFECT!", "TA-DAA!", "OOPS..."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrepGame::meter_title(c.game), c.title) << c.game;
        EXPECT_EQ(PrepGame::meter_hint(c.game), c.meter_hint) << c.game;
        EXPECT_EQ(PrepGame::result_word(c.game, 3), c.words[0]) << c.game;
        EXPECT_EQ(PrepGame::result_word(c.game, 2), c.words[1]) << c.game;
        EXPECT_EQ(PrepGame::result_word(c.game, 1), c.words[2]) << c.game;
        EXPECT_EQ(PrepGame::result_word(c.game, 0), c.words[2]) << c.game;
        EXPECT_FALSE(PrepGame::ready_hint(c.game).empty()) << c.game;
    }
    // The matcha station overrides the title whether the game is stir or empty.
    EXPECT_EQ(PrepGame::meter_title("stir", "matcha"), "Whisk work");
    EXPECT_EQ(PrepGame::meter_title("", "matcha"), "Whisk work");
    // Burning beats the star count for a fry, so even 3 stars read as burnt.
    EXPECT_EQ(PrepGame::result_word("fry", 3, true), "BURNT...");
    EXPECT_EQ(PrepGame::result_word("fry", 0, true), "BURNT...");
    EXPECT_EQ(PrepGame::result_word("chop", 3, true), "CLEAN CUTS!") << "only a fry burns";
    EXPECT_EQ(PrepGame::result_word("", 2, true), "TA-DAA!") << "only a fry burns";
    EXPECT_EQ(PrepGame::prompt("chop"), "Chop it into even pieces — one cut per mark.");
    EXPECT_EQ(PrepGame::prompt("roll"), "Roll the dough at a steady pace — hold the green band.");
    EXPECT_EQ(PrepGame::ready_hint("fry"),
              "Hit Start, watch the ingredients go in, then flip it when it's golden.");
    // A name that is not a game falls back to the gauge wording, which differs from the meter hint
    // of the empty game.
    EXPECT_EQ(PrepGame::ready_hint("oven"),
              "Hit Start, watch the ingredients go in, then stop the gauge in the golden band.");
}

}  // namespace
}  // namespace game::test
