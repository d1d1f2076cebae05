// The lounge-guest host's rules over stand-ins for the scene: arrivals and leavers, the
// walk to a guest and what it does there, a cocktail order's life from the order to the
// glass it leaves, the tray's capacity and its settling when the room is hidden, the
// hints, the glasses, and the bar pilot.

#include "tests/game/cafe/lounge_fakes.h"

#include "game/guests/behavior.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"

#include <algorithm>

namespace game::test {
namespace {

using engine::Vec2;

// Compares whole strings and ignores order and duplicates, so it suits lists where other entries
// may stand beside the wanted one. Where a test compares the full list with EXPECT_EQ instead, an
// extra or repeated entry fails too.
bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The guest's way in depends on place_.shown at the moment of arrival, so one test flips that flag
// between two arrivals and then asks for a fresh rendering.
TEST_F(LoungeTest, AnArrivalWalksInWhileShownAndSitsAtOnceWhileHidden) {
    ASSERT_TRUE(arrive("mochi"));
    // Shown: from the entrance, the order's glyph over it, the seat sound once seated.
    EXPECT_EQ(bodies_.bodies.at("mochi").position, (Vec2{300, 472}));
    EXPECT_TRUE(has(bodies_.emotes, "mochi:🍸"));
    EXPECT_TRUE(place_.seat_sounds.empty());
    step();
    EXPECT_EQ(bodies_.bodies.at("mochi").position, seats()[0].position);
    EXPECT_TRUE(bodies_.bodies.at("mochi").sitting);
    EXPECT_EQ(place_.seat_sounds, std::vector<std::string>{"sofa"});
    // Hidden: on its seat at once, with no emote and no sound.
    place_.shown = false;
    // Emptied so that the later check speaks for clover alone. The seat sounds are kept on
    // purpose: their count must stay at the one that mochi made.
    bodies_.emotes.clear();
    ASSERT_TRUE(arrive("clover"));
    EXPECT_EQ(bodies_.bodies.at("clover").position, seats()[1].position);
    // Being at the seat is not enough: a walk target left behind would set the body moving again
    // on a later step.
    EXPECT_FALSE(bodies_.bodies.at("clover").walking_to);
    EXPECT_TRUE(bodies_.emotes.empty());
    EXPECT_EQ(place_.seat_sounds.size(), 1u);
    // Shown again, every guest is put back on its seat, each seat sounding.
    place_.shown = true;
    host().rerender_roster();
    // Three sounds in total: one from mochi's own walk and two from the rendering, which seats
    // both guests again.
    EXPECT_EQ(place_.seat_sounds, (std::vector<std::string>{"sofa", "sofa", "sofa"}));
    EXPECT_EQ(host().rendered(), (std::vector<std::string>{"mochi", "clover"}));
}

TEST_F(LoungeTest, AGuestSeatedBeyondTheHostsSeatsHasNoBodyButStaysOnTheRoster) {
    // The host now knows one seat while the day loop still admits two guests, so the second guest
    // has an index with no seat behind it.
    host().set_seats({seats()[0]});
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("clover"));  // the day loop's second seat
    EXPECT_FALSE(host().has_body("clover"));
    EXPECT_TRUE(day_loop().active_guest("clover"));
    // With no body there is nobody to walk out and no wait to run down, so the departure must
    // finish inside this call.
    leave("clover");
    EXPECT_TRUE(bodies_.walked_out.empty());
    EXPECT_TRUE(glasses_.standing.empty());
    // Gone from the leaving set at once: it may come again.
    EXPECT_TRUE(arrive("clover"));
}

TEST_F(LoungeTest, WalkingUpTakesTheOrderThenTalks) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    // Copied before the walk, so the spoken line is compared with the drink that was ordered on
    // arrival.
    const std::string drink = host().order_of("mochi")->drink_name;
    walk_up_to("mochi");
    EXPECT_EQ(host().order_of("mochi")->state, "taken");
    EXPECT_EQ(bodies_.said, std::vector<std::string>{"mochi:A " + drink + ", please!"});
    EXPECT_TRUE(has(place_.sounds, "ui_click"));
    // This list is checked field by field because it must agree with order_of: same guest, same
    // cocktail, plus the display name "Mochi" and not the id.
    const std::vector<BarOrder> taken = host().taken_drink_orders();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].char_id, "mochi");
    EXPECT_EQ(taken[0].cocktail, host().order_of("mochi")->cocktail);
    EXPECT_EQ(taken[0].customer, "Mochi");
    // A second walk opens the chat menu, not a second order.
    walk_up_to("mochi");
    EXPECT_EQ(bodies_.chats, std::vector<std::string>{"mochi"});
    // Still one spoken line after two walks, so the order was not announced again.
    EXPECT_EQ(bodies_.said.size(), 1u);
}

TEST_F(LoungeTest, ASensableGuestIsSensedUnlessAServeResolvesItsResonance) {
    // With orders on, the first walk to a guest would take the order. Switched off, a walk can
    // only lead to sensing or to the chat menu.
    host().cocktail_orders = false;
    // Only clover's entry has a magic_sense, and its correct_action is "serve"; that single
    // difference decides the two outcomes below.
    services().character_manager().load_roster(Record::parse(R"({"batches": [{"characters": [
        {"id": "mochi", "name": "Mochi", "species": "cat"},
        {"id": "clover", "name": "Clover", "species": "rabbit",
         "magic_sense": {"correct_action": "serve", "serve_item": "latte"}}]}]})"));
    MagicSystem& magic = services().magic_system();
    // Both thresholds go to zero because these guests have just arrived and have no history; only
    // the filling time is left to satisfy.
    magic.aura_visit_min = 0;
    magic.aura_relationship_min = 0;
    std::vector<std::string> sensed;
    magic.sense_started.connect([&](const std::string& id) { sensed.push_back(id); });
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    step();
    // A tenth of a second beyond the filling time, so the result does not hang on an exact
    // floating-point comparison.
    magic.step_auras(magic.aura_fill_seconds + 0.1);
    // Both must be sensable first. Otherwise clover could end up in the chat list merely because
    // its aura had not filled.
    ASSERT_TRUE(magic.is_sensable("mochi") && magic.is_sensable("clover"));
    walk_up_to("mochi");
    walk_up_to("clover");
    EXPECT_EQ(sensed, std::vector<std::string>{"mochi"});
    EXPECT_EQ(bodies_.chats, std::vector<std::string>{"clover"});
}

TEST_F(LoungeTest, TheHintFollowsTheOrderFromHeartToCoinToBell) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    // A recorded hint reads guest, glyph, border and, when it beats, "pulse". An entry without a
    // glyph, such as "mochi:/b-heart", is the bubble being taken away.
    EXPECT_EQ(bodies_.hints, std::vector<std::string>{"mochi:🍸/b-heart/pulse"});
    walk_up_to("mochi");
    step();
    // The same glyph: the bubble goes, then comes back steady and coin-bordered.
    EXPECT_EQ(bodies_.hints, (std::vector<std::string>{"mochi:🍸/b-heart/pulse", "mochi:/b-heart",
                                                       "mochi:🍸/b-coin"}));
    // A finished drink fills the one-drink tray and would send the avatar to deliver it. Blocking
    // the avatar holds the order in its ready state long enough to see the bell.
    avatar_.blocked = true;
    mix_for("mochi");
    step();
    EXPECT_EQ(bodies_.hints.back(), "mochi:🛎/b-alert/pulse");
    avatar_.blocked = false;
    walk_up_to("mochi");
    step();
    // Reads the body's present hint, not the recorded list, since what counts after serving is
    // that nothing is left showing.
    EXPECT_TRUE(bodies_.bodies.at("mochi").hint.empty()) << "served: no order, no bubble";
}

TEST_F(LoungeTest, AStayBegunOutOfStockNeverOrders) {
    // Stock is looked at when the stay begins. It is empty at the arrival and filled afterwards,
    // and a full second of running must still not produce an order.
    stock(0);
    ASSERT_TRUE(arrive("mochi"));
    EXPECT_FALSE(host().bar_has_stock());
    stock(5);
    run(1.0);
    EXPECT_FALSE(host().order_of("mochi"));
    EXPECT_TRUE(bodies_.hints.empty());
    walk_up_to("mochi");
    // Without an order the first walk goes straight to the chat menu, where an ordering guest
    // would have needed a second one.
    EXPECT_EQ(bodies_.chats, std::vector<std::string>{"mochi"});
    // The next guest finds the stock.
    ASSERT_TRUE(arrive("clover"));
    // No step is run here: the order exists as soon as the arrival is done.
    EXPECT_TRUE(host().order_of("clover"));
}

TEST_F(LoungeTest, TheTrayHoldsOneDrinkOrTwoWithTheCocktailTray) {
    struct Case {
        const char* label;
        bool tray_upgrade;
        bool walks_to_guest;
    };
    // Both cases share one fixture, so the end of the loop body has to undo what the case did
    // before the same two guests can arrive again.
    for (const Case& c : {Case{"capacity 1", false, true}, Case{"capacity 2", true, false}}) {
        SCOPED_TRACE(c.label);
        state().purchased_upgrades =
            c.tray_upgrade ? std::vector<std::string>{"cocktail_tray"} : std::vector<std::string>{};
        ASSERT_TRUE(arrive("mochi") && arrive("clover"));
        step();
        walk_up_to("mochi");
        walk_up_to("clover");
        // Put at the counter by hand, so that a changed position afterwards can only mean that the
        // avatar set off with the drink.
        avatar_.at = place_.counter.at;
        mix_for("mochi");
        EXPECT_EQ(host().tray_capacity(), c.tray_upgrade ? 2 : 1);
        // One drink fills a tray of one, so the walk starts at once. With room for two the avatar
        // waits at the counter and nobody is pending.
        EXPECT_EQ(host().pending_guest() == "mochi", c.walks_to_guest);
        EXPECT_EQ(avatar_.at == place_.counter.at, !c.walks_to_guest);
        EXPECT_EQ(avatar_.hands, (HandsLoad{HandsLoad::Kind::DRINKS, 1}));
        if (c.tray_upgrade) {
            // The second drink fills the tray and sends the avatar to its guest; served,
            // the avatar goes on to the other guest without a click.
            mix_for("clover");
            EXPECT_EQ(avatar_.hands, (HandsLoad{HandsLoad::Kind::DRINKS, 2}));
            // The guest of the drink that filled the tray comes first, although mochi's drink has
            // been waiting longer.
            EXPECT_EQ(host().pending_guest(), "clover");
            step();
            EXPECT_EQ(host().tray().size(), 1u);
            // Serving clover leaves mochi's drink on the tray, and mochi becomes pending by
            // itself; one more step then empties tray and hands.
            EXPECT_EQ(host().pending_guest(), "mochi");
            step();
            EXPECT_TRUE(host().tray().empty());
            EXPECT_EQ(avatar_.hands, HandsLoad{});
        }
        leave("mochi");
        leave("clover");
        // A guest cannot return while its body is still walking out, so without this wait the
        // arrivals of the next case would be refused.
        place_.waits.advance(LoungeHost::WALK_OUT_SECONDS);
        host().day_ended();
    }
}

TEST_F(LoungeTest, ADeliveryPaysAndAServedGuestLeavesItsGlass) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    walk_up_to("mochi");
    // Both baselines are read after the order was taken, so the differences below come from the
    // serving alone.
    const int64_t gold = state().gold;
    const int xp = state().get_skill_xp("bartender");
    // Blocked only around begin_delivery, which would otherwise start the walk itself; the serving
    // then happens at the explicit walk_up_to.
    avatar_.blocked = true;
    host().begin_delivery("mochi", host().order_of("mochi")->cocktail, 3, 20);
    avatar_.blocked = false;
    walk_up_to("mochi");
    EXPECT_EQ(state().gold, gold + 20);
    // One point for serving plus one for each star: 1 + 3 = 4 at three stars.
    EXPECT_EQ(state().get_skill_xp("bartender"), xp + 1 + 3);
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 4);
    EXPECT_TRUE(has(bodies_.emotes, std::string("mochi:") + EMOTE_HAPPY));
    EXPECT_TRUE(has(place_.sounds, "dish_pop") && has(place_.sounds, "coin"));
    EXPECT_TRUE(host().awaits_glass("mochi"));
    // Kept before the guest leaves, because the glass is placed relative to the seat it sat on and
    // the body is about to walk away from there.
    const Vec2 sat = bodies_.bodies.at("mochi").position;
    leave("mochi");
    ASSERT_EQ(glasses_.standing.size(), 1u);
    EXPECT_EQ(glasses_.standing.begin()->second, sat + LoungeHost::GLASS_DROP_OFFSET);
    EXPECT_EQ(bodies_.walked_out, std::vector<std::string>{"mochi"});
    EXPECT_EQ(bodies_.exits, (std::vector<Vec2>{{300, 472}}));
    // Walking out, it cannot come again until its body has gone, 5 s later.
    EXPECT_FALSE(arrive("mochi"));
    // Moves the place's waits on by exactly the walk-out time, after which the body is freed and
    // the same id is accepted again.
    place_.waits.advance(LoungeHost::WALK_OUT_SECONDS);
    EXPECT_TRUE(has(bodies_.freed, "mochi"));
    EXPECT_TRUE(arrive("mochi"));
}

TEST_F(LoungeTest, OnlyAGuestServedThisStayLeavesAGlass) {
    // Served during an earlier stay, then back without being served.
    ASSERT_TRUE(arrive("mochi"));
    walk_up_to("mochi");
    // Hands the drink over directly instead of mixing it; two stars and 20 gold are enough to make
    // this stay count as served.
    host().begin_delivery("mochi", host().order_of("mochi")->cocktail, 2, 20);
    walk_up_to("mochi");
    leave("mochi");
    place_.waits.advance(LoungeHost::WALK_OUT_SECONDS);
    ASSERT_EQ(glasses_.standing.size(), 1u);
    ASSERT_TRUE(arrive("mochi"));
    // Clover has never been served, while mochi was served in the stay before. Neither may add a
    // glass, so the count has to stay at the one already standing.
    ASSERT_TRUE(arrive("clover"));
    leave("mochi");
    leave("clover");
    EXPECT_EQ(glasses_.standing.size(), 1u) << "neither was served this stay";
}

TEST_F(LoungeTest, LeavingTheRoomSettlesEveryDrinkOnTheTraySilently) {
    state().purchased_upgrades = {"cocktail_tray"};
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    walk_up_to("mochi");
    walk_up_to("clover");
    // The second drink fills the tray for two and would start a delivery. With the avatar blocked,
    // both drinks are still on the tray when the room is hidden.
    avatar_.blocked = true;
    mix_for("mochi", 3);
    mix_for("clover", 1);
    const int64_t gold = state().gold;
    const int xp = state().get_skill_xp("bartender");
    // Mixing and taking orders made sounds of their own; clearing them leaves only what the
    // settling itself would add.
    place_.sounds.clear();
    const int moves = avatar_.moves;
    place_.shown = false;
    // The flag is turned before the host is told, so the host already finds the room hidden while
    // it settles the tray.
    host().visibility_turned(false);
    // Gold is 20 a drink whatever the stars, so 40 for two. Experience follows the stars: 1 + 3
    // for mochi and 1 + 1 for clover, 6 in all.
    EXPECT_EQ(state().gold, gold + 40);
    EXPECT_EQ(state().get_skill_xp("bartender"), xp + (1 + 3) + (1 + 1));
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 4);
    EXPECT_EQ(services().relationship_system().get_points("clover"), 1);
    EXPECT_TRUE(host().tray().empty());
    EXPECT_EQ(avatar_.hands, HandsLoad{});
    EXPECT_TRUE(place_.sounds.empty());
    EXPECT_EQ(avatar_.moves, moves) << "no delivery walk";
    // Settled without a walk, the guests still count as served and will leave their glasses.
    EXPECT_TRUE(host().awaits_glass("mochi") && host().awaits_glass("clover"));
}

TEST_F(LoungeTest, LeaversLoseTheirDrinksWithAToast) {
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    walk_up_to("mochi");
    walk_up_to("clover");
    // Keeps mochi's drink on the tray, so that the guest leaves while the drink is carried and not
    // after it was served.
    avatar_.blocked = true;
    mix_for("mochi");
    const int64_t gold = state().gold;
    leave("mochi");
    EXPECT_TRUE(host().tray().empty());
    EXPECT_EQ(avatar_.hands, HandsLoad{});
    EXPECT_EQ(place_.toasts, std::vector<std::string>{"💔 They left before their drink arrived"});
    // A drink finished for a guest already gone is dropped; its gold never comes.
    const std::string cocktail = host().order_of("clover")->cocktail;
    leave("clover");
    // The guest is gone before the call, so the drink must never reach the tray. The toast differs
    // from the one for a drink already being carried.
    host().begin_delivery("clover", cocktail, 3, 20);
    EXPECT_EQ(place_.toasts.back(), "💔 They left before their drink was ready");
    EXPECT_TRUE(host().tray().empty());
    EXPECT_EQ(state().gold, gold);
}

TEST_F(LoungeTest, GlassesAreCarriedUpToTheHandsAndWashedTogether) {
    // Each guest is served before the next one arrives, so a tray for one drink is enough to get
    // three glasses.
    for (const char* id : {"mochi", "clover", "rue"}) {
        ASSERT_TRUE(arrive(id));
        walk_up_to(id);
        host().begin_delivery(id, host().order_of(id)->cocktail, 1, 20);
        walk_up_to(id);
    }
    for (const char* id : {"mochi", "clover", "rue"}) leave(id);
    EXPECT_EQ(host().glasses_standing(), 3);
    EXPECT_TRUE(host().messy());
    // Takes the first glass still standing, so at least one must be there. Refused tries leave it
    // in place: the count goes 3, 2, 2, 1, 1 and reaches 0 only with the last call.
    const auto pick_up = [&] {
        host().begin_glass_pickup(glasses_.standing.begin()->first);
        step();
    };
    pick_up();
    EXPECT_EQ(host().carried_glasses(), 1);
    // The room is messy with three glasses standing and no longer with two.
    EXPECT_FALSE(host().messy());
    EXPECT_EQ(avatar_.hands, (HandsLoad{HandsLoad::Kind::GLASSES, 1}));
    EXPECT_TRUE(has(place_.sounds, "plop"));
    pick_up();
    // The refusal depends on the upgrade: without it the toast points to the Glass Rack, with it
    // the toast asks for a wash.
    EXPECT_EQ(place_.toasts.back(), "🥃 Hands full — the Skill Tree's Glass Rack holds more");
    state().purchased_upgrades = {"glass_caddy"};
    pick_up();
    EXPECT_EQ(avatar_.hands, (HandsLoad{HandsLoad::Kind::GLASSES, 2}));
    pick_up();
    EXPECT_EQ(place_.toasts.back(),
              "🥃 Can't carry more glasses — wash these at the counter first");
    const int xp = state().get_skill_xp("bartender");
    host().wash_carried_glasses();
    // One point of experience for each washed glass, two here.
    EXPECT_EQ(state().get_skill_xp("bartender"), xp + 2);
    EXPECT_EQ(place_.toasts.back(), "🧽 2 glasses washed and back on the shelf");
    EXPECT_EQ(avatar_.hands, HandsLoad{});
    pick_up();
    host().wash_carried_glasses();
    // A single glass has its own wording, without a number.
    EXPECT_EQ(place_.toasts.back(), "🧽 The glass is washed and back on the shelf");
    EXPECT_EQ(host().glasses_standing(), 0);
}

TEST_F(LoungeTest, NoGlassIsPickedUpWithDrinksOnTheTrayAndTheDaysEndClearsThemAll) {
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    walk_up_to("mochi");
    host().begin_delivery("mochi", host().order_of("mochi")->cocktail, 1, 20);
    walk_up_to("mochi");
    leave("mochi");
    walk_up_to("clover");
    // Holds clover's drink on the tray, since hands that carry drinks are what makes the glass
    // pickup be refused.
    avatar_.blocked = true;
    mix_for("clover");
    host().begin_glass_pickup(glasses_.standing.begin()->first);
    EXPECT_EQ(place_.toasts.back(), "🍸 Deliver the drinks first");
    // The refused glass must not be remembered, or the avatar would go for it once its hands are
    // free.
    EXPECT_FALSE(host().pending_glass());
    host().day_ended();
    EXPECT_TRUE(glasses_.standing.empty());
    EXPECT_EQ(host().glasses_standing(), 0);
    // Clover's drink was mixed but never handed over, so no glass is owed at the end of the day.
    EXPECT_FALSE(host().awaits_glass("clover"));
}

TEST_F(LoungeTest, APendingGuestThatStrolledOffIsWalkedToAgain) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    avatar_.blocked = true;
    host().begin_interaction("mochi");
    // It strolls off while the avatar is on its way, and the avatar stops short.
    bodies_.bodies.at("mochi").position = {1000, 500};
    // From here the first step finds the guest elsewhere and aims the avatar at its new place; the
    // second step arrives and takes the order.
    avatar_.blocked = false;
    step();
    EXPECT_EQ(avatar_.target, (Vec2{1000, 500}));
    step();
    EXPECT_EQ(host().order_of("mochi")->state, "taken");
    EXPECT_TRUE(host().pending_guest().empty());
}

TEST_F(LoungeTest, TheIdleLoopSitsStrollsAndReturnsButNotForThePendingGuest) {
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    step();
    // The blocked avatar never reaches clover, so clover stays the pending guest through all the
    // runs below.
    avatar_.blocked = true;
    host().begin_interaction("clover");
    const double clover_left = host().ambients().at("clover").timer;
    run(16.0);
    EXPECT_EQ(host().ambients().at("mochi").phase, "stroll");
    EXPECT_FALSE(bodies_.bodies.at("mochi").sitting);
    // Exactly the old value after 16 seconds: the idle timer of the pending guest stands still, so
    // it cannot wander off before the avatar comes.
    EXPECT_DOUBLE_EQ(host().ambients().at("clover").timer, clover_left);
    run(8.0);
    EXPECT_EQ(host().ambients().at("mochi").phase, "return");
    // The body already stands at its seat while the phase is still "return"; the change to "sit"
    // is only expected after the next run.
    EXPECT_EQ(bodies_.bodies.at("mochi").position, seats()[0].position);
    run(8.0);
    EXPECT_EQ(host().ambients().at("mochi").phase, "sit");
    EXPECT_TRUE(bodies_.bodies.at("mochi").sitting);
    EXPECT_EQ(bodies_.bodies.at("mochi").facing, "down-left");
}

TEST_F(LoungeTest, WithoutAnAvatarClicksAndThePilotDoNothing) {
    avatar_.here = false;
    // The pilot is on as well, so the ten seconds below would give it time to act if it did not
    // need an avatar.
    state().pilot_mode = true;
    ASSERT_TRUE(arrive("mochi"));
    host().begin_interaction("mochi");
    EXPECT_TRUE(host().pending_guest().empty());
    run(10.0);
    EXPECT_EQ(avatar_.moves, 0);
    EXPECT_EQ(host().order_of("mochi")->state, "wanting");
}

TEST(PilotStars, ComeFromTheRolledAccuracy) {
    // The roll goes down to -1.0, yet the result here never falls below one star.
    const std::pair<double, int> cases[] = {{1.0, 3}, {0.4, 2}, {-0.5, 1}, {-1.0, 1}};
    for (const auto& [accuracy, stars] : cases) {
        SCOPED_TRACE(accuracy);
        EXPECT_EQ(pilot_stars(accuracy), stars);
    }
}

TEST_F(LoungeTest, ThePilotTakesMixesDeliversAndWashesWithoutAClick) {
    state().pilot_mode = true;
    // A chance of 1.0 takes the luck out of the rolls, so the three-star result can be expected on
    // every run.
    state().pilot_perfect_chance = 1.0;
    ASSERT_TRUE(arrive("mochi") && arrive("clover"));
    const int64_t gold = state().gold;
    run(30.0);
    // Both served at 3 stars with the bar's gold rule, one of each ingredient spent.
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 4);
    // Four points is what a three-star drink gives, as in the delivery test, so this also checks
    // the stars.
    EXPECT_EQ(services().relationship_system().get_points("clover"), 4);
    // Only a rise is required, so this test does not depend on the amount paid for the cocktails.
    EXPECT_GT(state().gold, gold);
    EXPECT_TRUE(host().drink_orders().empty());
    leave("mochi");
    leave("clover");
    EXPECT_EQ(host().glasses_standing(), 2);
    // Without the upgrade the hands hold one glass, so two glasses need two trips, and the toast
    // below is the one for a single glass.
    run(30.0);
    EXPECT_EQ(host().glasses_standing(), 0);
    EXPECT_EQ(host().carried_glasses(), 0);
    EXPECT_TRUE(has(place_.toasts, "🧽 The glass is washed and back on the shelf"));
}

}  // namespace
}  // namespace game::test
