/*
 * Follows arrivals through the loop with a roster given as JSON: when a guest may come, who is
 * drawn and which room takes them. Many tests repeat one cycle, in which next_arrival steps the
 * loop until a guest is seated and then sends that guest away, so the same seats are free again.
 * Fixed spawn intervals serve the tests of exact timing, and large draw counts those of shares.
 * The long loops set current_hour back because the waits move the clock towards the close.
 */
#include "tests/game/day/day_loop_fixture.h"

#include "game/day/season_system.h"

#include <algorithm>
#include <functional>
#include <map>

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

TEST_F(DayArrivalsTest, ClosedCafeOrFullRoomsNeitherSpawnNorRunTheTimer) {
    add_room("main_room", 1);
    use_guests(R"([{"id": "fox"}, {"id": "owl"}])");
    // Equal limits and a scale of 1 fix the wait at 2 seconds, so an arrival is due on the eighth
    // quarter-second step.
    loop().tuning.spawn_interval_min = loop().tuning.spawn_interval_max = 2.0;
    loop().tuning.early_day_spawn_scale = 1.0;
    const std::vector<std::pair<const char*, std::function<void(bool)>>> gates = {
        {"machine", [&](bool shut) { state().coffee_machine_ready = !shut; }},
        {"menu", [&](bool shut) { state().active_menu = shut ? Ids{} : Ids{"latte"}; }},
        {"closed", [&](bool shut) { state().cafe_open = !shut; }},
        {"morning", [&](bool shut) { state().current_hour = shut ? 7.0 : 10.0; }},
        {"locked room",
         [&](bool shut) {
             state().unlocked_areas = shut ? Ids{"garden_patio"} : Ids{"main_room"};
         }},
        {"no seats", [&](bool shut) { rooms_[0]->seats = shut ? 0 : 1; }},
    };
    for (const auto& [name, shut] : gates) {
        loop().start_day();
        shut(true);
        // Far longer than the wait, so a timer that ran on behind the gate would be due as soon as
        // it opens. The clock gains just over an hour, which from 7.0 still ends in the morning.
        run(31.0);
        shut(false);
        state().current_hour = 10.0;
        // Nothing may come yet: the full 2 seconds have to pass with the gate open.
        run(1.75);
        EXPECT_TRUE(arrivals_.empty()) << name;
        run(0.25);
        EXPECT_EQ(arrivals_.size(), 1u) << name;
        // Sends the guest away, so the one seat is free for the next gate.
        loop().stop_day();
        arrivals_.clear();
    }
}

TEST_F(DayArrivalsTest, ANamedGuestIsSeatedPastTheGatesWhereThereIsRoom) {
    add_room("main_room", 1);
    add_room("reading_nook", 2);
    use_guests(R"([{"id": "fox"}, {"id": "owl"}, {"id": "elk"}])");
    state().cafe_open = false;
    loop().start_day();
    EXPECT_TRUE(loop().seat_named("fox"));
    EXPECT_FALSE(loop().seat_named("fox")) << "already present";
    // Without a named area the main room is meant, and the free seats in the nook do not help.
    EXPECT_FALSE(loop().seat_named("owl")) << "the main room is full";
    EXPECT_TRUE(loop().seat_named("owl", "reading_nook"));
    EXPECT_EQ(arrivals_, (Ids{"main_room:fox", "reading_nook:owl"}));
    EXPECT_EQ(loop().lounge_roster("reading_nook").size(), 1u);
    // elk was never seated; the leaving mark alone is enough for a refusal.
    loop().mark_leaving("elk");
    EXPECT_FALSE(loop().seat_named("elk", "reading_nook")) << "still walking out";
}

TEST_F(DayArrivalsTest, SpawnDelaysAreShorterOnTheFirstFiveDays) {
    struct Case {
        int day;
        double lo, hi;
    };
    // The usual 4 to 10 seconds are multiplied by 0.6 up to day 5, which gives 2.4 to 6.
    const Case cases[] = {{2, 2.4, 6.0}, {5, 2.4, 6.0}, {6, 4.0, 10.0}, {30, 4.0, 10.0}};
    for (const Case& c : cases) {
        state().day = c.day;
        double least = 1e9;
        double most = 0.0;
        for (int i = 0; i < 400; ++i) {
            // Starting the day draws a new delay, so the range can be sampled without a single
            // step.
            loop().start_day();
            least = std::min(least, loop().next_spawn_delay());
            most = std::max(most, loop().next_spawn_delay());
        }
        EXPECT_GE(least, c.lo) << "day " << c.day;
        EXPECT_LE(most, c.hi) << "day " << c.day;
        // The whole range is used, not one end of it.
        EXPECT_LT(least, c.lo + 0.1) << "day " << c.day;
        // If the draw is even, about 7 of 400 values fall in the last tenth of a second of the
        // 6-second range, so both ends should be reached.
        EXPECT_GT(most, c.hi - 0.1) << "day " << c.day;
    }
}

TEST_F(DayArrivalsTest, DayOneBringsMochiFirstThenWaitsForTheFirstService) {
    add_room("main_room", 4);
    use_guests(R"([{"id": "fox"}, {"id": "mochi"}, {"id": "owl"}])");
    state().day = 1;
    loop().start_day();
    // The scripted wait is a flat 2 seconds, shorter than the 2.4 at which ordinary early delays
    // begin.
    EXPECT_DOUBLE_EQ(loop().next_spawn_delay(), 2.0);
    run(1.75);
    EXPECT_TRUE(arrivals_.empty());
    run(0.25);
    EXPECT_EQ(arrivals_, Ids{"main_room:mochi"});
    EXPECT_TRUE(state().tutorial_first_order_pending);
    // Three seats are still free, so it is the unfinished first service that holds the others
    // back.
    run(60.0);
    EXPECT_EQ(arrivals_.size(), 1u);
    // Gone, but her dish still waits to be collected.
    loop().despawn_character("mochi");
    state().dish_waiting = true;
    run(60.0);
    EXPECT_EQ(arrivals_.size(), 1u);
    // dish_waiting is still true here; the collected flag is enough to let guests come again.
    state().dish_collected = true;
    run(20.0);
    EXPECT_GE(arrivals_.size(), 2u);
}

TEST_F(DayArrivalsTest, DayOneTutorialMarkerAloneReleasesArrivalsWhileMochiStays) {
    add_room("main_room", 4);
    use_guests(R"([{"id": "mochi"}, {"id": "fox"}])");
    state().day = 1;
    loop().start_day();
    run(30.0);
    ASSERT_EQ(arrivals_, Ids{"main_room:mochi"});
    // Mochi is still seated and neither dish flag is touched, so the marker is the one thing that
    // has changed.
    state().tutorial_seen.push_back("first_dish");
    run(30.0);
    EXPECT_EQ(arrivals_, (Ids{"main_room:mochi", "main_room:fox"}));
}

TEST_F(DayArrivalsTest, DayOneWithoutMochiBringsAnOrdinaryGuestAndDoesNotWait) {
    add_room("main_room", 4);
    use_guests(R"([{"id": "fox"}, {"id": "owl"}, {"id": "hare"}])");
    state().day = 1;
    loop().start_day();
    // The short first wait holds without mochi on the roster too; an ordinary guest takes the
    // place.
    run(2.0);
    ASSERT_EQ(arrivals_.size(), 1u);
    EXPECT_FALSE(state().tutorial_first_order_pending);
    run(30.0);
    EXPECT_EQ(arrivals_.size(), 3u);
    // The attempt is once per run of the program: a second day one has no scripted guest.
    loop().stop_day();
    use_guests(R"([{"id": "mochi"}, {"id": "fox"}])");
    loop().start_day();
    // An ordinary early delay lies between 2.4 and 6, so 2.0 could come from the script alone.
    EXPECT_NE(loop().next_spawn_delay(), 2.0);
}

TEST_F(DayArrivalsTest, SorenComesOnlyFromTwentyAndWeighsEightTimesAsMuch) {
    add_room("main_room", 1);
    use_guests(R"([{"id": "soren", "rarity": "common"}, {"id": "fox", "rarity": "common"}])");
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    state().current_hour = 10.0;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(next_arrival(), "main_room:fox");
        state().current_hour = 10.0;
    }
    std::map<std::string, int> counts;
    for (int i = 0; i < 1800; ++i) {
        // A wait lasts 10 seconds at most, a third of an hour, so the draw falls soon after 20.0.
        state().current_hour = 20.0;
        ++counts[next_arrival()];
    }
    // 32 against 4.
    EXPECT_NEAR(counts["main_room:soren"] / 1800.0, 32.0 / 36.0, 0.025);
    EXPECT_EQ(counts["main_room:soren"] + counts["main_room:fox"], 1800);
}

TEST_F(DayArrivalsTest, WeightedDrawFollowsRarityAndSeatsPickTheRoomByFreeSeats) {
    add_room("main_room", 3);
    // Mess plays no part in the choice of room: with 3 and 1 free seats the nook still gets a
    // quarter of the arrivals.
    add_room("reading_nook", 1).messy = true;
    use_guests(R"([{"id": "fox", "rarity": "very_common"}, {"id": "owl", "rarity": "very_rare"}])");
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    std::map<std::string, int> guests;
    std::map<std::string, int> rooms;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        state().current_hour = 10.0;
        const std::string arrival = next_arrival();
        ++rooms[arrival.substr(0, arrival.find(':'))];
        ++guests[arrival.substr(arrival.find(':') + 1)];
    }
    // The rarities weigh 8 and 1, which makes fox's share 8/9, about 0.889.
    EXPECT_NEAR(guests["fox"] / double(draws), 8.0 / 9.0, 0.025);
    EXPECT_NEAR(rooms["main_room"] / double(draws), 0.75, 0.035);
    EXPECT_EQ(guests["fox"] + guests["owl"], draws);
}

TEST_F(DayArrivalsTest, RecentArrivalsAreLeftOutUnlessNobodyElseRemains) {
    add_room("main_room", 1);
    use_guests(R"([{"id": "fox"}, {"id": "owl", "rarity": "very_rare"}, {"id": "hare"}])");
    loop().start_day();
    Ids seen;
    for (int i = 0; i < 30; ++i) {
        state().current_hour = 10.0;
        seen.push_back(next_arrival());
        ASSERT_FALSE(seen.back().empty());
        // With three guests and the latest two left out, one candidate remains from the third
        // visit on. The order then repeats as a fixed cycle, and owl's rarity no longer matters.
        if (i >= 2) {
            EXPECT_NE(seen[i], seen[i - 1]);
            EXPECT_NE(seen[i], seen[i - 2]);
        }
    }
    // Older entries are dropped, so thirty arrivals leave two.
    EXPECT_EQ(loop().recent_arrivals().of("main_room").size(), 2u);
    // Two guests, both among the latest two: they still come.
    use_guests(R"([{"id": "fox"}, {"id": "owl"}])");
    for (int i = 0; i < 4; ++i) {
        state().current_hour = 10.0;
        // Leaving both out would empty the list of candidates, so the rule gives way and the seat
        // is filled.
        EXPECT_FALSE(next_arrival().empty());
    }
}

TEST_F(DayArrivalsTest, BriarStaysAwayFromThreeActiveGuests) {
    add_room("main_room", 5);
    add_room("reading_nook", 2);
    use_guests(R"([{"id": "fox"}, {"id": "owl"}, {"id": "hare"}])");
    loop().start_day();
    run(120.0);
    ASSERT_EQ(loop().get_active_character_ids().size(), 3u);
    // Briar is the only one left to come, and three are in.
    use_guests(R"([{"id": "owl"}, {"id": "hare"}, {"id": "briar"}])");
    state().current_hour = 10.0;
    run(120.0);
    // Four seats are free, so it is the count of three guests that keeps briar out, not a lack of
    // room.
    EXPECT_EQ(loop().active_guest("briar"), nullptr);
    // Two active guests are below the limit, so briar may come at the next attempt.
    loop().despawn_character("fox");
    state().current_hour = 10.0;
    run(30.0);
    EXPECT_NE(loop().active_guest("briar"), nullptr);
}

TEST_F(DayArrivalsTest, AShyObserverDrawnForASideRoomComesToTheMainRoomOrNotAtAll) {
    FakeRoom& main = add_room("main_room", 1);
    add_room("reading_nook", 4);
    use_guests(R"([{"id": "hare", "observer_visits": 2}])");
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    // A nook seat is far likelier, yet she always ends up in the café.
    for (int i = 0; i < 10; ++i) {
        state().current_hour = 10.0;
        // By seats the nook is drawn four times in five. Ten main room arrivals in a row would
        // come by luck about once in ten million.
        EXPECT_EQ(next_arrival(), "main_room:hare");
    }
    // The café is full: she does not come at all.
    main.seats = 0;
    state().current_hour = 10.0;
    // The nook still has its four free seats, so an empty result means that the visit is dropped
    // and not moved there.
    EXPECT_EQ(next_arrival(), "");
}

TEST_F(DayArrivalsTest, AShyObserverWhoRecentlyCameToTheCafeIsNotRedirected) {
    add_room("main_room", 1);
    FakeRoom& nook = add_room("reading_nook", 0);
    use_guests(R"([{"id": "hare", "observer_visits": 2}])");
    loop().tuning.spawn_interval_min = loop().tuning.spawn_interval_max = 5.0;
    loop().tuning.early_day_spawn_scale = 1.0;
    loop().start_day();
    EXPECT_EQ(next_arrival(), "main_room:hare");
    // Nearly every free place is in the nook now; one attempt, and she is refused.
    nook.seats = 200;
    // One fixed wait of 5 seconds, and so a single attempt.
    run(5.0);
    EXPECT_EQ(arrivals_.size(), 1u);
    EXPECT_EQ(loop().room_occupant_count("reading_nook"), 0);
}

TEST_F(DayArrivalsTest, SeasonWeatherAndPondGateTheCandidates) {
    add_room("main_room", 1);
    use_guests(R"([{"id": "duck"}, {"id": "swan"}, {"id": "frost", "season": "winter"},
                   {"id": "puddle", "weather_requirement": "rainy"}, {"id": "fox"}])");
    loop().tuning.repeat_gap = 0;
    loop().start_day();
    for (int i = 0; i < 30; ++i) {
        state().current_hour = 10.0;
        EXPECT_EQ(next_arrival(), "main_room:fox");
    }
    // The conditions are now met together: the pond for duck and swan, winter for frost and rain
    // for puddle.
    state().placed_decor.push_back(PlacedDecor{"pond"});
    state().season = "winter";
    services().season_system().current_weather = "rainy";
    std::map<std::string, int> counts;
    for (int i = 0; i < 100; ++i) {
        state().current_hour = 10.0;
        ++counts[next_arrival()];
    }
    for (const char* id : {"main_room:duck", "main_room:swan", "main_room:frost",
                           "main_room:puddle", "main_room:fox"})
        EXPECT_GT(counts[id], 5) << id;
}

TEST_F(DayArrivalsTest, SeatedOrLeavingGuestsAreNoCandidates) {
    add_room("main_room", 2);
    use_guests(R"([{"id": "fox"}, {"id": "owl"}, {"id": "hare"}])");
    loop().tuning.repeat_gap = 0;
    // Seats owl in the roster without going through the loop, so the draw has to heed the roster's
    // seats as well as the loop's own guests.
    services().character_manager().seat_character("owl");
    loop().start_day();
    loop().mark_leaving("hare");
    for (int i = 0; i < 10; ++i) {
        state().current_hour = 10.0;
        EXPECT_EQ(next_arrival(), "main_room:fox");
    }
    // Ends the leaving state, and hare can be drawn from here on.
    loop().mark_render_gone("hare");
    std::map<std::string, int> counts;
    for (int i = 0; i < 40; ++i) {
        state().current_hour = 10.0;
        ++counts[next_arrival()];
    }
    EXPECT_GT(counts["main_room:hare"], 0);
    EXPECT_EQ(counts["main_room:owl"], 0);
}

}  // namespace
}  // namespace game::test
