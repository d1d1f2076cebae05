/*
 * Steps the stage by hand at 240 frames a second and notes when its signals fire. Ingredients land
 * first, then the gauge phase begins, and cooking runs only once cook() is called.
 */
#include "game/ui/plain_station_stage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

constexpr double FRAME = 1.0 / 240.0;

// The stand-in keeps the stage's schedule: landings at 0.38 i + 0.602 s, the last flight
// over at (n - 1) 0.38 + 0.7 s, the cooking 2.4 s long.
TEST(PlainStationStage, KeepsTheStagesTimingsAndSignals) {
    PlainStationStage stage;
    stage.configure("wok", {}, true);
    EXPECT_EQ(stage.station(), "pot");
    EXPECT_EQ(stage.cook_sound(), "cook_bubble");
    std::vector<double> landed;
    double done_at = -1.0;
    int done = 0;
    double clock = 0.0;
    // The clock moves before process() runs, so a handler reads the end of the current step. A
    // signal can thus come up to a frame late, which the tolerance of 1.5 frames covers.
    stage.ingredient_landed.connect([&](int) { landed.push_back(clock); });
    stage.ingredients_done.connect([&] {
        done_at = clock;
        ++done;
    });
    stage.add_ingredients(std::vector<engine::TextureRegion>(3));
    while (clock < 3.0) {
        clock += FRAME;
        stage.process(FRAME);
    }
    ASSERT_EQ(landed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(landed[i], 0.38 * i + 0.602, FRAME * 1.5);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(done_at, 2 * 0.38 + 0.7, FRAME * 1.5);
    EXPECT_EQ(stage.phase(), PlainStationStage::Phase::TIMING);

    int cooked = 0;
    stage.cook_finished.connect([&] { ++cooked; });
    stage.cook("BLUB BLUB!", "PERFECT!");
    // This runs 574 frames, about 2.392 s and just short of 2.4; four more reach about 2.408.
    for (double t = 0.0; t < 2.39; t += FRAME) stage.process(FRAME);
    EXPECT_EQ(cooked, 0);
    for (int i = 0; i < 4; ++i) stage.process(FRAME);
    EXPECT_EQ(cooked, 1);
}

TEST(PlainStationStage, AnEmptyListIsDoneAtOnceAndLeavesTheGaugeToRun) {
    PlainStationStage stage;
    int done = 0;
    // Connected first, because the signal fires inside add_ingredients() itself.
    stage.ingredients_done.connect([&] { ++done; });
    stage.add_ingredients({});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stage.phase(), PlainStationStage::Phase::TIMING);
    for (int i = 0; i < 600; ++i) stage.process(FRAME);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace game::test
