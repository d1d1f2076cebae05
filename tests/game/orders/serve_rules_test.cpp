/*
 * Checks the serve rules as plain functions, with no services or game state behind them.
 * serve_stars turns accuracy and milk into stars, serve_reward turns stars and the facts around
 * them into points, gold and tip, and ServePayload carries a serve to and from a record. The
 * tables fix the order of the rules and the cut to whole numbers.
 */
#include "game/orders/serve_payload.h"
#include "game/orders/serve_reward.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::test {
namespace {

TEST(ServeStars, FollowTheOneStarRuleInItsOrder) {
    struct Case {
        double accuracy;
        bool milk;
        double perfect;
        int stars;
    };
    // The first rule that fits decides: a broken accuracy or one of -1 or less is a miss, any
    // other negative gives 1 star whatever the milk, wrong milk gives 1, and then the perfect
    // accuracy parts 3 from 2. The broken values need their own check, since NaN fails every
    // comparison and would fall through to 2 stars, and infinity would pass as perfect.
    const Case cases[] = {
        {-1.0, true, 0.85, 0},
        {-1.5, true, 0.85, 0},
        {-0.5, true, 0.85, 1},
        {-0.5, false, 0.85, 1},
        {-0.01, true, 0.5, 1},
        {0.0, true, 0.85, 2},
        {0.0, false, 0.85, 1},
        {0.84, true, 0.85, 2},
        {0.84, true, 0.84, 3},
        {0.85, true, 0.85, 3},
        {1.0, false, 0.85, 1},
        {0.5, true, 0.5, 3},
        {0.49, true, 0.5, 2},
        // Broken accuracies are a miss, whatever path brought them.
        {std::numeric_limits<double>::quiet_NaN(), true, 0.85, 0},
        {std::numeric_limits<double>::infinity(), true, 0.85, 0},
        {-std::numeric_limits<double>::infinity(), true, 0.85, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serve_stars(c.accuracy, c.milk, c.perfect), c.stars)
            << "accuracy " << c.accuracy << " milk " << c.milk << " perfect " << c.perfect;
    }
}

TEST(ServeReward, PointsGoldAndTipMatchTheWorkedServes) {
    struct Case {
        const char* name;
        ServeFacts facts;
        ServeReward want;
    };
    // Facts left out keep their defaults, among them a price of 10. Magic sets the points to 20
    // even at 0 stars but leaves the gold to the stars. Comfort 2 at 100 points gives 5 × 1.2 = 6
    // points and 10 × 1.2 × 1.5 = 18 gold, 8 of it tip. Amounts are cut, not rounded: 20 × 1.5 ×
    // 1.03 = 30.9 pays 30.
    const Case cases[] = {
        {"3 stars liked", {.stars = 3, .liked = true}, {13, 15, 5}},
        {"3 stars", {.stars = 3}, {8, 15, 5}},
        {"2 stars", {.stars = 2}, {5, 10, 0}},
        {"1 star", {.stars = 1}, {2, 5, 0}},
        {"0 stars liked and magic", {.stars = 0, .liked = true, .magic = true}, {20, 0, 0}},
        {"2 stars magic", {.stars = 2, .magic = true}, {20, 10, 0}},
        {"comfort 2 at 100 points", {.stars = 2, .comfort = 2.0, .points_before = 100}, {6, 18, 8}},
        {"1 star at comfort -2", {.stars = 1, .comfort = -2.0}, {1, 4, 0}},
        {"3 stars at comfort -1", {.stars = 3, .comfort = -1.0}, {7, 13, 3}},
        {"half relationship", {.stars = 2, .points_before = 50}, {5, 12, 2}},
        {"priced item", {.stars = 3, .base_price = 24}, {8, 36, 12}},
        {"free item", {.stars = 3, .base_price = 0}, {8, 0, 0}},
        {"fractional comfort", {.stars = 3, .comfort = 0.3, .base_price = 20}, {8, 30, 10}},
    };
    for (const Case& c : cases) {
        const ServeReward got = serve_reward(c.facts, ServeModifiers{});
        EXPECT_EQ(got.points, c.want.points) << c.name;
        EXPECT_EQ(got.gold, c.want.gold) << c.name;
        EXPECT_EQ(got.tip, c.want.tip) << c.name;
    }
}

TEST(ServeReward, TunableModifiersScaleOnlyTheirOwnAmount) {
    const ServeFacts facts{.stars = 2, .comfort = 1.0, .points_before = 100};
    const ServeReward plain = serve_reward(facts, ServeModifiers{});
    EXPECT_EQ(plain.points, 5);  // int(5 × 1.1)
    EXPECT_EQ(plain.gold, 16);   // int(10 × 1.1 × 1.5)

    // In order, the values are the points share per comfort, the gold share per comfort and the
    // price raise at 100 points. The 0.0 takes comfort out of the gold without touching the
    // points.
    const ServeReward generous = serve_reward(facts, ServeModifiers{0.5, 0.0, 1.0});
    EXPECT_EQ(generous.points, 7);  // int(5 × 1.5)
    EXPECT_EQ(generous.gold, 20);   // int(10 × 1.0 × 2.0)
    EXPECT_EQ(generous.tip, 10);
}

TEST(ServeReward, LikedWhenAnIngredientOrThePouredMilkIsLiked) {
    const std::vector<std::string> likes = {"oat_milk", "honey"};
    // One match is enough, from the ingredients or the poured milk. Ids must match whole: "milk"
    // does not count as the liked "oat_milk".
    EXPECT_TRUE(is_liked_serve({"tea", "honey"}, "", likes));
    EXPECT_TRUE(is_liked_serve({"coffee_beans"}, "oat_milk", likes));
    EXPECT_FALSE(is_liked_serve({"coffee_beans", "milk"}, "milk", likes));
    EXPECT_FALSE(is_liked_serve({"honey"}, "oat_milk", {}));
    EXPECT_FALSE(is_liked_serve({}, "", {""}));
}

TEST(ServePayloadRecord, RoundTripsAndReadsMissingKeysAsTheServeDefaults) {
    // Values differ from what a missing key reads as, so a key lost on the way out or back would
    // break the equality.
    const ServePayload made{"mochi", "latte", -0.5, false, true, true, true, "oat_milk"};
    EXPECT_EQ(ServePayload::from_json(made.to_json()), made);

    // A value of the wrong type counts as missing: "no" does not become false, and null does not
    // become 0.
    const ServePayload partial = ServePayload::from_json(
        Record{{"item_id", "toast"}, {"correct_milk", "no"}, {"accuracy", nullptr}});
    EXPECT_EQ(partial.item_id, "toast");
    EXPECT_DOUBLE_EQ(partial.accuracy, 0.5);
    EXPECT_TRUE(partial.correct_milk);
    EXPECT_FALSE(partial.magic || partial.by_hand || partial.recipe_used);
    EXPECT_EQ(ServePayload::from_json(Record::array()), ServePayload{});
}

}  // namespace
}  // namespace game::test
