/*
 * Checks how a guest's order is chosen from a pool of menu items. OrderPicker takes tunable
 * weights and the facts about the guest and the day. Its score starts at 1 and adds a term for
 * each fact that fits the item. pick first tries a request that settles the item outright, and
 * otherwise draws at random in proportion to the scores. The tests therefore check exact scores
 * one term at a time, then count many draws to check the shares.
 */
#include "game/guests/order_picker.h"

#include <gtest/gtest.h>

#include <map>

namespace game::test {
namespace {

Record item(const char* json) {
    return Record::parse(json);
}

// Tests edit weights and facts between calls. Each helper builds its picker afresh, so the edits
// take effect on the next call.
struct OrderPickerTest : ::testing::Test {
    double score(const Record& it) const { return OrderPicker(weights, facts).score(it); }
    // How often each id comes out of `draws` picks.
    std::map<std::string, int> tally(const std::vector<Record>& pool, int draws) {
        const OrderPicker picker(weights, facts);
        std::map<std::string, int> counts;
        // The generator moves on with each pick and is shared by later tallies in the same test,
        // so reordering tallies changes the exact counts.
        for (int i = 0; i < draws; ++i) ++counts[record_text(picker.pick(pool, rng), "id")];
        return counts;
    }

    BehaviorWeights weights;
    OrderFacts facts;
    // The fixed seed makes the counts repeatable from run to run. Each test has its own fixture
    // and starts from the same seed.
    engine::Rng rng{7};
};

TEST_F(OrderPickerTest, ScoreAddsEachTermThatApplies) {
    const Record iced_latte =
        item(R"({"id": "iced_latte", "ingredients": ["milk"], "serving": "iced"})");
    const Record hot_tea = item(R"({"id": "tea", "ingredients": ["leaves"], "serving": "hot"})");
    const Record plain = item(R"({"id": "scone"})");  // no serving counts as hot
    struct Case {
        const char* what;
        std::string weather;
        AiProfile profile;
        // A reference, so the records above must outlive the case list.
        const Record& it;
        double expected;
    };
    const AiProfile plain_profile;
    const AiProfile chaotic = AiProfile::for_guest(item(R"({"trait": "Chaotic"})"));
    // A fitting drink gains 1: hot in rain or storm, iced in sun. For the weather-sensitive guest
    // that gain is 3.5, which makes 4.5 with the base of 1.
    const std::vector<Case> cases = {
        {"rainy iced", "rainy", plain_profile, iced_latte, 1.0},
        {"rainy hot", "rainy", plain_profile, hot_tea, 2.0},
        {"stormy unserved", "stormy", plain_profile, plain, 2.0},
        {"rainy hot, weather-sensitive", "rainy", chaotic, hot_tea, 4.5},
        {"sunny iced", "sunny", plain_profile, iced_latte, 2.0},
        {"sunny hot", "sunny", plain_profile, hot_tea, 1.0},
    };
    for (const Case& c : cases) {
        facts.weather = c.weather;
        facts.profile = c.profile;
        EXPECT_DOUBLE_EQ(score(c.it), c.expected) << c.what;
    }

    // Clears the last weather and profile, so the sums below start again from the base of 1.
    facts = OrderFacts{};
    // Milk adds 2 to the latte. Honey is not in it and adds nothing.
    facts.liked_items = {"milk", "honey"};
    EXPECT_DOUBLE_EQ(score(iced_latte), 3.0) << "liked ingredient";
    EXPECT_DOUBLE_EQ(score(plain), 1.0) << "no ingredients, no liked term";
    facts.seasonal_item_ids = {"tea"};
    // The seasonal term adds 3, and a seasonal seeker counts it as 6, so the score rises from 4 to
    // 7.
    EXPECT_DOUBLE_EQ(score(hot_tea), 4.0);
    facts.profile.seasonal_seeker = true;
    EXPECT_DOUBLE_EQ(score(hot_tea), 7.0);
}

TEST_F(OrderPickerTest, TheSignatureTermGrowsWithTheRelationshipUpToFull) {
    const Record cocoa = item(R"({"id": "acorn_cocoa"})");
    facts.signature_items = {"acorn_cocoa"};
    // The term is 3 * points / 100 and stops growing at 100: 50 points give 1 + 1.5 = 2.5, while
    // 250 give the same 4 as 100.
    const std::vector<std::pair<double, double>> cases = {
        {0, 1.0}, {50, 2.5}, {100, 4.0}, {250, 4.0}};
    for (const auto& [points, expected] : cases) {
        facts.relationship_points = points;
        EXPECT_DOUBLE_EQ(score(cocoa), expected) << points << " points";
    }
    facts.signature_items.clear();
    EXPECT_DOUBLE_EQ(score(cocoa), 1.0) << "locked or another guest's item";
}

TEST_F(OrderPickerTest, TodaysRepeatLeansOnTheGuestsVariety) {
    const Record latte = item(R"({"id": "latte"})");
    facts.recent_orders = {"latte"};
    facts.profile = AiProfile::for_guest(item(R"({"trait": "Patient"})"));
    // The repeat term can go either way: it adds 0.6 for a patient guest and takes 0.6 from an
    // adventurous one.
    EXPECT_NEAR(score(latte), 1.6, 1e-9);
    facts.profile = AiProfile::for_guest(item(R"({"trait": "Adventurous"})"));
    EXPECT_NEAR(score(latte), 0.4, 1e-9);
    facts.recent_orders = {"tea"};
    EXPECT_DOUBLE_EQ(score(latte), 1.0);
    // A score never goes below 0.
    facts.recent_orders = {"latte"};
    // The larger weight pushes the adventurous guest's penalty well past the base of 1.
    weights.order_repeat = 10.0;
    EXPECT_DOUBLE_EQ(score(latte), 0.0);
}

TEST_F(OrderPickerTest, AnIngredientRequestWeighsItemsHoldingOne) {
    facts.request = item(R"({"type": "serve_ingredient", "ingredients": ["honey"]})");
    // Holding one requested ingredient adds 8 to the base of 1. Toast holds none of them and water
    // lists no ingredients, so both stay at 1.
    EXPECT_DOUBLE_EQ(score(item(R"({"id": "bun", "ingredients": ["flour", "honey"]})")), 9.0);
    EXPECT_DOUBLE_EQ(score(item(R"({"id": "toast", "ingredients": ["bread"]})")), 1.0);
    EXPECT_DOUBLE_EQ(score(item(R"({"id": "water"})")), 1.0);
    // The same ingredient list under another request type is ignored.
    facts.request = item(R"({"type": "serve_any", "ingredients": ["honey"]})");
    EXPECT_DOUBLE_EQ(score(item(R"({"id": "bun", "ingredients": ["honey"]})")), 1.0);
}

TEST_F(OrderPickerTest, RequestsThatNameAnItemSettleTheChoice) {
    const std::vector<Record> pool = {item(R"({"id": "latte"})"), item(R"({"id": "hot_cocoa"})"),
                                      item(R"({"id": "pumpkin_pie"})"), item(R"({"id": "cider"})"),
                                      item(R"({"id": "acorn_cocoa"})")};
    facts.seasonal_item_ids = {"cider", "pumpkin_pie"};
    facts.newest_secret_item = "acorn_cocoa";
    struct Case {
        const char* request;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {R"({"type": "serve_item", "item_id": "hot_cocoa"})", "hot_cocoa"},
        {R"({"type": "serve_item_perfect", "item_id": "latte"})", "latte"},
        {R"({"type": "serve_item_on_weather", "item_id": "cider"})", "cider"},
        {R"({"type": "serve_item_on_season", "item_id": "hot_cocoa"})", "hot_cocoa"},
        // The first seasonal item in pool order, not in the season's list order.
        {R"({"type": "serve_seasonal"})", "pumpkin_pie"},
        {R"({"type": "serve_new"})", "acorn_cocoa"},
    };
    for (const Case& c : cases) {
        facts.request = item(c.request);
        const auto counts = tally(pool, 50);
        // Comparing the complete map proves that all 50 picks agree, so no random draw took part.
        EXPECT_EQ(counts, (std::map<std::string, int>{{c.expected, 50}})) << c.request;
    }
}

TEST_F(OrderPickerTest, ARequestForAnItemOutsideThePoolFallsThroughToTheDraw) {
    const std::vector<Record> pool = {item(R"({"id": "latte"})"), item(R"({"id": "tea"})")};
    // These fail to settle for different reasons: an item not in the pool, no seasonal items set,
    // no newest secret item set, and a request without an item id.
    const std::vector<const char*> requests = {
        R"({"type": "serve_item", "item_id": "hot_cocoa"})", R"({"type": "serve_seasonal"})",
        R"({"type": "serve_new"})", R"({"type": "serve_item"})"};
    for (const char* request : requests) {
        facts.request = item(request);
        const auto counts = tally(pool, 400);
        // Equal scores should give about 200 each. The spread is about 10, so 150 leaves wide room
        // for chance while still catching a lopsided draw.
        EXPECT_GT(counts.at("latte"), 150) << request;
        EXPECT_GT(counts.at("tea"), 150) << request;
    }
}

TEST_F(OrderPickerTest, TheDrawFollowsTheWeightsAndNeverRulesAnItemOut) {
    facts.liked_items = {"milk"};
    facts.recent_orders = {"stale"};
    facts.profile.variety = 1.0;
    weights.order_repeat = 4.0;  // stale scores 1 - 2 = -1, so it weighs 0.15
    const std::vector<Record> pool = {item(R"({"id": "plain"})"),
                                      item(R"({"id": "milky", "ingredients": ["milk"]})"),
                                      item(R"({"id": "stale"})")};
    const int draws = 20000;
    const auto counts = tally(pool, draws);
    // Stale keeps a small weight despite its negative sum, so it should come up in about 0.15 /
    // 4.15 = 3.6% of the draws, some 720 times.
    const double sum = 1.0 + 3.0 + 0.15;
    EXPECT_NEAR(counts.at("plain") / double(draws), 1.0 / sum, 0.015);
    EXPECT_NEAR(counts.at("milky") / double(draws), 3.0 / sum, 0.015);
    EXPECT_NEAR(counts.at("stale") / double(draws), 0.15 / sum, 0.006);
}

TEST_F(OrderPickerTest, AnEmptyPoolGivesAnEmptyRecord) {
    // The request is set on purpose: looking for a seasonal item in an empty pool must also end in
    // an empty record.
    facts.request = item(R"({"type": "serve_seasonal"})");
    const Record picked = OrderPicker(weights, facts).pick({}, rng);
    EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace game::test
