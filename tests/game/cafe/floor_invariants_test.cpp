/*
 * Fills small floors by hand, most of them with one rule broken, and compares the text that
 * floor_faults returns. Each case's function writes into an empty BrokenFloor, which the test then
 * passes on as a view with an order cap of 1 and with mochi and rue as the guests present. Exactly
 * one fault is expected from a broken floor, so a case must not break a second rule by accident.
 */
#include "game/cafe/floor_invariants.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::test {
namespace {

struct BrokenFloor {
    OrderRoad road;
    FloorSeats seats;
    std::map<std::string, PatienceEntry> patience;
};

// Golden orders do not count towards the cap. Cases that need two orders for some other reason
// mark one or both golden, so that the cap fault does not turn up as well.
GuestOrder order_of(const char* item, bool golden = false) {
    GuestOrder order;
    order.item_id = item;
    order.golden = golden;
    return order;
}

// The position is what tells seats apart, not the number: seat_twice uses numbers 0 and 3 at the
// same x and is still one seat held twice.
HeldSeat seat_at(int number, float x) {
    return {number, SeatDef{{x, 400.0f}, {x, 380.0f}, "", "cafe_chair"}};
}

struct FaultCase {
    const char* name;
    std::function<void(BrokenFloor&)> make;
    // Empty when the floor is sound.
    const char* fault;
};

class FloorInvariantsTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FloorInvariantsTest, EachBrokenInvariantIsNamed) {
    BrokenFloor floor;
    GetParam().make(floor);
    const std::vector<std::string> faults =
        floor_faults(FloorView{floor.road, floor.seats, floor.patience, 1}, {"mochi", "rue"});
    if (std::string(GetParam().fault).empty()) {
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    // Fatal on purpose, since the next line reads faults[0] and must not run on an empty list.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloorInvariantsTest,
    ::testing::Values(FaultCase{"sound",
                                [](BrokenFloor& f) {
                                    // Close to the limits yet sound: mochi's latte is the one
                                    // order counted against the cap of 1, rue's is golden, and the
                                    // dish lies at x 600, away from mochi's seat at 400.
                                    f.road.cards.push_back({"mochi", order_of("latte"), {}});
                                    f.road.prepping = GuestsOrder{"rue", order_of("latte", true)};
                                    f.seats.hold("mochi", seat_at(0, 400.0f));
                                    f.seats.set_dish(seat_at(1, 600.0f), {});
                                    f.patience["mochi"] = {10.0, 50.0, "post"};
                                },
                                ""},
                      FaultCase{
                          "two_places",
                          [](BrokenFloor& f) {
                              // The golden order in the queue is free and the carried one counts
                              // as 1, so the cap holds and only the double place is reported.
                              f.road.queue.push_back({"mochi", order_of("latte", true), "machine"});
                              f.road.carrying = CarriedOrder{"mochi", order_of("latte"), {}};
                          },
                          "orders of mochi in several places"},
                      FaultCase{"two_cards",
                                [](BrokenFloor& f) {
                                    // Two entries in the same list count as several places too,
                                    // even for different items.
                                    f.road.cards.push_back({"rue", order_of("latte", true), {}});
                                    f.road.cards.push_back({"rue", order_of("toast", true), {}});
                                },
                                "orders of rue in several places"},
                      FaultCase{"absent_guest",
                                [](BrokenFloor& f) {
                                    // Wren is not among the guests passed to the check, and a
                                    // single order keeps within the cap.
                                    f.road.taking = GuestsOrder{"wren", order_of("latte")};
                                },
                                "an order of wren, who is not present"},
                      FaultCase{"seat_twice",
                                [](BrokenFloor& f) {
                                    f.seats.hold("mochi", seat_at(0, 400.0f));
                                    f.seats.hold("rue", seat_at(3, 400.0f));
                                },
                                "seat held by mochi and rue"},
                      FaultCase{"seat_under_a_dish",
                                [](BrokenFloor& f) {
                                    f.seats.set_dish(seat_at(0, 400.0f), {});
                                    f.seats.hold("mochi", seat_at(0, 400.0f));
                                },
                                "seat of mochi blocked by a dish"},
                      FaultCase{"order_and_dishes",
                                [](BrokenFloor& f) {
                                    f.seats.set_dish(seat_at(0, 400.0f), {});
                                    // The point is that of the seat just given a dish, so this
                                    // dish counts as carried when the order joins it.
                                    f.seats.pick_up({400.0f, 400.0f});
                                    f.road.carrying = CarriedOrder{"mochi", order_of("latte"), {}};
                                },
                                "an order and dishes carried at once"},
                      FaultCase{"over_the_cap",
                                [](BrokenFloor& f) {
                                    // One order in the queue and one on the counter, from
                                    // different guests and neither golden, give 2 against the cap
                                    // of 1.
                                    f.road.queue.push_back({"mochi", order_of("latte"), "machine"});
                                    f.road.cards.push_back({"rue", order_of("latte"), {}});
                                },
                                "open orders 2 over the cap 1"},
                      FaultCase{"patience_of_the_absent",
                                [](BrokenFloor& f) {
                                    f.patience["wren"] = {10.0, 50.0, "pre"};
                                },
                                "patience for wren, who is not present"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
