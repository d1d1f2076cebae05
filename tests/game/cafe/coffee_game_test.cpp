/*
 * Checks the static grading functions of CoffeeGame, mostly with tables of inputs and expected
 * results. Gauge and pour steps each give an accuracy, and final_accuracy averages such values
 * into one score. Pour grading allows a pattern to be one edit off, so the edit distance table
 * supports the pour table. Strokes are plain words such as "up", and strokes_text also labels the
 * failing row.
 */
#include "game/cafe/coffee_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using Strokes = std::vector<std::string>;

// Inside the band the score falls from 1 at the centre by distance / (half width + 0.001). For 67
// in 62..82 the centre is 72 and the half width 10, giving 1 - 5 / 10.001, about 0.5. The extra
// 0.001 keeps the edges just above zero and avoids dividing by zero when lo equals hi. Up to 6
// beyond an edge, inclusive, scores -0.5; further out scores -1.
TEST(CoffeeGauge, ScoresInsideNearAndOutsideTheBand) {
    struct Case {
        double value, lo, hi, want;
    };
    const Case cases[] = {
        {72, 62, 82, 1.0},                  // centre
        {67, 62, 82, 1.0 - 5.0 / 10.001},   // half way out
        {62, 62, 82, 1.0 - 10.0 / 10.001},  // on the lower edge: inside, barely above 0
        {82, 62, 82, 1.0 - 10.0 / 10.001},  // on the upper edge
        {61.9, 62, 82, -0.5},               // just outside
        {56, 62, 82, -0.5},                 // exactly the near zone below
        {88, 62, 82, -0.5},                 // exactly the near zone above
        {55.9, 62, 82, -1.0},
        {88.1, 62, 82, -1.0},
        {6, 62, 82, -1.0},                // where every gauge starts
        {73, 70, 74, 1.0 - 1.0 / 2.001},  // a band of half-width 2
        {72, 72, 72, 1.0},                // a band of no width still scores its point
    };
    for (const Case& c : cases) {
        const double got = CoffeeGame::gauge_accuracy(c.value, c.lo, c.hi);
        EXPECT_NEAR(got, c.want, 1e-12) << c.value << " in " << c.lo << ".." << c.hi;
    }
    EXPECT_GT(CoffeeGame::gauge_accuracy(62, 62, 82), 0.0);
}

TEST(CoffeePour, MatchesExactPatternsBeforeNearOnesLeafFirst) {
    struct Case {
        Strokes strokes;
        const char* pattern;
        int stars;
        double accuracy;
    };
    // The leaf is up, down, left and the heart up, down, left, right, left. An exact match earns 3
    // stars and 1.0, one edit off earns 2 stars and 0.3, and anything further has no pattern, 1
    // star and -0.5. For example, up, left, right, left, up needs an insertion and a deletion to
    // become the heart, so it fails.
    const Case cases[] = {
        {{}, "", 1, -0.5},
        {{"up", "down"}, "leaf", 2, 0.3},
        {{"up", "down", "left"}, "leaf", 3, 1.0},
        {{"up", "down", "right"}, "leaf", 2, 0.3},
        {{"up", "down", "left", "right"}, "leaf", 2, 0.3},  // one off both: the leaf wins
        {{"up", "down", "left", "right", "left"}, "heart", 3, 1.0},
        {{"down", "left", "right", "left"}, "heart", 2, 0.3},
        {{"up", "left", "right", "left", "up"}, "", 1, -0.5},
        {{"right", "left"}, "", 1, -0.5},
    };
    for (const Case& c : cases) {
        const PourGrade got = CoffeeGame::pour_grade(c.strokes);
        const std::string at = CoffeeGame::strokes_text(c.strokes);
        EXPECT_EQ(got.pattern, c.pattern) << at;
        EXPECT_EQ(got.stars, c.stars) << at;
        EXPECT_DOUBLE_EQ(got.accuracy, c.accuracy) << at;
    }
}

TEST(CoffeePour, EditDistanceCountsInsertionsDeletionsAndSubstitutions) {
    struct Case {
        Strokes a, b;
        int want;
    };
    // Swapped neighbours cost 2, as there is no single step for a swap. Moving "left" from front
    // to back is one deletion and one insertion, cheaper than three substitutions. The last row
    // replaces a and c and adds e, which makes 3.
    const Case cases[] = {
        {{}, {}, 0},
        {{}, {"up", "down"}, 2},
        {{"up", "down", "left"}, {}, 3},
        {{"up", "down", "left"}, {"up", "down", "left"}, 0},
        {{"up", "down", "left"}, {"up", "left"}, 1},
        {{"up", "down"}, {"down", "up"}, 2},
        {{"left", "up", "down"}, {"up", "down", "left"}, 2},
        {{"up", "down", "left", "right", "left"}, {"up", "down", "left"}, 2},
        {{"a", "b", "c", "d"}, {"x", "b", "y", "d", "e"}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoffeeGame::edit_distance(c.a, c.b), c.want)
            << CoffeeGame::strokes_text(c.a) << " vs " << CoffeeGame::strokes_text(c.b);
        // Insertions and deletions cost the same, so exchanging the arguments must not change the
        // result.
        EXPECT_EQ(CoffeeGame::edit_distance(c.b, c.a), c.want) << "reversed";
    }
}

TEST(CoffeeStrokes, DirectionsFavourHorizontalOnTiesAndShowAsArrows) {
    struct Case {
        engine::Vec2 delta;
        const char* want;
    };
    // The larger component decides, and y grows downwards, so {1, 4} is "down". Equal sizes go to
    // the horizontal axis, and an x that is not above zero counts as "left", which is why {0, 0}
    // gives "left".
    const Case cases[] = {
        {{5, 0}, "right"}, {{-5, 2}, "left"}, {{3, 3}, "right"}, {{-3, 3}, "left"},
        {{0, 0}, "left"},  {{1, 4}, "down"},  {{1, -4}, "up"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoffeeGame::stroke_dir(c.delta), c.want) << c.delta.x << "," << c.delta.y;
    }
    EXPECT_EQ(CoffeeGame::strokes_text({"up", "down", "left", "right"}), "↑↓←→");
    // A word that is not one of the four directions is shown as a dot, so the text keeps one mark
    // per stroke.
    EXPECT_EQ(CoffeeGame::strokes_text({"up", "swirl"}), "↑·");
    EXPECT_EQ(CoffeeGame::strokes_text({}), "");
}

TEST(CoffeeRecipe, SplitsBeansFromExtrasInRecipeOrder) {
    const CoffeeSplit mocha =
        CoffeeGame::split({"cocoa", "fancy_coffee_beans", "milk", "coffee_beans"});
    EXPECT_EQ(mocha.beans, (Strokes{"fancy_coffee_beans", "coffee_beans"}));
    EXPECT_EQ(mocha.extras, (Strokes{"cocoa", "milk"}));

    // With no coffee beans in the recipe, every ingredient goes to the beans side and the extras
    // stay empty, so a tea still has something to work with in that step.
    const CoffeeSplit tea = CoffeeGame::split({"chamomile", "honey"});
    EXPECT_EQ(tea.beans, (Strokes{"chamomile", "honey"}));
    EXPECT_TRUE(tea.extras.empty());
    EXPECT_TRUE(CoffeeGame::split({}).beans.empty());

    EXPECT_TRUE(CoffeeGame::plays("espresso"));
    EXPECT_FALSE(CoffeeGame::plays("kettle"));
    EXPECT_FALSE(CoffeeGame::plays("cutting_board"));
}

// The mean keeps its sign and is not clamped: (1.0 + 0.3 - 0.5) / 3 is about 0.267, and a single
// -1.0 stays -1.0. An empty list gives 0 rather than a division by zero.
TEST(CoffeeScore, FinalAccuracyIsTheMeanOfTheScoredSteps) {
    EXPECT_DOUBLE_EQ(CoffeeGame::final_accuracy({}), 0.0);
    EXPECT_DOUBLE_EQ(CoffeeGame::final_accuracy({1.0, 0.3, -0.5}), 0.8 / 3.0);
    EXPECT_DOUBLE_EQ(CoffeeGame::final_accuracy({-1.0}), -1.0);
    EXPECT_DOUBLE_EQ(CoffeeGame::final_accuracy({1.0, 0.5}), 0.75);
}

}  // namespace
}  // namespace game::test
