/*
 * Drives an OrderSystem through its services and checks what it announces, what it pays and what
 * it leaves behind. An order runs from begin_order through prepare to take_prepared, and the taken
 * payload can go to serve_order; many reward tests skip those steps and hand in a payload
 * directly, or ask settle for the amounts alone. The fixture puts in a small catalogue and roster,
 * sets the gold to 0 and records each order_served with the gold, points and tip of that moment,
 * so the tests can tell that payment comes before the announcement. The sweet spot test at the end
 * is a static calculation and needs no services.
 */
#include "tests/game/boot/services_fixture.h"

#include "engine/core/log.h"
#include "game/orders/order_system.h"
#include "game/progress/storybook_system.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace game::test {
namespace {

Record serve_catalogue() {
    return Record::parse(R"({
        "ingredients": [{"id": "coffee_beans"}, {"id": "milk"}, {"id": "oat_milk"},
                        {"id": "honey"}, {"id": "bread"}],
        "drinks": [
            {"id": "latte", "ingredients": ["coffee_beans", "milk"], "base_price": 10},
            {"id": "honey_latte", "ingredients": ["coffee_beans", "honey"], "base_price": 10},
            {"id": "flat_white", "ingredients": ["coffee_beans"], "base_price": 18.9}
        ],
        "food": [{"id": "toast", "ingredients": ["bread"]}],
        "upgrades": [
            {"id": "steady_hand", "effect": "perfect_zone", "perfect_bonus": 0.01},
            {"id": "calm_pour", "effect": "perfect_zone", "perfect_bonus": 0.2},
            {"id": "zen_pour", "effect": "perfect_zone", "perfect_bonus": 0.3}
        ]
    })");
}

// Any serve completes the request of milestone 10, which the serve's own points then
// cross, so each serve's points show in full.
Record serve_roster() {
    // Only mochi lists likes: honey and oat_milk make a serve liked, and clover's company gives
    // comfort. clover lists none, so its serves show the plain amounts.
    Record roster = Record::parse(R"({"batches": [{"id": "first", "characters": [
        {"id": "mochi", "liked_items": ["honey", "oat_milk"], "liked_characters": ["clover"]},
        {"id": "clover"},
        {"id": "pip_dot"}
    ]}]})");
    for (Record& guest : roster["batches"][0]["characters"])
        guest["milestones"] =
            Record::parse(R"([{"threshold": 10, "request_condition": {"type": "serve_any"}}])");
    return roster;
}

// Every effect a serve has, as its listeners see it when order_served arrives.
GuestOrder order_of(const char* item_id) {
    GuestOrder order;
    order.item_id = item_id;
    return order;
}

// A snapshot of one serve. The -1 in stars lies outside the 0 to 3 a serve can give, so an entry
// that was never filled in cannot pass for a miss.
struct ServeSeen {
    std::string guest;
    int stars = -1;
    std::int64_t gold = 0;
    int points = 0;
    int tip = 0;
};

class OrderSystemTest : public ServicesTest {
  protected:
    // Also called by hand between table cases, so it has to start everything afresh. The base
    // SetUp goes first because the gold, catalogue, roster and listener below are set on its
    // services; a listener surviving from the round before would record each serve twice.
    void SetUp() override {
        ServicesTest::SetUp();
        seen_.clear();
        state().gold = 0;  // amounts below are what serves paid
        use_catalogue(serve_catalogue());
        services().character_manager().load_roster(serve_roster());
        // The amounts are read inside the listener rather than after serve_order returns. A serve
        // that announced first and paid afterwards would be recorded with the old totals and fail.
        orders().order_served.connect([this](const std::string& id, int stars) {
            seen_.push_back({id, stars, state().gold,
                             services().relationship_system().get_points(id), orders().last_tip});
        });
    }

    OrderSystem& orders() { return services().order_system(); }
    int points(const char* id) { return services().relationship_system().get_points(id); }
    const StorybookEntry& storybook(const char* id) {
        return services().storybook_system().get_entry(id);
    }

    // Sets the totals directly, since serving a guest up to them would also pay gold and add
    // entries to seen_.
    void set_points(const Record& points) {
        services().relationship_system().load_data(points, Record::object());
    }

    // The milk flag fills correct_milk, whether the serve had the right milk. Which milk was
    // poured is the separate milk field, which stays at its default unless a test sets it.
    ServePayload payload(const char* item, double accuracy, bool milk = true) {
        ServePayload p;
        p.item_id = item;
        p.accuracy = accuracy;
        p.correct_milk = milk;
        return p;
    }

    std::vector<ServeSeen> seen_;
};

TEST_F(OrderSystemTest, AnOrderIsPlacedPreparedTakenAndCleared) {
    std::vector<std::string> events;
    orders().order_placed.connect([&](const std::string& id, const GuestOrder& order) {
        events.push_back("placed " + id + " " + order.item_id);
    });
    orders().order_prepared.connect([&](const std::string& id, const std::string& item) {
        events.push_back("prepared " + id + " " + item);
    });
    orders().order_abandoned.connect([&](const std::string& id, const GuestOrder& order) {
        events.push_back("abandoned " + id + " " + order.item_id);
    });

    // clover's order gets no ending of its own when mochi's replaces it: the event list at the end
    // has no abandoned entry for clover.
    orders().begin_order("clover", order_of("toast"));
    orders().begin_order("mochi", order_of("latte"));  // replaces clover's
    EXPECT_EQ(orders().get_current_character_id(), "mochi");
    orders().prepare("latte", 0.9, true, true, true, true, "oat_milk");

    // Taking hands the payload over, so the second take finds nothing. prepare is given no guest,
    // so the character_id in the payload comes from the active order.
    const std::optional<ServePayload> taken = orders().take_prepared();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->character_id, "mochi");
    EXPECT_EQ(taken->item_id, "latte");
    EXPECT_DOUBLE_EQ(taken->accuracy, 0.9);
    EXPECT_TRUE(taken->magic);
    EXPECT_TRUE(taken->by_hand);
    EXPECT_TRUE(taken->recipe_used);
    EXPECT_EQ(taken->milk, "oat_milk");
    EXPECT_FALSE(orders().take_prepared().has_value());
    EXPECT_EQ(orders().get_current_character_id(), "mochi");  // the order outlives the take

    // Abandoning is still announced after the take, because the order stays active until something
    // ends it.
    orders().abandon_order();
    EXPECT_EQ(orders().get_current_character_id(), "");
    orders().abandon_order();  // nothing active: silent
    EXPECT_EQ(events, (std::vector<std::string>{"placed clover toast", "placed mochi latte",
                                                "prepared mochi latte", "abandoned mochi latte"}));
}

TEST_F(OrderSystemTest, TheWholeOrderTravelsWithItsSignalsAndStaysCurrent) {
    GuestOrder order = order_of("latte");
    order.requires_milk = true;
    order.required_milk = "oat_milk";
    order.golden = true;
    order.brew_lo = 42.0;
    // Kept as copies, so an entry still holds the order as it was announced after give_up_order
    // has reset the current one. Two equal entries mean the ending signal carried the full order
    // and not the cleared one.
    std::vector<GuestOrder> heard;
    orders().order_placed.connect(
        [&](const std::string&, const GuestOrder& o) { heard.push_back(o); });
    orders().order_given_up.connect(
        [&](const std::string&, const GuestOrder& o) { heard.push_back(o); });
    orders().begin_order("mochi", order);
    EXPECT_EQ(orders().current_order(), order);
    orders().give_up_order();
    EXPECT_EQ(orders().current_order(), GuestOrder{});
    EXPECT_EQ(heard, (std::vector<GuestOrder>{order, order}));
}

TEST_F(OrderSystemTest, EndingAnOrderAnnouncesOnlyWhileOneIsActive) {
    std::vector<std::string> events;
    orders().order_given_up.connect(
        [&](const std::string& id, const GuestOrder&) { events.push_back("given_up " + id); });
    orders().order_failed.connect([&](const std::string& id) { events.push_back("failed " + id); });

    orders().give_up_order();
    orders().cancel_order();
    EXPECT_TRUE(events.empty());

    orders().begin_order("mochi", order_of("latte"));
    // A prepared item has to go when its order ends. If it stayed, clover's order could be served
    // with the latte made for mochi.
    orders().prepare("latte", 1.0, true, false);
    orders().give_up_order();
    EXPECT_FALSE(orders().has_prepared());
    orders().begin_order("clover", order_of("toast"));
    orders().prepare("toast", 1.0, true, false);
    // Cancelling clears the order and its item just as giving up does, but it is announced through
    // order_failed, which carries the guest id and no order.
    orders().cancel_order();
    EXPECT_EQ(orders().get_current_character_id(), "");
    EXPECT_FALSE(orders().take_prepared().has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"given_up mochi", "failed clover"}));
}

TEST_F(OrderSystemTest, MisuseIsLoggedAndChangesNothing) {
    // The capture must exist before the first misuse, as the messages are part of what is checked.
    // A refused call logs its reason and then sends no signal, keeps no item and pays nothing.
    engine::LogCapture log;
    bool prepared = false;
    orders().order_prepared.connect(
        [&](const std::string&, const std::string&) { prepared = true; });
    orders().prepare("latte", 1.0, true, false);
    EXPECT_FALSE(prepared);
    EXPECT_FALSE(orders().has_prepared());
    EXPECT_TRUE(log.contains("OrderSystem.prepare: no active order"));

    bool placed = false;
    orders().order_placed.connect([&](const std::string&, const GuestOrder&) { placed = true; });
    orders().begin_order("", order_of("latte"));
    EXPECT_FALSE(placed);
    EXPECT_TRUE(log.contains("OrderSystem.begin_order: no character_id"));

    orders().serve_order("", payload("latte", 1.0));
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(state().gold, 0);
    EXPECT_TRUE(log.contains("OrderSystem.serve_order: no character_id"));
}

TEST_F(OrderSystemTest, ServesPayStarsPointsGoldAndTipBeforeTheyAreAnnounced) {
    struct Case {
        const char* name;
        const char* guest;
        ServePayload payload;
        ServeSeen want;  // gold and points as totals after the serve
    };
    ServePayload liked_milk = payload("latte", 1.0);
    liked_milk.milk = "oat_milk";
    // Serves of 3, 2, 1 and 0 stars give 8, 5, 2 and 0 points and pay 1.5, 1, 0.5 and 0 times the
    // price. The tip is the gold above the price, or 0. mochi's honey_latte at 0.9 is liked, which
    // adds 5: 8 + 5 = 13 points, and 15 gold with 5 of it tip. The same item on a miss gives
    // nothing, so liking cannot rescue it. pip_dot's 8 points arrive as 16.
    const Case cases[] = {
        {"3 stars liked", "mochi", payload("honey_latte", 0.9), {"mochi", 3, 15, 13, 5}},
        {"liked milk", "mochi", liked_milk, {"mochi", 3, 15, 13, 5}},
        {"2 stars", "clover", payload("latte", 0.5), {"clover", 2, 10, 5, 0}},
        {"wrong milk", "clover", payload("latte", 1.0, false), {"clover", 1, 5, 2, 0}},
        {"near miss", "clover", payload("latte", -0.5), {"clover", 1, 5, 2, 0}},
        {"miss", "mochi", payload("honey_latte", -1.0), {"mochi", 0, 0, 0, 0}},
        {"duo guest doubles points", "pip_dot", payload("latte", 1.0), {"pip_dot", 3, 15, 16, 5}},
        {"unknown item at base gold", "clover", payload("mystery", 0.5), {"clover", 2, 10, 5, 0}},
        {"unpriced item", "clover", payload("toast", 0.9), {"clover", 3, 15, 8, 5}},
        {"price cut to whole", "clover", payload("flat_white", 0.5), {"clover", 2, 18, 5, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        // No begin_order comes first: a serve needs a guest id and a payload, not an active order.
        orders().serve_order(c.guest, c.payload);
        ASSERT_EQ(seen_.size(), 1u) << c.name;
        const ServeSeen& got = seen_[0];
        EXPECT_EQ(got.guest, c.want.guest) << c.name;
        EXPECT_EQ(got.stars, c.want.stars) << c.name;
        EXPECT_EQ(got.gold, c.want.gold) << c.name;
        EXPECT_EQ(got.points, c.want.points) << c.name;
        EXPECT_EQ(got.tip, c.want.tip) << c.name;
    }
}

TEST_F(OrderSystemTest, PointsHandedOnAreUncappedAndPriceReadsThePointsBefore) {
    // Doubling follows the reward: reward.points stays 8 while points_added is 16, even for a
    // guest already at 100. The limit of 100 shows only in the stored total, as with clover below.
    set_points(Record{{"clover", 100}, {"pip_dot", 100}});
    const ServeSettlement settled = orders().settle("pip_dot", payload("latte", 1.0));
    EXPECT_EQ(settled.stars, 3);
    EXPECT_EQ(settled.reward.points, 8);
    EXPECT_EQ(settled.points_added, 16);
    EXPECT_EQ(settled.gold_added, 22);  // int(10 × 1.5 × 1.5)

    const ServeSettlement missed = orders().settle("pip_dot", payload("latte", -1.0));
    EXPECT_EQ(missed.points_added, 0);
    EXPECT_EQ(missed.gold_added, 0);

    // settle works the amounts out without paying them. Had the 22 gold above been paid, the total
    // here would be 37 and not 15.
    orders().serve_order("clover", payload("latte", 0.5));
    EXPECT_EQ(state().gold, 15);  // int(10 × 1.0 × 1.5)
    EXPECT_EQ(orders().last_tip, 5);
    EXPECT_EQ(points("clover"), 100);
}

TEST_F(OrderSystemTest, ComfortOfPresentCompanyRaisesPointsAndGold) {
    // mochi likes clover, so with both seated mochi's comfort is 1, which adds a tenth. The 5.5
    // points are cut to 5, while the gold shows the full raise from 10 to 11, and that 1 is the
    // tip.
    services().character_manager().seat_character("mochi");
    services().character_manager().seat_character("clover");
    ASSERT_DOUBLE_EQ(services().character_manager().get_comfort("mochi"), 1.0);
    orders().serve_order("mochi", payload("latte", 0.5));
    EXPECT_EQ(points("mochi"), 5);  // int(5 × 1.1)
    EXPECT_EQ(state().gold, 11);
    EXPECT_EQ(orders().last_tip, 1);
}

TEST_F(OrderSystemTest, StorybookKeepsLikedItemsEvenOnAMissAndCountsPerfectServes) {
    // Whether an item is liked depends on its ingredients and not on the stars, so the miss is
    // noted as a favourite although it earns nothing.
    orders().serve_order("mochi", payload("honey_latte", -1.0));
    EXPECT_EQ(storybook("mochi").favourite_foods, std::vector<std::string>{"honey_latte"});
    EXPECT_EQ(storybook("mochi").perfect_serves, 0);
    EXPECT_EQ(points("mochi"), 0);
    EXPECT_EQ(state().gold, 0);

    // Of these two serves only the first reaches 3 stars and counts as perfect. clover has no
    // likes, so neither is noted as a favourite.
    orders().serve_order("clover", payload("latte", 1.0));
    orders().serve_order("clover", payload("latte", 0.5));
    EXPECT_EQ(storybook("clover").perfect_serves, 1);
    EXPECT_TRUE(storybook("clover").favourite_foods.empty());
}

TEST_F(OrderSystemTest, PerfectZoneUpgradesLowerThePerfectAccuracyToAFloor) {
    // 0.84 is just short of 0.85 and gives 2 stars. With steady_hand the perfect accuracy is 0.84
    // itself, and reaching it is enough for 3.
    const ServePayload close = payload("latte", 0.84);
    EXPECT_EQ(orders().settle("clover", close).stars, 2);
    state().purchased_upgrades = {"steady_hand"};
    EXPECT_DOUBLE_EQ(orders().perfect_accuracy(), 0.84);
    EXPECT_EQ(orders().settle("clover", close).stars, 3);
    // The bonuses add up: 0.85 - 0.51 = 0.34, which is raised to 0.5. Without the floor, sloppy
    // serves would become perfect as upgrades pile up.
    state().purchased_upgrades = {"steady_hand", "calm_pour", "zen_pour"};
    EXPECT_DOUBLE_EQ(orders().perfect_accuracy(), 0.5);
    state().purchased_upgrades = {"calm_pour", "zen_pour"};
    EXPECT_DOUBLE_EQ(orders().perfect_accuracy(), 0.5);
}

TEST_F(OrderSystemTest, AnEmptyPayloadServesWithTheDefaults) {
    orders().serve_order("clover", Record::object());
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].stars, 2);
    EXPECT_EQ(state().gold, 10);

    // Lowering the perfect accuracy to 0.5 brings the default into view: "high" is not a number,
    // so the accuracy reads as 0.5 and now just earns 3 stars. A smaller default would not.
    state().purchased_upgrades = {"calm_pour", "zen_pour"};
    orders().serve_order("clover", Record{{"accuracy", "high"}, {"by_hand", true}});
    EXPECT_EQ(seen_[1].stars, 3);
    EXPECT_TRUE(orders().last_serve_by_hand);
    EXPECT_FALSE(orders().last_serve_recipe_used);
}

// Through the board's prepare, a payload record or a payload handed straight in.
TEST_F(OrderSystemTest, ABrokenAccuracyCountsAsAMissWhereverItEnters) {
    // prepare refuses to work without an active order, and the take below is dereferenced
    // unchecked, so the order has to be begun first.
    orders().begin_order("clover", order_of("latte"));
    orders().prepare("latte", std::nan(""), true, false, true);
    orders().serve_order("clover", *orders().take_prepared());
    // An infinity is a number, so it must not fall back to 0.5 and 2 stars as text does.
    orders().serve_order("clover", Record{{"accuracy", std::numeric_limits<double>::infinity()}});
    ServePayload payload;
    payload.item_id = "latte";
    payload.accuracy = std::nan("");
    orders().serve_order("clover", payload);
    ASSERT_EQ(seen_.size(), 3u);
    for (const auto& serve : seen_) EXPECT_EQ(serve.stars, 0);
    EXPECT_EQ(state().gold, 0);
}

TEST(SweetSpot, ComfortWidensOrNarrowsTheBandButNeverBelowFourWide) {
    struct Case {
        double low, high, comfort, want_low, want_high;
    };
    // Each point of comfort moves both edges by 4: at 2, 40..60 becomes 32..68. When the result is
    // narrower than 4, a band of 4 around the same centre takes its place: 45..55 at -1 would be
    // 49..51 and becomes 48..52. The minimum holds at comfort 0 too, where 30..31 has its centre
    // at 30.5 and becomes 28.5..32.5.
    const Case cases[] = {
        {40, 60, 0, 40, 60},  {40, 60, 2, 32, 68},  {40, 60, -2, 48, 52},    {48, 52, -1, 48, 52},
        {43, 57, -1, 47, 53}, {45, 55, -1, 48, 52}, {30, 31, 0, 28.5, 32.5},
    };
    for (const Case& c : cases) {
        const auto [low, high] = OrderSystem::get_adjusted_sweet_spot(c.low, c.high, c.comfort);
        EXPECT_DOUBLE_EQ(low, c.want_low) << c.low << ".." << c.high << " at " << c.comfort;
        EXPECT_DOUBLE_EQ(high, c.want_high) << c.low << ".." << c.high << " at " << c.comfort;
    }
}

}  // namespace
}  // namespace game::test
