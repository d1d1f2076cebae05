/*
 * Takes CafeDay through the stages of a day and checks what each one leaves in the game state and
 * in the recording fakes. The path is start_up in the morning, rest in the evening, then either
 * the shop or go_to_next_day, then the summary, and summary_confirmed, which sleeps into the next
 * morning. State is shared between the day, the floor and the day loop, so the tests set the hour
 * or the flags directly to reach a stage quickly. The last two tests cover a floor with most of
 * its links null and a whole day played by the pilot.
 */
#include "tests/game/cafe/floor_fakes.h"

#include "game/cafe/floor_invariants.h"
#include "game/garden/garden_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::test {
namespace {

class CafeDayTest : public FloorTest {
  protected:
    CafeDay& cafe_day() { return *day_; }
    // The quantity is fixed at 4, so a delivery that lands on the fixture's stock of 20 bread
    // leaves 24.
    void due_delivery(const char* item, int day) {
        PendingDelivery delivery;
        delivery.item_id = item;
        delivery.quantity = 4;
        delivery.arrives_day = day;
        delivery.type = "ingredient";
        state().pending_deliveries.push_back(delivery);
    }
    // Closing time in the evening, through Rest.
    void rest_in_the_evening() {
        // The hour is set directly because rest does nothing earlier in the day; no day loop step
        // is needed to get there.
        state().current_hour = 21.5;
        cafe_day().rest();
    }
};

// The fixture starts with both stations ready and the café open, so the three false flags below
// can come only from start_up. Today is day 2: the bread due on day 2 lands, while the milk due on
// day 3 is left out of the card.
TEST_F(CafeDayTest, ANewDayGathersItsArrivalsAndStartsCold) {
    state().current_hour = 15.0;
    due_delivery("bread", 2);
    due_delivery("milk", 3);
    cafe_day().start_up();
    EXPECT_DOUBLE_EQ(state().current_hour, 8.0);
    EXPECT_FALSE(state().coffee_machine_ready);
    EXPECT_FALSE(state().stove_ready);
    EXPECT_FALSE(state().cafe_open);
    EXPECT_TRUE(day_loop().is_running());
    EXPECT_EQ(place_.labels.at(RoomObject::MACHINE), "Coffee machine\n(click to warm up)");
    EXPECT_EQ(place_.labels.at(RoomObject::STOVE), "Stove\n(click to heat)");
    ASSERT_EQ(panels_.arrivals_opened.size(), 1u);
    ASSERT_EQ(panels_.arrivals_opened[0].size(), 1u);
    EXPECT_EQ(panels_.arrivals_opened[0][0].item_id, "bread");
    EXPECT_EQ(state().inventory.get("bread"), 24);

    // The menu board shows the morning's arrivals on its first opening only.
    press_object(RoomObject::MENU);
    // The press is followed by a frame before the board is expected to open. The first opening
    // carries the bread entry and the second an empty list, so the arrivals are handed to the
    // board once.
    step();
    press_object(RoomObject::MENU);
    step();
    ASSERT_EQ(panels_.menu_opened.size(), 2u);
    EXPECT_EQ(panels_.menu_opened[0].size(), 1u);
    EXPECT_TRUE(panels_.menu_opened[1].empty());
}

TEST_F(CafeDayTest, AMorningWithNothingToAnnounceOpensNoCard) {
    cafe_day().start_up();
    EXPECT_TRUE(panels_.arrivals_opened.empty());
}

// A resumed day skips the morning reset: hour and flags stay as saved, and the bread due today
// stays pending instead of landing again on top of the saved stock. Station labels are still drawn
// from the flags, so the machine reads as warm and the stove as cold.
TEST_F(CafeDayTest, AResumedDayKeepsItsHourAndFlagsAndOpensNoCard) {
    state().resumed_from_save = true;
    state().current_hour = 14.5;
    state().coffee_machine_ready = true;
    state().stove_ready = false;
    state().cafe_open = true;
    due_delivery("bread", 2);
    cafe_day().start_up();
    // start_up uses up the flag, so a later morning is not taken for a resumed one.
    EXPECT_FALSE(state().resumed_from_save);
    EXPECT_DOUBLE_EQ(state().current_hour, 14.5);
    EXPECT_TRUE(state().coffee_machine_ready);
    EXPECT_TRUE(state().cafe_open);
    EXPECT_EQ(place_.labels.at(RoomObject::MACHINE), "Coffee machine\n(warmed up ✓)");
    EXPECT_EQ(place_.labels.at(RoomObject::STOVE), "Stove\n(click to heat)");
    EXPECT_TRUE(panels_.arrivals_opened.empty());
    EXPECT_EQ(state().pending_deliveries.size(), 1u);
    EXPECT_TRUE(day_loop().is_running());
}

TEST_F(CafeDayTest, RestActsOnlyInTheEveningAndClosesTheDayOnce) {
    cafe_day().start_up();
    int ended = 0;
    day_loop().day_ended.connect([&](const Record&) { ++ended; });
    state().current_hour = 15.0;
    cafe_day().rest();
    // A hidden place stands for the player being in another room. The hour is then moved to the
    // evening, so this second call is refused for the room alone, as the first was for the hour
    // alone.
    place_.shown = false;
    state().current_hour = 21.5;
    cafe_day().rest();
    EXPECT_EQ(ended, 0) << "before the evening, or from another room";
    EXPECT_TRUE(panels_.log.empty());
    place_.shown = true;
    rest_in_the_evening();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(day_loop().is_running());
    EXPECT_TRUE(floor().winding_down());
    EXPECT_TRUE(state().interaction_active);
    // The day loop has already stopped, and a repeated call must neither emit day_ended again nor
    // put a second "rest" in the panel log.
    cafe_day().rest();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(panels_.log, std::vector<std::string>{"rest"});
    EXPECT_EQ(panels_.rest_card,
              (std::vector<std::string>{"Day 2 · Spring", "The café is closed",
                                        "Orders placed now arrive tomorrow at 8:00."}));
}

// The hour on the card is the usual 8:00 less the upgrade's hours: 8 - 1 = 7, hence "tomorrow at
// 7:00".
TEST_F(CafeDayTest, TheRestCardNamesTheEarlierHourOfAnOpenEarlyUpgrade) {
    Record catalogue = floor_catalogue();
    // The upgrade is added to this test's own copy of the catalogue, which then has to be loaded
    // again for the services to know its id.
    catalogue["upgrades"].push_back(
        Record::parse(R"({"id": "early_bird", "effect": "open_early", "hours": 1})"));
    use_catalogue(catalogue);
    state().purchased_upgrades = {"early_bird"};
    cafe_day().start_up();
    rest_in_the_evening();
    EXPECT_EQ(panels_.rest_card.at(2), "Orders placed now arrive tomorrow at 7:00.");
}

TEST_F(CafeDayTest, WindingDownSendsEveryGuestOutAndEmptiesTheFloor) {
    int edit_exits = 0;
    // CafeDay leaves edit mode through this callback, so the test supplies one that both counts
    // the call and clears the state.
    cafe_day().set_edit_mode_exit([&] {
        ++edit_exits;
        state().set_edit_mode(false);
    });
    cafe_day().start_up();
    // start_up has just made the machine cold, so it is set ready again; the press below can then
    // start preparing the order instead of warming the machine up.
    state().coffee_machine_ready = true;
    ASSERT_TRUE(arrive("mochi"));
    step();
    take_order_of("mochi");
    press_object(RoomObject::MACHINE);
    step();
    // By now there is a seated guest, an open order, a preparation under way and edit mode
    // switched on, so each check below has something to clear.
    state().set_edit_mode(true);
    rest_in_the_evening();
    EXPECT_EQ(edit_exits, 1);
    EXPECT_FALSE(state().edit_mode());
    EXPECT_TRUE(day_loop().get_active_character_ids().empty());
    EXPECT_FALSE(bodies_.has_body("mochi"));
    EXPECT_EQ(floor().road().open_count(), 0);
    EXPECT_FALSE(floor().road().prepping);
    EXPECT_TRUE(floor().patience().empty());
    EXPECT_TRUE(display_.tickets.empty());
}

TEST_F(CafeDayTest, ShoppingForTomorrowLeadsToTheSummaryWhenTheShopCloses) {
    cafe_day().start_up();
    rest_in_the_evening();
    cafe_day().shop_for_tomorrow();
    EXPECT_TRUE(panels_.summaries.empty());
    // Gold is compared with its amount at the start of the day, and the summary is built after the
    // shop closes. Evening purchases therefore count: with no sales, spending 120 gives
    // gold_earned -120.
    state().gold -= 120;  // bought in the evening shop
    state().interaction_active = false;
    cafe_day().shop_closed();
    ASSERT_EQ(panels_.summaries.size(), 1u);
    EXPECT_EQ(panels_.summaries[0].gold_earned, -120);
    EXPECT_EQ(panels_.summaries[0].next_day, 3);
}

TEST_F(CafeDayTest, WithoutAShopTheSummaryFollowsAtOnce) {
    // open_shop now returns false, and shop_for_tomorrow must go on to the summary itself, since
    // no shop_closed call will follow.
    panels_.has_shop = false;
    cafe_day().start_up();
    rest_in_the_evening();
    cafe_day().shop_for_tomorrow();
    EXPECT_EQ(panels_.summaries.size(), 1u);
}

TEST_F(CafeDayTest, TheSummaryCountsTheDaysChangesAndSleepBeginsTheNextDayAndSaves) {
    // These points come before start_up, so they belong to the starting level and rue must be
    // absent from the day's changes; the 4 points given to mochi afterwards are the single entry
    // expected.
    services().relationship_system().add_points("rue", 2);
    cafe_day().start_up();
    services().relationship_system().add_points("mochi", 4);
    StorybookSystem& storybook = services().storybook_system();
    // Two perfect serves and one favourite food are three recordings, matching the 3 expected in
    // the summary.
    storybook.record_perfect_serve("mochi");
    storybook.record_perfect_serve("mochi");
    storybook.record_favourite_food("mochi", "latte");
    due_delivery("bread", 3);
    rest_in_the_evening();
    cafe_day().go_to_next_day();
    EXPECT_FALSE(state().interaction_active);
    ASSERT_EQ(panels_.summaries.size(), 1u);
    const DaySummaryData& summary = panels_.summaries[0];
    EXPECT_EQ(summary.day, 2);
    EXPECT_EQ(summary.storybook_added, 3);
    ASSERT_EQ(summary.relationships.size(), 1u);
    EXPECT_EQ(summary.relationships[0], (RelationshipChange{"Mochi", 4}));

    cafe_day().summary_confirmed();
    EXPECT_EQ(state().day, 3);
    EXPECT_FALSE(state().coffee_machine_ready);
    EXPECT_FALSE(state().cafe_open);
    EXPECT_FALSE(floor().winding_down());
    ASSERT_EQ(panels_.arrivals_opened.size(), 1u);
    EXPECT_EQ(panels_.arrivals_opened[0][0].item_id, "bread");
    EXPECT_TRUE(std::filesystem::exists(services().save_system().slot_path(0)));
    // The first confirm moved day 2 to day 3 and saved to slot 0; a repeated one must not skip a
    // day.
    cafe_day().summary_confirmed();
    EXPECT_EQ(state().day, 3) << "a second confirm does not sleep again";
}

TEST_F(CafeDayTest, ProduceAnnouncedOvernightArrivesNextMorning) {
    cafe_day().start_up();
    // The signal is emitted by hand, so no plant has to grow. The produce waits in
    // overnight_produce until the next start of day, where it becomes the last arrival entry.
    services().garden_system().plant_produced.emit("clover_seed", "honey", 2);
    ASSERT_EQ(cafe_day().overnight_produce().size(), 1u);
    rest_in_the_evening();
    cafe_day().go_to_next_day();
    cafe_day().summary_confirmed();
    ASSERT_EQ(panels_.arrivals_opened.size(), 1u);
    const ArrivalEntry& entry = panels_.arrivals_opened[0].back();
    EXPECT_EQ(entry.item_id, "honey");
    EXPECT_EQ(entry.type, "garden");
    EXPECT_EQ(entry.note, "Waiting at the beehive — collect it there");
}

TEST_F(CafeDayTest, WithoutItsNeighboursTheFloorAndTheDayGoOnInSilence) {
    // The null entries are, in order, overlays, display, dialogue, chat and panels. The floor and
    // the day receive their links when they are built, so make_floor must run again for the change
    // to count.
    links_ = {&bodies_, nullptr, &avatar_, &place_, nullptr, nullptr, nullptr, nullptr};
    make_floor();
    cafe_day().start_up();
    state().coffee_machine_ready = true;
    state().cafe_open = true;
    ASSERT_TRUE(arrive("mochi"));
    step();
    ASSERT_TRUE(press_guest("mochi"));
    step();
    ASSERT_EQ(floor().road().queue.size(), 1u) << "no dialogue box: revealed at once";
    press_object(RoomObject::MACHINE);
    step();
    board_prepares();
    step();
    carry_card_of("mochi");
    ASSERT_TRUE(floor().is_served("mochi"));
    ASSERT_TRUE(press_guest("mochi"));
    step();  // no chat: talking does nothing
    rest_in_the_evening();
    // With no panel to wait for, the one rest call runs through to the next morning, so day 2
    // becomes day 3.
    EXPECT_EQ(state().day, 3) << "no rest card, shop or summary: the room sleeps";
    EXPECT_FALSE(state().interaction_active);
}

// A whole day by the pilot: the morning as a player does it, then the pilot alone, with
// the floor's invariants checked every frame.
TEST_F(CafeDayTest, APilotOnlyDayServesGuestsAndEndsInTheNextDaysSave) {
    // The menu mixes drinks and food, so both the machine and the stove are warmed before the
    // pilot takes over.
    state().active_menu = {"latte", "jasmine", "toast"};
    cafe_day().start_up();
    press_object(RoomObject::MACHINE);
    step();
    press_object(RoomObject::STOVE);
    step();
    press_object(RoomObject::MENU);
    step();
    state().cafe_open = true;  // the board's "Open the Café"
    state().pilot_mode = true;
    int frames = 0;
    // The frame limit turns a day that never ends into a failure at the check after the loop
    // instead of a hanging test.
    for (; day_loop().is_running() && frames < 200000; ++frames) {
        // The fixture's step runs the bodies and the floor but not the day loop, so both are
        // advanced by the same 0.1 each frame.
        day_loop().step(0.1);
        step(0.1);
        const std::vector<std::string> broken =
            floor_faults(floor(), day_loop().get_active_character_ids());
        // The streamed message is evaluated only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(broken.empty()) << "frame " << frames << ": " << broken.front();
    }
    ASSERT_FALSE(day_loop().is_running());
    EXPECT_GT(floor().day_orders(), 0);
    EXPECT_EQ(panels_.log.back(), "rest");
    cafe_day().go_to_next_day();
    ASSERT_EQ(panels_.summaries.size(), 1u);
    EXPECT_EQ(panels_.summaries[0].orders_served, floor().day_orders());
    EXPECT_GT(panels_.summaries[0].gold_earned, 0);
    cafe_day().summary_confirmed();
    EXPECT_EQ(state().day, 3);
    EXPECT_TRUE(std::filesystem::exists(services().save_system().slot_path(0)));
}

}  // namespace
}  // namespace game::test
