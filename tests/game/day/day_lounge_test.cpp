/*
 * Checks the two draw helpers against tables and then the side rooms through a running loop: who
 * sits where, for how long, what they tip and what mess does to both. The tests steer by seat
 * counts, relationship points and the mess counter, and read back the events, the gold and the
 * remaining stay. A nook visit adds to the mess, so tests that depend on a tidy nook raise the
 * threshold or set the counter before the visit. repeat_gap is 0 where one guest must come again
 * and again.
 */
#include "tests/game/day/day_loop_fixture.h"

#include "game/guests/guest_draw.h"

#include <map>
#include <set>

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

TEST(GuestDrawTest, WeightedPickWalksTheRunningTotal) {
    struct Case {
        std::vector<double> weights;
        double r;
        std::optional<size_t> drawn;
    };
    // The pick is the first positive weight whose running total reaches r. With totals 1, 3 and 6,
    // an r of 1.0 stops at index 0 and 1.0001 goes on to 1. Past the end it falls back to the last
    // positive weight, so {2, 0} with 9 gives 0, and without a positive weight there is no pick.
    const Case cases[] = {
        {{1.0, 2.0, 3.0}, 0.5, 0},    {{1.0, 2.0, 3.0}, 1.0, 0},  // reaching r is enough
        {{1.0, 2.0, 3.0}, 1.0001, 1}, {{1.0, 2.0, 3.0}, 6.0, 2},
        {{1.0, 2.0, 3.0}, 6.5, 2},  // rounding past the sum draws the last
        {{0.0, 2.0}, 0.0, 1},       // a guest weighing nothing is never drawn
        {{2.0, 0.0}, 9.0, 0},         {{0.0, 0.0}, 0.0, std::nullopt},
        {{}, 0.0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(weighted_pick(c.weights, c.r), c.drawn) << c.r;
}

TEST(GuestDrawTest, TipBaseScalesWithPointsAndRoundsHalvesUp) {
    struct Case {
        int points, lo, hi, base;
    };
    // Points are held to 0..100 and placed between the limits: 50 on 3..8 is 5.5 and becomes 6, 10
    // is 3.5 and becomes 4. With -5 taken as 0, 50 points give 4.
    const Case cases[] = {
        {0, 3, 8, 3},   {50, 3, 8, 6}, {100, 3, 8, 8}, {250, 3, 8, 8},
        {-40, 3, 8, 3}, {10, 3, 8, 4}, {50, -5, 8, 4},  // a negative minimum counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(lounge_tip_base(c.points, c.lo, c.hi), c.base) << c.points << " " << c.lo;
}

TEST_F(DayLoopTest, LoungeGuestsStayTheirTimeWhileTheClockRunsAndLeaveTheSeat) {
    // Without seats here everyone has to go to the nook, where the third guest finds no place.
    add_room("main_room", 0);
    add_room("reading_nook", 2);
    use_guests({"fox", "owl", "hare"});
    // Puts the threshold out of reach, so the mess left by these visits cannot shorten a stay.
    state().nook_mess_tipless = 1000;
    loop().start_day();
    run(30.0);
    const Ids present = loop().get_active_character_ids();
    ASSERT_EQ(present.size(), 2u);
    std::set<int> seats;
    for (const LoungeRosterEntry& entry : loop().lounge_roster("reading_nook")) {
        const ActiveGuest* guest = loop().active_guest(entry.char_id);
        // A tidy stay is drawn from 90 to 240 seconds, of which up to 30 may be spent by now.
        EXPECT_GE(guest->linger, 90.0 - 30.0);
        EXPECT_LE(guest->linger, 240.0);
        seats.insert(entry.seat_index);
    }
    EXPECT_EQ(seats, (std::set<int>{0, 1}));
    EXPECT_TRUE(loop().lounge_roster("main_room").empty());
    EXPECT_EQ(loop().room_occupant_count("reading_nook"), 2);
    // The first guest leaves when its stay is spent; the freed seat is taken again.
    const std::string first = present[0];
    const double stay = loop().active_guest(first)->linger;
    state().current_hour = 10.0;
    run(stay + 0.25);
    EXPECT_EQ(loop().active_guest(first), nullptr);
    EXPECT_NE(std::find(heard_.begin(), heard_.end(), "lounge_left:reading_nook:" + first),
              heard_.end());
}

TEST_F(DayLoopTest, LoungeTipsFollowRelationshipPointsAndArriveBeforeTheGuest) {
    add_room("reading_nook", 1);
    use_guests({"fox"});
    state().nook_mess_tipless = 1000;
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    struct Case {
        int points, lo, hi;
    };
    // The tip is the base plus or minus one: bases 3, 6 and 8 give 2..4, 5..7 and 7..9. Comparing
    // sets demands that all three values turn up in the sixty visits and that no other does.
    const Case cases[] = {{0, 2, 4}, {50, 5, 7}, {100, 7, 9}};
    for (const Case& c : cases) {
        guests_.points["fox"] = c.points;
        std::set<int> tips;
        for (int i = 0; i < 60; ++i) {
            heard_.clear();
            const auto gold = state().gold;
            // A wait can take a third of an hour, so sixty of them without this reset could run
            // past the close.
            state().current_hour = 10.0;
            ASSERT_EQ(next_arrival(), "reading_nook:fox");
            ASSERT_EQ(heard_.size(), 3u);  // tip, arrival, departure
            // stoi stops at the first character that is no digit, so it takes the comparison below
            // to catch an " active" after the number.
            const int tip = std::stoi(heard_[0].substr(std::string("tip:fox:").size()));
            EXPECT_EQ(heard_[0], "tip:fox:" + std::to_string(tip));  // not yet active
            EXPECT_EQ(heard_[1], "arrived:fox@0");
            EXPECT_EQ(state().gold, gold + tip);
            tips.insert(tip);
        }
        EXPECT_EQ(tips, (std::set<int>{c.lo, (c.lo + c.hi) / 2, c.hi})) << c.points;
    }
}

TEST_F(DayLoopTest, AMessyRoomShortensTheStayAndSkipsTheTipButTheMessStillGrows) {
    FakeRoom& nook = add_room("reading_nook", 1);
    FakeRoom& patio = add_room("garden_patio", 1);
    use_guests({"fox"});
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    struct Case {
        const char* name;
        int mess;
        std::optional<bool> nook_says;
        bool patio;
        bool messy;
    };
    // Either sign makes the nook messy: the counter at its threshold of 3 or the room's own word.
    // A room that calls itself tidy does not outweigh the counter.
    const Case cases[] = {
        {"shelf messy", 3, std::nullopt, false, true},
        {"room says messy", 0, true, false, true},
        {"shelf beats a tidy room", 5, false, false, true},
        {"tidy", 0, std::nullopt, false, false},
        {"patio says messy", 0, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        state().nook_mess = c.mess;
        nook.messy = c.nook_says;
        // One of the two rooms has a seat and the other none, which settles where fox goes.
        nook.seats = c.patio ? 0 : 1;
        patio.seats = c.patio ? 1 : 0;
        patio.messy = c.patio ? std::optional<bool>(true) : std::nullopt;
        heard_.clear();
        const auto gold = state().gold;
        state().current_hour = 10.0;
        // Covers the slowest spawn, at 10 seconds. Up to 10.5 seconds of the stay may be gone
        // afterwards, hence that allowance in the lower bounds.
        run(10.5);
        const char* area = c.patio ? "garden_patio" : "reading_nook";
        const ActiveGuest* fox = loop().active_guest("fox");
        ASSERT_NE(fox, nullptr) << c.name;
        ASSERT_FALSE(heard_.empty());
        if (c.messy) {
            EXPECT_EQ(heard_[0], "skipped:fox") << c.name;
            EXPECT_EQ(state().gold, gold) << c.name;
            // A messy stay is 0.4 of a tidy one, so 90..240 becomes 36..96.
            EXPECT_LE(fox->linger, 96.0) << c.name;
            EXPECT_GE(fox->linger, 36.0 - 10.5) << c.name;
        } else {
            EXPECT_TRUE(heard_[0].starts_with("tip:fox:")) << c.name;
            EXPECT_GE(fox->linger, 90.0 - 10.5) << c.name;
        }
        // The visit adds 1 to the nook's counter whether or not a tip was paid; a patio visit
        // leaves it alone.
        EXPECT_EQ(state().nook_mess, c.patio ? c.mess : c.mess + 1) << c.name;
        EXPECT_EQ(loop().room_occupant_count(area), 1) << c.name;
        loop().despawn_character("fox");
    }
}

TEST_F(DayLoopTest, TipsSwitchedOffPayNothingButMessyRoomsStillSaySo) {
    add_room("reading_nook", 1);
    use_guests({"fox"});
    loop().tuning.lounge_tip_max = 0;
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    const auto gold = state().gold;
    for (int i = 0; i < 6; ++i) {
        state().current_hour = 10.0;
        ASSERT_EQ(next_arrival(), "reading_nook:fox");
    }
    EXPECT_EQ(state().gold, gold);
    EXPECT_EQ(std::count_if(heard_.begin(), heard_.end(),
                            [](const std::string& h) { return h.starts_with("tip:"); }),
              0);
    // From the fourth visit the shelf is messy.
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), "skipped:fox"), 3);
}

TEST_F(DayLoopTest, ComfortTotalsSumTheGuestsOfOneArea) {
    add_room("main_room", 2);
    add_room("reading_nook", 1);
    use_guests({"fox", "owl", "hare"});
    guests_.comforts = {{"fox", 0.5}, {"owl", -1.0}, {"hare", 2.0}};
    loop().start_day();
    run(60.0);
    ASSERT_EQ(loop().get_active_character_ids().size(), 3u);
    double main = 0.0;
    for (const std::string& id : loop().get_active_character_ids())
        if (loop().active_guest(id)->room == "main_room") main += guests_.comfort(id);
    // No pair sums to zero: fox and owl make -0.5, fox and hare 2.5, owl and hare 1.0. A total
    // that was never added up would therefore show.
    EXPECT_NE(main, 0.0);
    EXPECT_DOUBLE_EQ(loop().room_comfort_total("main_room"), main);
    // The three together make 1.5, so whoever sits in the nook holds the rest.
    EXPECT_DOUBLE_EQ(loop().room_comfort_total("reading_nook"), 1.5 - main);
    EXPECT_EQ(loop().room_occupant_count("main_room"), 2);
    EXPECT_DOUBLE_EQ(loop().room_comfort_total("attic"), 0.0);
}

}  // namespace
}  // namespace game::test
