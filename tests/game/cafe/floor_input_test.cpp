/*
 * Plays the cafe floor through presses and frame steps, then checks what came of them: a pending
 * interaction, a walk, a toast or a panel. The fixture's helpers build on one another, from a
 * queued order to a card on the counter to a dirty dish, so a test can begin at the stage it
 * needs. Where a test wants to read an interaction before it completes, it sets avatar_.blocked to
 * hold the walk, then moves avatar_.at by hand or lifts the block so that the next step() finishes
 * it. The pilot tests let the floor choose its own next interaction and mostly just pass time.
 */
#include "tests/game/cafe/floor_fakes.h"

#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace game::test {
namespace {

using Kind = PendingInteraction::Kind;

class FloorInputTest : public FloorTest {
  protected:
    // A guest seated and asked, with its order waiting in the machine's queue.
    void queued(const std::string& id) {
        // A fatal gtest assertion returns only from this helper, so after a failed arrival the
        // calling test still runs on and may report further failures.
        ASSERT_TRUE(arrive(id));
        step();
        take_order_of(id);
    }
    // Prepared by the board and left on the counter.
    void on_counter(const std::string& id) {
        // One press is enough only while coffee_machine_ready is true. On a cold machine the first
        // press just warms it, and no card would reach the counter.
        queued(id);
        press_object(RoomObject::MACHINE);
        step();
        board_prepares();
        step();
    }
    // A served guest's dish left at its seat.
    void dish_of(const std::string& id) {
        on_counter(id);
        carry_card_of(id);
        run(10.5);
    }
};

TEST_F(FloorInputTest, APressNearTheMenuBoardAndTheMachineUsesTheBoard) {
    place_.objects[RoomObject::MENU] = {470.0f, 150.0f};
    // The press lands 15 units to the right of the menu's marker. It has to be taken as a press on
    // the board although the machine is near too, so the test reads which object became pending.
    ASSERT_TRUE(floor().press({485.0f, 150.0f}));
    EXPECT_EQ(floor().pending().object, RoomObject::MENU);
    step();
    EXPECT_EQ(panels_.menu_opened.size(), 1u);
}

TEST_F(FloorInputTest, TheDoorAndTheSignAreWalksToTheirApproachMarkers) {
    // With the walk held, the first step must leave the panel log empty. Setting avatar_.at to the
    // door then plays the arrival.
    avatar_.blocked = true;
    ASSERT_TRUE(press_object(RoomObject::DOOR));
    EXPECT_EQ(avatar_.target, place_.objects[RoomObject::DOOR]);
    step();
    EXPECT_TRUE(panels_.log.empty()) << "nothing happens before the avatar is there";
    avatar_.at = place_.objects[RoomObject::DOOR];
    step();
    EXPECT_EQ(panels_.log, std::vector<std::string>{"garden"});
    avatar_.blocked = false;
    press_object(RoomObject::AREAS);
    step();
    // The log still holds "garden" from the door, so only its last entry belongs to the sign.
    EXPECT_EQ(panels_.log.back(), "travel");
}

// A machine whose standing point the furniture covers is still reached: the avatar is
// sent to the walkable point nearest it, and arriving there runs the machine.
TEST_F(FloorInputTest, AStandingPointOffTheFloorIsTakenOntoIt) {
    state().coffee_machine_ready = false;
    // The floor now begins 90 units further along y than the machine's marker, so the walk has to
    // end at floor_top instead of at the marker. The machine starts cold, which makes its warming
    // the proof that the arrival counted.
    place_.floor_top = place_.objects[RoomObject::MACHINE].y + 90.0f;
    avatar_.blocked = true;
    ASSERT_TRUE(press_object(RoomObject::MACHINE));
    EXPECT_EQ(avatar_.target.y, *place_.floor_top);
    avatar_.at = avatar_.target;
    step();
    EXPECT_TRUE(state().coffee_machine_ready);
}

TEST_F(FloorInputTest, TheTutorialLockRefusesObjectsWithAToastAndGuestsInSilence) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    // The lock lists the objects that may still be used. A refused object swallows the press and
    // returns true, while a refused guest returns false so that the press can become an ordinary
    // walk.
    state().tutorial_lock = {"machine", "stove"};
    EXPECT_TRUE(press_object(RoomObject::MENU));
    EXPECT_TRUE(display_.toasted("Let's follow the hint first!"));
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
    // The refusal of the menu left its toast in the list, so silence is checked by the count
    // staying the same.
    const size_t toasts = display_.toasts.size();
    EXPECT_FALSE(press_guest("mochi")) << "the press goes on to the avatar";
    EXPECT_EQ(display_.toasts.size(), toasts);
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
    EXPECT_TRUE(press_object(RoomObject::MACHINE));
    EXPECT_EQ(floor().pending().object, RoomObject::MACHINE);
}

TEST_F(FloorInputTest, ModesAndModalPanelsLeavePressesAlone) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> modes = {
        {"edit", [&](bool on) { state().set_edit_mode(on); }},
        {"photo", [&](bool on) { state().set_photo_mode(on); }},
        {"modal", [&](bool on) { state().interaction_active = on; }},
    };
    // Each mode is switched off before the next goes on, so a refusal can be put down to a single
    // mode. The press after the loop shows that the sink answers again once all are off.
    for (const auto& [name, set] : modes) {
        set(true);
        EXPECT_FALSE(press_object(RoomObject::SINK)) << name;
        EXPECT_EQ(floor().pending().kind, Kind::NONE) << name;
        set(false);
    }
    EXPECT_TRUE(press_object(RoomObject::SINK));
}

TEST_F(FloorInputTest, APressOnEmptyFloorClearsThePendingInteraction) {
    avatar_.blocked = true;
    press_object(RoomObject::SINK);
    ASSERT_EQ(floor().pending().kind, Kind::OBJECT);
    // The result false means that the floor did not use the press, not that nothing changed: the
    // pending sink is dropped all the same.
    EXPECT_FALSE(floor().press({640.0f, 620.0f}));
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
}

struct HandsFullCase {
    const char* name;
    bool upgrade;
    const char* toast;
};

class HandsFullTest : public FloorInputTest, public ::testing::WithParamInterface<HandsFullCase> {};

TEST_P(HandsFullTest, AGuestAtTheOrderLimitGetsTheTextOfTheUpgrades) {
    if (GetParam().upgrade) {
        // The base limit goes to 0 and the tray adds one, so 0 + 1 = 1 order may be open. Both
        // cases therefore reach the limit with mochi's order, and only the wording of the toast
        // differs.
        state().purchased_upgrades = {"big_tray"};
        floor().tuning.max_open_orders = 0;
    }
    queued("mochi");
    ASSERT_TRUE(arrive("rue"));
    step();
    ASSERT_TRUE(press_guest("rue"));
    EXPECT_TRUE(display_.toasted(GetParam().toast));
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
    // Mochi's own order is already open, so the limit does not matter here and the toast speaks of
    // that order instead.
    ASSERT_TRUE(press_guest("mochi"));
    EXPECT_TRUE(display_.toasted("Their order's on the way"));
}

// The lambda supplies the suffix of each test's name, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandsFullTest,
    ::testing::Values(HandsFullCase{"without_tray", false,
                                    "Hands full — a Serving Tray in the shop lets you juggle more"},
                      HandsFullCase{"with_tray", true, "Hands full — serve someone first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorInputTest, AnEmptyPantryRefusesTheTake) {
    ASSERT_TRUE(arrive("mochi"));
    step();
    // Emptied only once the guest is in and waiting, so the refusal comes from the take and not
    // from the arrival.
    state().inventory = CountMap();
    ASSERT_TRUE(press_guest("mochi"));
    EXPECT_TRUE(display_.toasted("The pantry's empty — nothing left to make"));
    EXPECT_EQ(floor().pending().kind, Kind::NONE);
}

TEST_F(FloorInputTest, ACardClickEndsInTheDelivery) {
    on_counter("mochi");
    // Held from the start, so that both halves can be seen: the walk to the card, then the walk to
    // the guest that reaching the card sets off without a second press.
    avatar_.blocked = true;
    ASSERT_TRUE(floor().press(floor().card_position(0)));
    EXPECT_EQ(floor().pending().kind, Kind::CARD);
    avatar_.at = floor().card_position(0);
    step();
    EXPECT_EQ(floor().pending().kind, Kind::DELIVER);
    EXPECT_EQ(avatar_.target, floor().seats().held_by("mochi")->def.position);
    // The avatar stands 63 units beside the guest and not on the target itself, which is still
    // close enough to hand the order over.
    avatar_.at = bodies_.position("mochi") + engine::Vec2{63.0f, 0.0f};
    step();
    EXPECT_TRUE(floor().is_served("mochi"));
}

TEST_F(FloorInputTest, TheCounterRowClosesUpWhenTheMiddleCardGoes) {
    floor().tuning.max_open_orders = 3;
    for (const char* id : {"mochi", "rue", "clover"}) queued(id);
    // One use of the machine prepares one order, so three queued drinks take three rounds.
    for (int i = 0; i < 3; ++i) {
        press_object(RoomObject::MACHINE);
        step();
        board_prepares();
        step();
    }
    ASSERT_EQ(floor().road().cards.size(), 3u);
    // The guest behind the last card is read here instead of assumed, so the test does not depend
    // on the order in which cards come out.
    const std::string last = floor().road().cards[2].char_id;
    // Taking the card at index 1 leaves two, and the one from index 2 must move down to index 1.
    // Positions on the counter follow the index, so a gap would put later presses on the wrong
    // card.
    ASSERT_TRUE(floor().press(floor().card_position(1)));
    step();
    ASSERT_EQ(floor().road().cards.size(), 2u);
    EXPECT_EQ(floor().road().cards[1].char_id, last);
}

struct CarryRefusal {
    const char* name;
    bool carry_order;
    int dishes_carried;
    bool tub;
    bool press_card;
    const char* toast;
};

class CarryRefusalTest : public FloorInputTest,
                         public ::testing::WithParamInterface<CarryRefusal> {};

TEST_P(CarryRefusalTest, NeverAnOrderAndDishesAtOnce) {
    const CarryRefusal& c = GetParam();
    if (c.tub) {
        state().purchased_upgrades = {"dish_tub"};
        // The base cap goes to 0, which leaves the dish_tub upgrade to decide the limit. The case
        // then picks up one dish and expects the next to be refused.
        floor().tuning.max_carried_dishes = 0;
    }
    floor().tuning.max_open_orders = 3;
    dish_of("mochi");
    dish_of("bram");
    run(4 * 40.0);
    if (c.dishes_carried > 0) {
        // A carried dish stays in dishes() with its carried flag set, so the index has to advance
        // to reach the next one.
        for (int i = 0; i < c.dishes_carried; ++i) {
            ASSERT_TRUE(floor().press(floor().seats().dishes()[static_cast<size_t>(i)].position));
            step();
        }
    }
    on_counter("clover");
    if (c.carry_order) {
        ASSERT_TRUE(floor().press(floor().card_position(0)));
        // Blocked only after the press: the avatar gets to the card, but the delivery that follows
        // is held, so the order is still in hand for the next press.
        avatar_.blocked = true;
        step();
        ASSERT_TRUE(floor().road().carrying);
    }
    if (c.press_card) {
        // Another card on the counter.
        ASSERT_FALSE(floor().road().cards.empty());
        ASSERT_TRUE(floor().press(floor().card_position(0)));
    } else {
        // A dish already in hand cannot stand for the refused one, so one still lying at a seat is
        // looked for.
        const Dish* free_dish = nullptr;
        for (const Dish& dish : floor().seats().dishes())
            if (!dish.carried) free_dish = &dish;
        ASSERT_NE(free_dish, nullptr);
        ASSERT_TRUE(floor().press(free_dish->position));
    }
    EXPECT_EQ(display_.toasts.back(), c.toast);
    // The rule behind all four cases: whatever was pressed, an order and dishes are never in hand
    // together.
    EXPECT_FALSE(floor().road().carrying && floor().seats().carried_count() > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarryRefusalTest,
    ::testing::Values(
        CarryRefusal{"card_while_dishes", false, 1, false, true, "Hands full"},
        CarryRefusal{"dish_while_order", true, 0, false, false, "Deliver the order first"},
        CarryRefusal{"dish_cap", false, 1, false, false,
                     "Hands full — a Bus Tub in the shop holds more dishes"},
        CarryRefusal{"dish_cap_with_tub", false, 1, true, false, "Can't carry more dishes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorInputTest, WashingWithNothingCarriedSaysSo) {
    press_object(RoomObject::SINK);
    step();
    EXPECT_TRUE(display_.toasted("No dishes to wash"));
}

TEST_F(FloorInputTest, AColdStationWarmsOnTheFirstUseAndPreparesOnTheNext) {
    state().coffee_machine_ready = false;
    queued("mochi");
    press_object(RoomObject::MACHINE);
    step();
    EXPECT_TRUE(state().coffee_machine_ready);
    EXPECT_EQ(place_.labels.at(RoomObject::MACHINE), "Coffee machine\n(warmed up ✓)");
    // The first use only warms the machine. The order stays in the queue until the second press
    // puts it on the board.
    EXPECT_TRUE(board_.empty());
    press_object(RoomObject::MACHINE);
    step();
    EXPECT_EQ(board_.size(), 1u);
    board_prepares();
    press_object(RoomObject::STOVE);
    step();
    EXPECT_TRUE(display_.toasted("No food orders to make"));
}

class PilotTest : public FloorInputTest {
  protected:
    // Pilot mode starts switched on. Tests that prepare a scene with the helpers switch it off
    // first, or the pilot would act during the helpers' own steps, and switch it on again
    // afterwards.
    void SetUp() override {
        FloorInputTest::SetUp();
        state().pilot_mode = true;
    }
};

// No press is made here: the take, the preparation, the delivery and the washing all have to come
// from time passing.
TEST_F(PilotTest, ThePilotServesAGuestFromTheTakeToTheWash) {
    ASSERT_TRUE(arrive("mochi"));
    run(3.0);
    EXPECT_TRUE(floor().is_served("mochi"));
    EXPECT_TRUE(dialogue_.greeted.empty()) << "no greeting in pilot mode";
    run(10.5);
    run(4 * 40.0);
    run(3.0);
    EXPECT_TRUE(floor().seats().dishes().empty());
    EXPECT_GE(state().get_skill_xp("barista"), 1);
}

TEST_F(PilotTest, WithADishInHandTheSinkComesBeforeTheCard) {
    state().pilot_mode = false;
    dish_of("mochi");
    run(4 * 40.0);
    ASSERT_TRUE(floor().press(floor().seats().dishes()[0].position));
    step();
    // Now two jobs compete, a dish in hand and a card on the counter. The sink must come first,
    // since the card cannot be taken while a dish is carried.
    on_counter("rue");
    state().pilot_mode = true;
    avatar_.blocked = true;
    step();
    EXPECT_EQ(floor().pending().kind, Kind::OBJECT);
    EXPECT_EQ(floor().pending().object, RoomObject::SINK);
    avatar_.blocked = false;
    step();
    step();
    run(0.5);
    EXPECT_EQ(floor().seats().carried_count(), 0);
    // Half a second may end before or after the handover, so either state is accepted.
    EXPECT_TRUE(floor().is_served("rue") || floor().road().carrying);
}

TEST_F(PilotTest, AStuckWalkIsMovedAfterSixSecondsOnOneTarget) {
    avatar_.blocked = true;
    floor().press(place_.objects[RoomObject::SINK]);
    // The sink is approached 28 units below its marker, unlike the door, whose marker is itself
    // the target.
    const engine::Vec2 target = place_.objects[RoomObject::SINK] + engine::Vec2{0.0f, 28.0f};
    run(5.9);
    EXPECT_TRUE(avatar_.teleports.empty());
    const int resends = avatar_.moves;
    // Within 5.9 s the walk is sent at 0, 1.5, 3.0 and 4.5 s, which makes at least four. The next
    // 0.2 s bring the total to 6.1 s, past the six-second limit.
    EXPECT_GE(resends, 4);  // the first frame, then every 1.5 s
    run(0.2);
    ASSERT_EQ(avatar_.teleports.size(), 1u);
    EXPECT_EQ(avatar_.teleports[0], target);
}

TEST_F(PilotTest, ATargetThatMovesFarStartsTheWatchAgain) {
    bodies_.held.insert("mochi");
    ASSERT_TRUE(arrive("mochi"));
    avatar_.blocked = true;
    avatar_.at = {1200.0f, 100.0f};
    step();
    ASSERT_EQ(floor().pending().kind, Kind::NONE) << "the pilot does not greet without the upgrade";
    floor().press(bodies_.position("mochi") - engine::Vec2{0.0f, 37.0f});
    ASSERT_EQ(floor().pending().kind, Kind::GUEST);
    // Fifty steps of 0.1 s make five seconds. The body shifts by 9 units at i = 0, 10, 20, 30 and
    // 40, and stands still in between.
    for (int i = 0; i < 50; ++i) {
        bodies_.bodies.at("mochi").position += engine::Vec2{0.0f, (i % 10 == 0) ? 9.0f : 0.0f};
        step(0.1);
    }
    EXPECT_TRUE(avatar_.teleports.empty()) << "moved by more than 8 px every second";
    run(6.1);
    EXPECT_EQ(avatar_.teleports.size(), 1u);
}

TEST_F(PilotTest, ThePilotPassesOverAStationTheRoomLacks) {
    state().pilot_mode = false;
    dish_of("mochi");
    run(4 * 40.0);
    queued("rue");
    // Rue's drink still waits for the machine, but with no machine to walk to, the pilot has to
    // turn to mochi's dish instead of waiting.
    place_.objects.erase(RoomObject::MACHINE);
    state().pilot_mode = true;
    avatar_.blocked = true;
    run(0.5);
    EXPECT_EQ(floor().pending().kind, Kind::DISH);
}

TEST_F(PilotTest, ThePilotAsksTheLeastPatientGuestFirst) {
    // With no order allowed, the pilot cannot ask anyone during the first step. Raising the limit
    // to 1 afterwards makes it choose between two waiting guests, and rue, who came second, can
    // win only by patience.
    floor().tuning.max_open_orders = 0;
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("rue"));
    bodies_.bodies.at("rue").patience = 30.0;
    step();
    floor().tuning.max_open_orders = 1;
    avatar_.blocked = true;
    run(0.5);
    ASSERT_EQ(floor().pending().kind, Kind::GUEST);
    EXPECT_EQ(floor().pending().char_id, "rue");
}

struct HintCase {
    const char* name;
    bool machine_warm;
    bool drink_queued;
    double hour;
    bool cafe_open;
    bool sold_out;
    const char* machine;
    const char* menu;
};

class HintTest : public FloorInputTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, TheMachineAndTheMenuBoardAskForWhatComesNext) {
    const HintCase& c = GetParam();
    state().current_hour = c.hour;
    // The guest is queued in an open cafe, and the case's own values for the machine and the
    // opening are set afterwards, so they shape the hints and not the setup.
    state().cafe_open = true;
    if (c.drink_queued) queued("mochi");
    state().coffee_machine_ready = c.machine_warm;
    state().cafe_open = c.cafe_open;
    state().mark_menuable_items_seen();
    if (c.sold_out) state().inventory.set("coffee_beans", 0);
    const FloorHints hints = floor().hints();
    EXPECT_EQ(hints.machine, c.machine);
    EXPECT_EQ(hints.menu, c.menu);
    // A key and its text must be empty together, so a machine hint without any wording fails here.
    EXPECT_EQ(floor_hint(hints.machine).empty(), std::string(c.machine).empty());
}

// The two warm cases with a closed cafe differ only in the hour: at 8.0 the board asks to open, at
// 21.5 it stays quiet. A cold machine comes before opening, so cold_morning has no menu hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintTest,
    ::testing::Values(HintCase{"cold_morning", false, false, 8.0, false, false, "heat", ""},
                      HintCase{"warm_morning", true, false, 8.0, false, false, "", "open_cafe"},
                      HintCase{"drink_waiting", true, true, 12.0, true, false, "prepare_drink", ""},
                      HintCase{"warm_evening", true, false, 21.5, false, false, "", ""},
                      HintCase{"sold_out", true, false, 12.0, true, true, "", "restock"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorInputTest, ASensableGuestGlowsWithoutAHintAndAPressSensesIt) {
    MagicSystem& magic = services().magic_system();
    // Both minimums go to 0 so that neither visits nor friendship hold the aura back, and only the
    // fill time has to pass.
    magic.aura_visit_min = 0;
    magic.aura_relationship_min = 0;
    std::vector<std::string> sensed;
    magic.sense_started.connect([&](const std::string& id) { sensed.push_back(id); });
    ASSERT_TRUE(arrive("mochi"));
    step();
    magic.step_auras(magic.aura_fill_seconds + 0.1);
    ASSERT_TRUE(magic.is_sensable("mochi"));
    EXPECT_TRUE(bodies_.bodies.at("mochi").glow);
    ASSERT_EQ(floor().hints().guests.size(), 1u);
    // The guest is still listed, but with an empty key: the glow takes the place of a hint, and a
    // press now means sensing instead of taking the order.
    EXPECT_EQ(floor().hints().guests[0].second, "");
    ASSERT_TRUE(press_guest("mochi"));
    EXPECT_EQ(floor().pending().kind, Kind::SENSE);
    step();
    EXPECT_EQ(sensed, std::vector<std::string>{"mochi"});
}

TEST_F(FloorInputTest, GuestsShowTheHintOfTheirNextStep) {
    ASSERT_TRUE(arrive("mochi"));
    ASSERT_TRUE(arrive("wren"));
    step();
    const auto key_of = [&](const std::string& id) {
        for (const auto& [guest, key] : floor().hints().guests)
            if (guest == id) return key;
        // The dash marks a guest missing from the list, which keeps that apart from a listed guest
        // with an empty hint.
        return std::string("-");
    };
    EXPECT_EQ(key_of("mochi"), "take_order");
    EXPECT_EQ(key_of("wren"), "chat");
    take_order_of("mochi");
    EXPECT_EQ(key_of("mochi"), "");
    press_object(RoomObject::MACHINE);
    step();
    board_prepares();
    step();
    ASSERT_EQ(floor().hints().cards.size(), 1u);
    carry_card_of("mochi");
    EXPECT_EQ(key_of("mochi"), "chat");
    services().relationship_system().notify_conversation("mochi");
    EXPECT_EQ(key_of("mochi"), "") << "talked today";
    // Only the hint goes after the day's talk. A press on the guest still opens the chat.
    ASSERT_TRUE(press_guest("mochi"));
    step();
    EXPECT_EQ(chat_.chats, std::vector<std::string>{"mochi"});
}

}  // namespace
}  // namespace game::test
