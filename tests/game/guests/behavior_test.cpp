/*
 * Checks how guests choose orders and seats, and how the company around them changes their
 * patience and emotes. The roster in the fixture sets up the relations the tests rely on: fern
 * likes moss and dislikes thorn, moss likes fern, and thorn lists itself as disliked. Choices are
 * random, so the tests either raise one weight far above the rest or count many picks and allow a
 * margin. Recent orders are shared by the order tests and belong to the current day only.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/day/season_system.h"
#include "game/guests/behavior.h"

#include <map>

namespace game::test {
namespace {

class BehaviorTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        services().character_manager().load_roster(Record::parse(R"({"batches": [
            {"id": "first", "characters": [
                {"id": "fern", "trait": "Adventurous", "disliked_characters": ["thorn"],
                 "liked_characters": ["moss"]},
                {"id": "thorn", "trait": "Shy", "disliked_characters": ["thorn"]},
                {"id": "moss", "liked_items": ["honey"], "liked_characters": ["fern"],
                 "secret_menu_items": [{"id": "moss_tea"}]}
            ]}
        ]})"));
    }
    Behavior& behavior() { return services().behavior(); }
    CharacterManager& roster() { return services().character_manager(); }
    // Counts the picked ids over n draws. pick_order does not record its choice as a recent order,
    // so one draw does not influence the next.
    std::map<std::string, int> tally(const char* guest, const std::vector<Record>& pool, int n) {
        std::map<std::string, int> counts;
        for (int i = 0; i < n; ++i) ++counts[record_text(behavior().pick_order(guest, pool), "id")];
        return counts;
    }
};

using Ids = std::vector<std::string>;

// The empty id is skipped and repeats are kept, so latte, tea, latte, cocoa leaves the last three.
TEST_F(BehaviorTest, RecentOrdersKeepTheLastThreeOfTheDayPerGuest) {
    for (const char* id : {"latte", "tea", "latte", "", "cocoa"})
        behavior().note_ordered("fern", id);
    behavior().note_ordered("moss", "tea");
    EXPECT_EQ(behavior().recent_orders("fern"), (Ids{"tea", "latte", "cocoa"}));
    EXPECT_EQ(behavior().recent_orders("moss"), (Ids{"tea"}));

    state().day += 1;
    EXPECT_EQ(behavior().recent_orders("fern"), (Ids{"tea", "latte", "cocoa"}))
        << "only an order or a pick notices the new day";
    // The first order of a new day clears the lists of all guests, so moss loses its tea although
    // only fern ordered.
    behavior().note_ordered("fern", "scone");
    EXPECT_EQ(behavior().recent_orders("fern"), (Ids{"scone"}));
    EXPECT_TRUE(behavior().recent_orders("moss").empty());

    state().day += 1;
    // A pick alone also drops yesterday's list, and the picked latte is not added to it.
    behavior().pick_order("fern", {Record::parse(R"({"id": "latte"})")});
    EXPECT_TRUE(behavior().recent_orders("fern").empty());
}

TEST_F(BehaviorTest, AGuestThatWantsChangeStopsReorderingWhatItHadToday) {
    // Adventurous: variety 0.9, so with a steep repeat scale latte scores 0.
    behavior().weights.order_repeat = 10.0;
    behavior().weights.order_base_weight = 0.0;
    const std::vector<Record> pool = {Record::parse(R"({"id": "latte"})"),
                                      Record::parse(R"({"id": "tea"})")};
    behavior().note_ordered("fern", "latte");
    EXPECT_EQ(tally("fern", pool, 200), (std::map<std::string, int>{{"tea", 200}}));
    // Without an order today the repeat penalty does not apply to moss. An even split would give
    // about 100 lattes, so 60 leaves room for chance.
    EXPECT_GT(tally("moss", pool, 200)["latte"], 60) << "moss had nothing today";
}

// One weight at a time is raised to 1000, so the matching dish should win nearly every draw; fewer
// than 10 misses in 300 are allowed. First honey draws moss to the bun, then the unlocked secret
// draws it to moss_tea, and last the rain turns thorn away from the iced tea.
TEST_F(BehaviorTest, PickOrderReadsTheGuestsLikesSecretsAndTodaysWeather) {
    behavior().weights.order_base_weight = 0.0;
    behavior().weights.order_liked_ingredient = 1000.0;
    const std::vector<Record> pool = {Record::parse(R"({"id": "tea", "serving": "iced"})"),
                                      Record::parse(R"({"id": "bun", "ingredients": ["honey"]})")};
    EXPECT_LT(tally("moss", pool, 300)["tea"], 10);

    // Going back to the default weights keeps the previous part's 1000 from deciding this one.
    behavior().weights = BehaviorWeights{};
    behavior().weights.order_signature = 1000.0;
    services().relationship_system().load_data(Record::parse(R"({"moss": 100})"), Record::object(),
                                               Record::object(), Record::parse(R"(["moss_tea"])"));
    const std::vector<Record> secret_pool = {Record::parse(R"({"id": "tea"})"),
                                             Record::parse(R"({"id": "moss_tea"})")};
    EXPECT_LT(tally("moss", secret_pool, 300)["tea"], 10);
    EXPECT_GT(tally("fern", secret_pool, 300)["tea"], 100) << "another guest's secret";

    behavior().weights = BehaviorWeights{};
    behavior().weights.order_weather = 1000.0;
    services().season_system().current_weather = "rainy";
    EXPECT_LT(tally("thorn", pool, 300)["tea"], 10) << "iced tea on a rainy day";
    // An empty menu gives an empty record, not an error.
    EXPECT_TRUE(behavior().pick_order("thorn", {}).empty());
}

TEST_F(BehaviorTest, PickSeatTakesTheBestScoredSeatAndKeepsTheFirstOfATie) {
    // Without jitter the scores are exact, so a tie can be tested: the first of the equal seats
    // wins.
    behavior().weights.seat_jitter = 0.0;
    SeatPickContext context;
    const std::vector<engine::Vec2> seats = {{0, 0}, {500, 0}, {1000, 0}};
    EXPECT_EQ(behavior().pick_seat("moss", seats, context), 0u) << "all equal";
    // Neighbours are taken from the context, not from who is seated in the roster. Thorn sits on
    // seat 0 and moss 40 away from seat 2, which makes seat 2 the best for fern.
    context.seated = {{"thorn", {0, 0}}, {"moss", {1000, 40}}};
    EXPECT_EQ(behavior().pick_seat("fern", seats, context), 2u) << "near moss, away from thorn";
    EXPECT_EQ(behavior().pick_seat("fern", {}, context), std::nullopt);
}

// Jitter may decide between equal seats but must not overturn a real difference in score. With the
// decoration on seat 1, that seat wins all 400 picks.
TEST_F(BehaviorTest, SeatJitterOnlyBreaksNearTies) {
    SeatPickContext context;
    context.fav_decor = {{0, 0}};
    const std::vector<engine::Vec2> seats = {{190, 0}, {0, 0}, {195, 0}};
    std::map<size_t, int> counts;
    // Reading the optional directly is fine here because the seat list is not empty.
    for (int i = 0; i < 400; ++i) ++counts[*behavior().pick_seat("moss", seats, context)];
    EXPECT_EQ(counts[1], 400) << "3 points of decor beat 0.4 of jitter";

    context.fav_decor.clear();
    counts.clear();
    for (int i = 0; i < 3000; ++i) ++counts[*behavior().pick_seat("moss", seats, context)];
    // Without decoration the seats are equal and each expects 1000 of 3000 picks. The margin of
    // 100 is nearly four standard deviations of about 26, so chance rarely breaks it.
    for (size_t seat = 0; seat < 3; ++seat) EXPECT_NEAR(counts[seat], 1000, 100) << seat;
}

// Moss, whom fern likes, adds a step of 0.1, and thorn, whom it dislikes, takes one away: 1.1,
// then 1.0 with both, then 0.9 with thorn alone. With the step at 2.0 the sum would be 1 - 2 = -1,
// and the result is held at 0.2.
TEST_F(BehaviorTest, ComfortStretchesPatienceWithAFloor) {
    EXPECT_DOUBLE_EQ(behavior().patience_multiplier("fern"), 1.0) << "not present";
    roster().seat_character("fern");
    roster().seat_character("moss");
    EXPECT_DOUBLE_EQ(behavior().patience_multiplier("fern"), 1.1);
    roster().seat_character("thorn");
    EXPECT_DOUBLE_EQ(behavior().patience_multiplier("fern"), 1.0);
    roster().unseat_character("moss");
    EXPECT_DOUBLE_EQ(behavior().patience_multiplier("fern"), 0.9);
    behavior().weights.patience_comfort_step = 2.0;
    EXPECT_DOUBLE_EQ(behavior().patience_multiplier("fern"), 0.2);
}

// The new comfort comes first and the old one second. A rise shows the happy emote and no change
// shows nothing; a fall shows discomfort only while someone the guest dislikes is seated.
TEST_F(BehaviorTest, AComfortChangeShowsAHeartOnlyWhenItRoseOrADislikedGuestIsNear) {
    roster().seat_character("fern");
    roster().seat_character("moss");
    EXPECT_EQ(behavior().comfort_emote("fern", 1.0, 0.0), EMOTE_HAPPY);
    EXPECT_EQ(behavior().comfort_emote("fern", -1.0, 0.0), "");
    EXPECT_EQ(behavior().comfort_emote("fern", 0.5, 0.5), "");

    roster().seat_character("thorn");
    EXPECT_EQ(behavior().comfort_emote("fern", -1.0, 0.0), EMOTE_DISCOMFORT);
    EXPECT_EQ(behavior().comfort_emote("moss", -1.0, 0.0), "") << "moss minds nobody";
    // Thorn's own id is in its disliked list and thorn is seated, so the search for disliked
    // company has to leave out the guest itself.
    EXPECT_EQ(behavior().comfort_emote("thorn", -1.0, 0.0), "") << "a guest never minds itself";
}

// Here only the sign of the present comfort counts, with no earlier value and no look at the
// company: moss dislikes nobody and still shows discomfort at -0.4.
TEST_F(BehaviorTest, ASeatedGuestShowsItsComfortBySign) {
    EXPECT_EQ(behavior().comfort_emote_seated("moss", 0.4), EMOTE_HAPPY);
    EXPECT_EQ(behavior().comfort_emote_seated("moss", -0.4), EMOTE_DISCOMFORT);
    EXPECT_EQ(behavior().comfort_emote_seated("moss", 0.0), "");
    // Both emotes are fixed byte for byte, so a change of either text fails here.
    EXPECT_EQ(std::string(EMOTE_HAPPY), "\xE2\x9D\xA4\xEF\xB8\x8F");
    EXPECT_EQ(std::string(EMOTE_DISCOMFORT), "\xF0\x9F\x92\x94");
}

}  // namespace
}  // namespace game::test
