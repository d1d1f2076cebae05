/*
 * Checks the score a guest gives to a single seat position. Three kinds of term are added up:
 * nearby liked or disliked guests, the nearest favourite decor, and the guest's seat preference.
 * Each test fills the context with positions and compares the sum for one point, so the distances
 * and expected values can be worked out by hand.
 */
#include "game/guests/seat_scorer.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

struct SeatScorerTest : ::testing::Test {
    double score(engine::Vec2 p) const { return SeatScorer(weights, guest, context).score(p); }

    BehaviorWeights weights;
    SeatGuest guest{"", {"clover"}, {"bram"}};
    SeatPickContext context;
};

TEST_F(SeatScorerTest, NeighboursCountByClosenessWithinTheirReach) {
    // The effect fades in a straight line to nothing at 140 units: -4 * (1 - 70 / 140) = -2.
    // Beyond that it stays at 0 and does not change sign.
    const std::vector<std::pair<float, double>> disliked = {
        {0.0f, -4.0}, {70.0f, -2.0}, {140.0f, 0.0}, {200.0f, 0.0}};
    for (const auto& [distance, expected] : disliked) {
        context.seated = {{"bram", {distance, 0.0f}}};
        EXPECT_NEAR(score({0, 0}), expected, 1e-9) << "bram at " << distance;
    }
    context.seated = {{"clover", {0.0f, 35.0f}}, {"bram", {0.0f, -70.0f}}, {"nim", {0, 0}}};
    EXPECT_NEAR(score({0, 0}), 3.0 * 0.75 - 2.0, 1e-9) << "nim neither helps nor hurts";
}

TEST_F(SeatScorerTest, OnlyTheNearestFavouriteDecorCounts) {
    // The nearest piece is neither first nor last in the list. At 50 of 200 units it gives 3 * (1
    // - 0.25) = 2.25, and the others add nothing.
    context.fav_decor = {{300.0f, 0.0f}, {0.0f, 50.0f}, {0.0f, 100.0f}};
    EXPECT_NEAR(score({0, 0}), 3.0 * 0.75, 1e-9);
    context.fav_decor = {{200.0f, 0.0f}};
    EXPECT_DOUBLE_EQ(score({0, 0}), 0.0);
}

TEST_F(SeatScorerTest, ThePreferenceTermReadsTheEntranceAndTheCrowd) {
    context.entrance = engine::Vec2{0.0f, 0.0f};
    const engine::Vec2 seat{100.0f, 0.0f};  // from_entrance 0.5
    struct Case {
        const char* pref;
        bool crowded;
        double expected;
    };
    // Crowded: a stranger 50 units away, so crowd is 0.25.
    const std::vector<Case> cases = {
        {"social", false, 0.0},
        {"social", true, 2.0 * 0.75},
        {"quiet_corner", false, 1.5},
        {"quiet_corner", true, 2.0 * 0.75 * 0.5},
        {"window", false, 1.0},
        {"central", true, 1.0},
        {"", false, 0.0},
        {"rooftop", false, 0.0},
    };
    for (const Case& c : cases) {
        guest = SeatGuest{c.pref, {}, {}};
        context.seated.clear();
        if (c.crowded) context.seated = {{"nim", {150.0f, 0.0f}}};
        EXPECT_NEAR(score(seat), c.expected, 1e-6) << c.pref << (c.crowded ? " crowded" : "");
    }
    guest = SeatGuest{"quiet_corner", {}, {}};
    context.entrance.reset();
    EXPECT_DOUBLE_EQ(score(seat), 0.0) << "no entrance, no preference term";
}

TEST_F(SeatScorerTest, AQuietGuestGetsAtLeastOneFromAnEmptyRoom) {
    guest = SeatGuest{"quiet_corner", {}, {}};
    context.entrance = engine::Vec2{0.0f, 0.0f};
    // At the entrance one measure is 0 and the other 1, so twice their mean is 1.
    EXPECT_GE(score({0.0f, 0.0f}), 1.0);
    EXPECT_DOUBLE_EQ(score({900.0f, 0.0f}), 2.0) << "both measures are capped at 1";
}

TEST_F(SeatScorerTest, AZeroReachSwitchesItsTermsOffInsteadOfDividingByIt) {
    weights.seat_near_radius = 0.0;
    weights.seat_decor_radius = 0.0;
    guest.seat_pref = "social";
    context.seated = {{"bram", {0, 0}}};
    context.fav_decor = {{0, 0}};
    context.entrance = engine::Vec2{0.0f, 0.0f};
    // Distances are zero as well, so a division would give 0 / 0, and that result fails this
    // comparison.
    EXPECT_DOUBLE_EQ(score({0, 0}), 0.0);
}

}  // namespace
}  // namespace game::test
