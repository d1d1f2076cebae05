/*
 * Runs guests through café visits on the real floor rules, with fake bodies, overlays, dialogue,
 * display and avatar recording what the player would see. A visit goes from arrival through order,
 * station, board, card, serve, linger and dish to the sink, and the tests break in at different
 * points of that path. A press only sends the avatar off with an intent, and a later step lets it
 * act, so presses and steps must alternate as written. One guest is tracked in several places at
 * once (seat, patience, queue or card, ticket, active ids), and leaving has to clear them
 * together.
 */
#include "tests/game/cafe/floor_fakes.h"

#include "game/cafe/floor_invariants.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Kind = PendingInteraction::Kind;

// Adds a hand-played service path and two readers to FloorTest, which supplies the floor, the
// services and the fakes.
class ServiceFloorTest : public FloorTest {
  protected:
    int points(const char* id) { return services().relationship_system().get_points(id); }
    // Compares the floor's own records with the ids the day loop holds as active. An empty list
    // means that the two agree, so tests call it after a guest has gone or an order has taken an
    // unusual route.
    std::vector<std::string> faults() {
        return floor_faults(floor(), day_loop().get_active_character_ids());
    }
    // Seated, asked, prepared by the board and served.
    void serve_by_hand(const std::string& id) {
        // The guest must already have arrived and been stepped to its seat. The order has to be
        // queued before the machine is pressed, and the card exists only once the board has
        // prepared it, so these calls cannot change places.
        take_order_of(id);
        press_object(RoomObject::MACHINE);
        step();
        board_prepares();
        step();
        carry_card_of(id);
    }
};

TEST_F(ServiceFloorTest, AWholeVisitEndsInAWashedDish) {
    // With the pilot on, the machine press would produce a card without the board opening, and the
    // hand-played middle of the visit would be skipped.
    state().pilot_mode = false;
    ASSERT_TRUE(arrive("mochi"));
    step();
    ASSERT_TRUE(bodies_.has_body("mochi"));
    EXPECT_TRUE(bodies_.bodies.at("mochi").sitting);
    // "pre" is the wait before ordering. Taking the order below switches the same entry to "post",
    // and the patience bar goes away with it.
    EXPECT_EQ(floor().patience().at("mochi").phase, "pre");
    EXPECT_NEAR(overlays_.bars.at("mochi"), 1.0, 0.01);

    take_order_of("mochi");
    EXPECT_EQ(dialogue_.greeted, std::vector<std::string>{"mochi"});
    ASSERT_EQ(floor().road().queue.size(), 1u);
    EXPECT_EQ(floor().road().queue[0].station, "machine");
    // The milk comes from the guest's preference, not from the menu item, which is why a plain
    // latte asks for oat milk here.
    EXPECT_EQ(floor().road().queue[0].order.required_milk, "oat_milk");
    EXPECT_EQ(display_.tickets.at("mochi"), "open");
    EXPECT_EQ(floor().patience().at("mochi").phase, "post");
    EXPECT_FALSE(overlays_.bars.contains("mochi"));
    EXPECT_FALSE(overlays_.icons.at("mochi"));

    press_object(RoomObject::MACHINE);
    step();
    ASSERT_EQ(board_.size(), 1u);
    EXPECT_TRUE(floor().road().prepping);
    board_prepares();
    // Preparing moves the order from the board to a card, and its ticket turns from "open" to
    // "ready" while the guest goes on waiting.
    ASSERT_EQ(floor().road().cards.size(), 1u);
    EXPECT_EQ(display_.tickets.at("mochi"), "ready");

    carry_card_of("mochi");
    EXPECT_FALSE(floor().road().carrying);
    EXPECT_TRUE(floor().is_served("mochi"));
    // Serving drops the patience entry, so a guest who lingers over the drink can no longer time
    // out.
    EXPECT_FALSE(floor().patience().contains("mochi"));
    EXPECT_FALSE(display_.tickets.contains("mochi"));
    EXPECT_EQ(floor().day_orders(), 1);
    // Accepts the plain toast or one that continues with the coin line. Searching backwards from
    // position 0 can match only at the start, so the second half is a starts-with test.
    EXPECT_TRUE(display_.toasted("Perfect serve!") ||
                display_.toasts.back().rfind("Perfect serve!\n🪙 Mochi left", 0) == 0);
    EXPECT_EQ(overlays_.said.back(), "mochi:serve_perfect");
    EXPECT_EQ(avatar_.carried, Carried{});

    run(10.5);  // the linger ends: the seat takes a dish
    // The dish takes over the seat as the guest gives it up: held_by finds nobody, yet the seat is
    // not free until the dish is washed.
    ASSERT_EQ(floor().seats().dishes().size(), 1u);
    EXPECT_EQ(floor().seats().held_by("mochi"), nullptr);
    EXPECT_TRUE(state().dish_waiting);
    run(4 * 40.0);  // strolls, then the walk out
    EXPECT_FALSE(bodies_.has_body("mochi"));
    // Comparing the whole list also catches a body that is freed twice.
    EXPECT_EQ(bodies_.freed, std::vector<std::string>{"mochi"});
    EXPECT_TRUE(day_loop().get_active_character_ids().empty());

    // Copied rather than referenced, so the position does not depend on what picking the dish up
    // does to the list.
    const Dish dish = floor().seats().dishes()[0];
    ASSERT_TRUE(floor().press(dish.position));
    step();
    // Picking up fills the avatar's hands and sets dish_collected. The dish leaves the floor's
    // list only at the sink.
    EXPECT_EQ(avatar_.carried.kind, Carried::Kind::DISHES);
    EXPECT_TRUE(state().dish_collected);
    press_object(RoomObject::SINK);
    step();
    EXPECT_TRUE(floor().seats().dishes().empty());
    EXPECT_EQ(avatar_.carried, Carried{});
    EXPECT_TRUE(faults().empty());
}

TEST_F(ServiceFloorTest, AnOrderTakenOnTheWayInGetsPostPatienceAndNoNewEntryAtTheSeat) {
    Record roster = floor_roster();
    // The milestone counts orders taken before the guest is seated. One such order out of two must
    // produce the "1/2" toast checked at the end.
    roster["batches"][0]["characters"][0]["milestones"] = Record::parse(
        R"([{"threshold": 10, "request_condition": {"type": "order_before_seated", "count": 2}}])");
    services().character_manager().load_roster(roster);
    // A held body does not reach its seat, which keeps the guest on its way in until held is
    // cleared.
    bodies_.held.insert("mochi");
    ASSERT_TRUE(arrive("mochi"));
    bodies_.bodies.at("mochi").position = {300.0f, 560.0f};
    ASSERT_TRUE(press_guest("mochi"));
    // A blocked avatar does not travel by itself, so the test can see its target change and then
    // place it by hand.
    avatar_.blocked = true;
    bodies_.bodies.at("mochi").position = {320.0f, 540.0f};
    step();  // the avatar follows the walking guest
    EXPECT_EQ(avatar_.target, (engine::Vec2{320.0f, 540.0f}));
    // Ten units from the guest is near enough for the avatar to have reached it on the next step.
    avatar_.at = {330.0f, 540.0f};
    step();
    // The order is taken when the dialogue closes, not when the avatar arrives, so the patience
    // entry appears only after this call.
    floor().dialogue_finished("mochi");
    ASSERT_TRUE(floor().patience().contains("mochi"));
    EXPECT_EQ(floor().patience().at("mochi").phase, "post");
    EXPECT_DOUBLE_EQ(floor().patience().at("mochi").total, 60.0);
    bodies_.held.clear();
    // The guest sits down now. Seating normally starts a "pre" entry with a bar, and doing so here
    // would overwrite the "post" wait that is already running.
    step();
    EXPECT_EQ(floor().patience().at("mochi").phase, "post");
    EXPECT_FALSE(overlays_.bars.contains("mochi"));
    EXPECT_TRUE(display_.toasted("📋 Mochi's request — 1/2")) << "reported as before seating";
}

// One way of running out of patience: what happened before the wait ended, the relationship points
// it costs and the toast that explains it.
struct ImpatienceCase {
    const char* name;
    bool order_taken;
    bool pantry_empty;
    int points_lost;
    const char* toast;
};

class ImpatienceTest : public ServiceFloorTest,
                       public ::testing::WithParamInterface<ImpatienceCase> {};

// The pantry excuses the guest's departure only if no order was taken. Once an order stands,
// running out of stock costs as much as plain waiting.
TEST_P(ImpatienceTest, APenaltyUnlessTheCafeHadNothingToServe) {
    const ImpatienceCase& c = GetParam();
    // Starting from 5 makes the loss visible: a penalty of 3 leaves 2, and no penalty leaves 5.
    services().relationship_system().add_points("mochi", 5);
    ASSERT_TRUE(arrive("mochi"));
    step();
    // The order must come before the pantry is emptied, or the ordered_then_empty case would have
    // nothing makeable to order.
    if (c.order_taken) take_order_of("mochi");
    if (c.pantry_empty) state().inventory = CountMap();
    // Patience lasts 60 seconds, so 61 carries the guest past its end whether it has ordered or
    // not.
    run(61.0);
    EXPECT_EQ(points("mochi"), 5 - c.points_lost);
    EXPECT_TRUE(display_.toasted(c.toast)) << display_.toasts.size();
    EXPECT_FALSE(bodies_.has_body("mochi"));
    EXPECT_TRUE(floor().road().queue.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpatienceTest,
    ::testing::Values(
        ImpatienceCase{"waiting_to_order", false, false, 3, "Mochi left — waited too long"},
        ImpatienceCase{"nothing_makeable", false, true, 0,
                       "Mochi headed off — the café had nothing left to serve"},
        ImpatienceCase{"ordered_then_empty", true, true, 3, "Mochi left — waited too long"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceFloorTest, AGuestWhoLeavesTakesItsCardAndTheCarriedOrderWithIt) {
    // The pilot turns the machine press into a card within one step, so no board has to be played.
    state().pilot_mode = true;
    ASSERT_TRUE(arrive("mochi"));
    step();
    take_order_of("mochi");
    press_object(RoomObject::MACHINE);
    step();
    ASSERT_EQ(floor().road().cards.size(), 1u);
    // Blocking the avatar keeps it standing with the order in its hands. Otherwise it could
    // deliver before the patience runs out.
    avatar_.blocked = true;
    ASSERT_TRUE(floor().press(floor().card_position(0)));
    avatar_.at = floor().card_position(0);
    step();
    ASSERT_TRUE(floor().road().carrying);
    EXPECT_EQ(avatar_.carried.kind, Carried::Kind::ORDER);
    // Patience keeps running while the order is being carried, and the guest leaves in the middle
    // of the delivery.
    run(61.0);
    EXPECT_FALSE(floor().road().carrying);
    EXPECT_EQ(avatar_.carried, Carried{});
    // The intent must go too, or the avatar would still be heading for a guest who is no longer
    // there.
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
}

TEST_F(ServiceFloorTest, ADishBlocksItsSeatFromTheLingerToTheWash) {
    // With a single seat on the floor, anything that blocks it leaves free_seats empty.
    floor().set_seats({floor_seats()[0]});
    room_.seats = 2;  // the day loop counts a place the floor does not have
    ASSERT_TRUE(arrive("mochi"));
    step();
    serve_by_hand("mochi");
    run(10.5);
    ASSERT_EQ(floor().seats().dishes().size(), 1u);
    EXPECT_TRUE(floor().seats().free_seats().empty());
    // The call succeeds because the day loop still counts a place, but the floor has no seat to
    // give. The newcomer must then vanish from the active ids as well as from the bodies.
    ASSERT_TRUE(day_loop().seat_named("clover"));  // turned away at once: no free seat
    EXPECT_FALSE(bodies_.has_body("clover"));
    // Mochi is still active here: it has left the seat to the dish but is strolling before it
    // walks out.
    EXPECT_EQ(day_loop().get_active_character_ids(), std::vector<std::string>{"mochi"});
    ASSERT_TRUE(floor().press(floor().seats().dishes()[0].position));
    step();
    EXPECT_TRUE(floor().seats().free_seats().empty()) << "a carried dish still blocks";
    press_object(RoomObject::SINK);
    step();
    // Only the wash frees the seat, not the pick-up.
    ASSERT_EQ(floor().seats().free_seats().size(), 1u);
    run(4 * 40.0);
    ASSERT_TRUE(arrive("rue"));
    EXPECT_EQ(floor().seats().held_by("rue")->number, 0);
}

TEST_F(ServiceFloorTest, ARebuiltSeatAtTheDishesPlaceStaysBlocked) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    serve_by_hand("mochi");
    run(10.5);
    // The place is remembered as a position, since the index of the seat is about to change.
    const engine::Vec2 at = floor().seats().dishes()[0].seat.def.position;
    // The rebuild moves the dish's seat to the end of the list.
    std::vector<SeatDef> rebuilt = floor_seats();
    // Rotating by one turns seats 0, 1, 2 into 1, 2, 0. Blocking by index would now block the
    // wrong seat, so the match has to go by place.
    std::rotate(rebuilt.begin(), rebuilt.begin() + 1, rebuilt.end());
    floor().set_seats(rebuilt);
    for (const HeldSeat& seat : floor().seats().free_seats())
        EXPECT_FALSE(same_seat_place(seat.def.position, at));
    // Three seats less the one under the dish.
    EXPECT_EQ(floor().seats().free_seats().size(), 2u);
    // With no seat there any more, the dish still waits and washes.
    floor().set_seats({floor_seats()[2]});
    // The dish keeps its own copy of the seat it stood on, so it can be pressed without a matching
    // seat in the new list.
    ASSERT_TRUE(floor().press(floor().seats().dishes()[0].position));
    step();
    press_object(RoomObject::SINK);
    step();
    EXPECT_TRUE(floor().seats().dishes().empty());
}

// Experience is counted per set and stamina per trip to the sink: three sets give 3 points, while
// the one wash costs 3.0 in total.
TEST_F(ServiceFloorTest, ThreeSetsWashedGiveThreeBaristaXpAndOneWashOfStamina) {
    // The carrying limit must cover all three dishes, or the later presses could not add to the
    // same load.
    floor().tuning.max_carried_dishes = 3;
    // Mochi comes three times: each visit leaves its dish at another seat.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(arrive("mochi"));
        step();
        serve_by_hand("mochi");
        run(10.5);
        // The guest has to walk out completely before the same id can arrive again.
        run(4 * 40.0);
    }
    ASSERT_EQ(floor().seats().dishes().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // A picked-up dish stays in the list until it is washed, so the index moves on to the next
        // dish instead of staying at 0.
        ASSERT_TRUE(floor().press(floor().seats().dishes()[i].position));
        step();
    }
    EXPECT_EQ(floor().seats().carried_count(), 3);
    // Both values are read after the visits and the pick-ups, so the differences below belong to
    // the wash alone.
    const double stamina = state().stamina;
    const int xp = state().get_skill_xp("barista");
    press_object(RoomObject::SINK);
    step();
    EXPECT_EQ(state().get_skill_xp("barista") - xp, 3);
    EXPECT_DOUBLE_EQ(stamina - state().stamina, 3.0);
}

TEST_F(ServiceFloorTest, AGuestWithOrderCountThreeOrdersThreeTimesWithoutAGreeting) {
    ASSERT_TRUE(arrive("clover"));
    step();
    take_order_of("clover");
    // take_order_of is called only once. The two reorders queue themselves when the previous drink
    // is served, so each round starts directly at the machine.
    for (int serve = 0; serve < 3; ++serve) {
        press_object(RoomObject::MACHINE);
        step();
        board_prepares();
        step();
        carry_card_of("clover");
        if (serve < 2) {
            EXPECT_TRUE(display_.toasted("Clover would like another"));
            ASSERT_TRUE(floor().patience().contains("clover"));
            EXPECT_EQ(floor().patience().at("clover").phase, "post");
            // Exactly 60 means that the wait starts afresh with each reorder and does not continue
            // the one already partly spent.
            EXPECT_DOUBLE_EQ(floor().patience().at("clover").remaining, 60.0);
        }
    }
    EXPECT_EQ(floor().day_orders(), 3);
    EXPECT_TRUE(floor().road().queue.empty());
    EXPECT_FALSE(floor().patience().contains("clover"));
    EXPECT_EQ(dialogue_.greeted, std::vector<std::string>{"clover"}) << "reorders are not greeted";
}

TEST_F(ServiceFloorTest, TheWishAndMilkSoldOutEachCostAPointAndFallBackToTheStartDrink) {
    // The two shortages together take one point here, from 5 to 4: the latte cannot be made, and
    // the jasmine that replaces it is ordered instead.
    services().relationship_system().add_points("mochi", 5);
    state().inventory.set("coffee_beans", 0);
    state().inventory.set("oat_milk", 0);
    ASSERT_TRUE(arrive("mochi"));
    step();
    take_order_of("mochi");
    ASSERT_EQ(floor().road().queue.size(), 1u);
    const GuestOrder& order = floor().road().queue[0].order;
    EXPECT_EQ(order.item_id, "jasmine");
    // This field holds the display name for the message, whereas item_id holds the catalogue id.
    EXPECT_EQ(order.wanted_sold_out, "Latte");
    EXPECT_EQ(points("mochi"), 4);
}

TEST_F(ServiceFloorTest, WithNoMilkAtAllTheOrderAsksForMilkAndNamesThePreferredOne) {
    state().inventory.set("milk", 0);
    state().inventory.set("oat_milk", 0);
    // With one item on the menu there is no milk-free drink to fall back on, so the order is taken
    // although it cannot be made yet.
    state().active_menu = {"cappuccino"};
    ASSERT_TRUE(arrive("mochi"));
    step();
    take_order_of("mochi");
    ASSERT_EQ(floor().road().queue.size(), 1u);
    const GuestOrder& order = floor().road().queue[0].order;
    EXPECT_EQ(order.item_id, "cappuccino");
    // What to prepare and what to mention are kept apart: the order requires ordinary milk, while
    // milk_sold_out names the guest's favourite.
    EXPECT_EQ(order.required_milk, "milk");
    EXPECT_EQ(order.milk_sold_out, "Oat Milk");
}

TEST_F(ServiceFloorTest, TwoDrinksInARowOpenTheBoardForTheSecondWithoutAClick) {
    // The limit must be raised to 2 so that the second order can be taken while the first is open.
    floor().tuning.max_open_orders = 2;
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("rue"));
    step();
    take_order_of("mochi");
    take_order_of("rue");
    // This is the only machine press in the test. The second board has to open from the queue by
    // itself.
    press_object(RoomObject::MACHINE);
    step();
    ASSERT_EQ(board_.size(), 1u);
    board_prepares();
    EXPECT_EQ(board_.size(), 1u) << "the next opens at the end of the frame";
    step();
    ASSERT_EQ(board_.size(), 2u);
    EXPECT_EQ(board_[1].char_id, "rue");
}

TEST_F(ServiceFloorTest, BackOnTheBoardPutsTheOrderBeforeEveryTicket) {
    floor().tuning.max_open_orders = 3;
    state().active_menu = {"latte", "toast"};
    for (const char* id : {"mochi", "rue", "clover"}) ASSERT_TRUE(arrive(id));
    step();
    for (const char* id : {"mochi", "rue", "clover"}) take_order_of(id);
    press_object(RoomObject::MACHINE);
    step();
    ASSERT_EQ(board_.size(), 1u);
    // The test does not fix whose order the machine takes first, so it remembers the guest who was
    // picked.
    const std::string first = board_[0].char_id;
    // Setting aside puts the order back at the head of the queue and ends the preparation, so the
    // total stays at 3 and no guest is lost.
    orders().abandon_order();
    ASSERT_FALSE(floor().road().queue.empty());
    EXPECT_EQ(floor().road().queue.front().char_id, first);
    EXPECT_EQ(floor().road().queue.size(), 3u);
    EXPECT_FALSE(floor().road().prepping);
    EXPECT_TRUE(display_.toasted("Order set aside — come back to it any time"));
}

TEST_F(ServiceFloorTest, CancelOnTheBoardApologisesAndSendsTheGuestAwayWithoutPenalty) {
    services().relationship_system().add_points("mochi", 5);
    ASSERT_TRUE(arrive("mochi"));
    step();
    take_order_of("mochi");
    press_object(RoomObject::MACHINE);
    step();
    // Giving up differs from abandon_order: the order is dropped, the guest is sent off at once
    // without another step, and the 5 points stay whole.
    orders().give_up_order();
    EXPECT_TRUE(display_.toasted("You apologised to Mochi — the café was out of an ingredient"));
    EXPECT_EQ(points("mochi"), 5);
    EXPECT_FALSE(bodies_.has_body("mochi"));
}

TEST_F(ServiceFloorTest, GoldenOrdersGoStraightToTheBoardEvenWithThePilot) {
    state().pilot_mode = true;
    ASSERT_TRUE(arrive("mochi"));
    step();
    // The signal acts during the emit itself, so the board is open without a step, and without any
    // order having been taken from the guest.
    services().magic_system().serve_resonance_requested.emit("mochi", "latte");
    ASSERT_EQ(board_.size(), 1u);
    EXPECT_TRUE(board_[0].order.golden);
    EXPECT_TRUE(floor().road().queue.empty());
    EXPECT_FALSE(display_.tickets.contains("mochi"));
    // A golden order that goes straight to the board comes from no station, which is recorded as
    // an empty name.
    EXPECT_TRUE(floor().road().prepping_station.empty());
    board_prepares();
    ASSERT_EQ(floor().road().cards.size(), 1u);
    EXPECT_TRUE(floor().road().cards[0].order.golden);
    // An item the catalogue does not know is refused with a toast, and the floor's records must
    // still agree afterwards.
    services().magic_system().serve_resonance_requested.emit("mochi", "no_such_item");
    EXPECT_TRUE(display_.toasted("You can't make that just now"));
    EXPECT_TRUE(faults().empty());
}

TEST_F(ServiceFloorTest, AGoldenOrderDuringAnotherPreparationTakesTheRoad) {
    floor().tuning.max_open_orders = 2;
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("rue"));
    step();
    take_order_of("mochi");
    press_object(RoomObject::MACHINE);
    step();
    // The board is busy with mochi, so this order joins the queue like an ordinary one, with a
    // ticket and "post" patience for a guest who never ordered.
    services().magic_system().serve_resonance_requested.emit("rue", "latte");
    ASSERT_EQ(floor().road().queue.size(), 1u);
    EXPECT_TRUE(floor().road().queue[0].order.golden);
    EXPECT_EQ(floor().patience().at("rue").phase, "post");
    EXPECT_EQ(display_.tickets.at("rue"), "open");
    // The pilot still leaves it to the board.
    state().pilot_mode = true;
    // Finishing mochi's drink lets the queue move on. The pilot is on by now, yet the golden order
    // opens a second board instead of being prepared automatically.
    board_prepares();
    step();
    ASSERT_EQ(board_.size(), 2u);
    EXPECT_TRUE(board_[1].order.golden);
}

TEST_F(ServiceFloorTest, AGoldenOrderForALingeringGuestLeavesTheLingerAloneAndIsForgotten) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    serve_by_hand("mochi");
    services().magic_system().serve_resonance_requested.emit("mochi", "latte");
    ASSERT_TRUE(floor().road().prepping);
    // The linger must end on time and leave its dish although an order for the same guest is open
    // on the board.
    run(10.5);
    EXPECT_EQ(floor().seats().dishes().size(), 1u) << "the linger ran on";
    int cancelled = 0;
    // Connected only now, so the count covers just the walk-out. The order that was open must fail
    // exactly once when its guest is gone.
    orders().order_failed.connect([&](const std::string&) { ++cancelled; });
    run(4 * 40.0);
    EXPECT_FALSE(bodies_.has_body("mochi"));
    EXPECT_FALSE(floor().road().prepping);
    EXPECT_EQ(cancelled, 1) << "the board closes";
    EXPECT_TRUE(faults().empty());
}

TEST_F(ServiceFloorTest, APilotServeAtAMissShowsMissedAndPaysNothing) {
    // With the three chances at zero, a miss is the only result left, which makes the random draw
    // predictable.
    state().pilot_perfect_chance = 0.0;
    state().pilot_good_chance = 0.0;
    state().pilot_acceptable_chance = 0.0;
    state().pilot_mode = true;
    const std::int64_t gold = state().gold;
    ASSERT_TRUE(arrive("mochi"));
    // Nothing is pressed here: the pilot takes the order, prepares it and serves it within three
    // seconds.
    run(3.0);
    ASSERT_TRUE(floor().is_served("mochi"));
    EXPECT_TRUE(display_.toasted("Missed"));
    EXPECT_EQ(state().gold, gold);
    EXPECT_EQ(overlays_.emotes.back(), std::string("mochi:") + EMOTE_DISCOMFORT);
}

TEST_F(ServiceFloorTest, ThePilotGivesUpAnOrderThePantryCannotMake) {
    state().pilot_mode = true;
    floor().tuning.max_open_orders = 2;
    // One bean is enough for one of the two lattes. Taking an order does not reserve stock, so
    // both are accepted and the shortage shows only during preparation.
    state().inventory.set("coffee_beans", 1);
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("rue"));
    step();
    take_order_of("mochi");
    take_order_of("rue");
    // Added after the orders are taken, so that only the giving up could change the 5 points.
    services().relationship_system().add_points("rue", 5);
    press_object(RoomObject::MACHINE);
    step();
    // The second step lets the next order in the queue come up and be given up.
    step();
    EXPECT_EQ(floor().road().cards.size(), 1u);
    EXPECT_EQ(state().inventory.get("coffee_beans"), 0);
    // Either guest may have been prepared first. Whoever owns the card stays, and the other one
    // must be gone.
    EXPECT_FALSE(bodies_.has_body(floor().road().cards[0].char_id == "mochi" ? "rue" : "mochi"));
    EXPECT_TRUE(display_.toasts.back().find("out of an ingredient") != std::string::npos);
    EXPECT_EQ(points("rue"), 5);
}

TEST_F(ServiceFloorTest, AShyObserverWatchesThenLeavesNoticedOrNot) {
    ASSERT_TRUE(arrive("wren"));
    step();
    EXPECT_EQ(floor().observers().at("wren"), "watching");
    EXPECT_TRUE(bodies_.bodies.at("wren").sitting);
    // An observer sits without taking one of the floor's seats and without a patience entry, so it
    // neither blocks guests nor times out like them.
    EXPECT_EQ(floor().seats().held_by("wren"), nullptr);
    EXPECT_FALSE(floor().patience().contains("wren"));
    ASSERT_TRUE(press_guest("wren"));
    step();
    EXPECT_EQ(floor().observers().at("wren"), "done");
    // This count lasts beyond the visit, and it is what lets the guest come as an ordinary one
    // next time.
    EXPECT_EQ(state().observer_interactions.at("wren"), 1);
    EXPECT_EQ(overlays_.said.back(),
              "wren:*Wren meets your eyes for a moment. Next visit, they might just say hello…*");
    // The two runs bracket the departure: still there after 2.9 seconds, gone by 3.1.
    run(2.9);
    EXPECT_TRUE(bodies_.has_body("wren"));
    run(0.2);
    EXPECT_FALSE(bodies_.has_body("wren"));
    run(1.0);
    // Next visit it sits as an ordinary guest.
    ASSERT_TRUE(arrive("wren"));
    step();
    EXPECT_NE(floor().seats().held_by("wren"), nullptr);
}

TEST_F(ServiceFloorTest, AnUnnoticedObserverLeavesWithinItsStay) {
    ASSERT_TRUE(arrive("wren"));
    // The length of the stay is not fixed to one value here: the observer must last 44.9 seconds
    // and be gone by 75.1.
    run(44.9);
    EXPECT_TRUE(bodies_.has_body("wren"));
    run(30.2);
    EXPECT_FALSE(bodies_.has_body("wren"));
}

TEST_F(ServiceFloorTest, CleaningEmptiesEveryPlaceAndFreesEverySeat) {
    // The pilot gets orders as far as cards before the clean, so the check covers more than
    // waiting guests.
    state().pilot_mode = true;
    floor().tuning.max_open_orders = 3;
    for (const char* id : {"mochi", "rue"}) ASSERT_TRUE(arrive(id));
    step();
    take_order_of("mochi");
    take_order_of("rue");
    press_object(RoomObject::MACHINE);
    step();
    // The day is stopped first so that the day loop cannot send in guests while the floor is being
    // emptied.
    day_loop().stop_day();
    floor().clean();
    EXPECT_EQ(floor().road().open_count(), 0);
    EXPECT_TRUE(floor().patience().empty());
    EXPECT_TRUE(display_.tickets.empty());
    EXPECT_EQ(floor().seats().free_seats().size(), 3u);
    EXPECT_TRUE(faults().empty());
}

}  // namespace
}  // namespace game::test
