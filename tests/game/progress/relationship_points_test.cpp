/*
 * Checks how a guest's score moves and what follows from it: milestones, secret items, stories,
 * gifts and requests. Each test places the guest through start_at, load_data or earlier gains,
 * calls the relationship system or a neighbouring one, and reads the score, the saved records or
 * the lines in seen_. The rule behind many of the numbers is that an open request holds the score
 * one below its milestone, so Fox stops at 9 until the request at 10 is done. Time passes only
 * when a test changes state().day.
 */
#include "tests/game/progress/relationship_fixture.h"

#include "game/decor/decoration_system.h"

namespace game::test {
namespace {

// The score stops one below the first open request; the milestones crossed announce
// themselves in order before their rewards, and the item of the milestone it waits
// below is unlocked already.
TEST_F(RelationshipTest, GainsStopBelowTheOpenRequestAndCrossDoneOnesInOrder) {
    struct Case {
        const char* name;
        double start;
        std::vector<int> done;
        int gain;
        int points;
        std::vector<std::string> seen;
    };
    // In the first case 5 + 20 would be 25, but the request at 10 is open, so the score stops at
    // 9. With 10 done, 9 + 20 stops at 19; with 10 and 20 done, 5 + 30 stops at 29. The last case
    // is held at 100 and announces nothing, although its list of reached milestones is empty.
    const std::vector<Case> cases = {
        {"5 + 20 with nothing done", 5, {}, 20, 9, {"secret fox gate_brew"}},
        {"9 + 20 with 10 done",
         9,
         {10},
         20,
         19,
         {"milestone fox 10", "secret fox gate_brew", "secret fox fox_tart"}},
        {"5 + 30 with 10 and 20 done",
         5,
         {10, 20},
         30,
         29,
         {"milestone fox 10", "secret fox gate_brew", "milestone fox 20", "secret fox fox_tart"}},
        {"100 with everything done", 100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 5, 100, {}},
    };
    for (const Case& c : cases) {
        // Loading replaces Fox's earlier state, so gate_brew can be announced again in each case.
        // The list is cleared afterwards so that only the gain itself is compared.
        start_at(c.start, c.done);
        seen_.clear();
        relationships().add_points("fox", c.gain);
        EXPECT_EQ(points("fox"), c.points) << c.name;
        EXPECT_EQ(seen_, c.seen) << c.name;
    }
}

TEST_F(RelationshipTest, AGateItemIsAnnouncedOnceAndNotAgainWhenItsMilestoneIsReached) {
    // The first gain stops at 9 and unlocks the item of milestone 10; the second leaves the score
    // at 9 and must not announce the item again.
    relationships().add_points("fox", 20);
    relationships().add_points("fox", 20);
    EXPECT_EQ(seen_, std::vector<std::string>{"secret fox gate_brew"});
    relationships().notify_dialogue("fox");
    // With the request done, one point moves the score from 9 to 10. The milestone is announced
    // without its item, and fox_tart stays locked because the score is not yet waiting just below
    // 20.
    relationships().add_points("fox", 1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"secret fox gate_brew", "milestone fox 10"}));
    EXPECT_EQ(relationships().get_unlocked_secret_items(), std::vector<std::string>{"gate_brew"});
}

TEST_F(RelationshipTest, AMilestonesRewardsComeAfterItsSignalWithTheScoreStored) {
    state().day = 5;
    start_at(9, {10});
    // Both starting values are ones the listener must change, so the test fails if the signal
    // never arrives.
    int points_heard = -1;
    bool story_yet = true;
    // Looks at the state from inside the signal: the score must already read 10 while the
    // storybook has no story yet. The listener refers to locals of this test, so it must not be
    // called after the test body ends.
    relationships().milestone_reached.connect([&](const std::string&, int) {
        points_heard = points("fox");
        story_yet = !storybook().get_entry("fox").stories.empty();
    });
    relationships().add_points("fox", 1);
    EXPECT_EQ(points_heard, 10);
    EXPECT_FALSE(story_yet);
    EXPECT_TRUE(relationships().is_milestone_unlocked("fox", 10));
    EXPECT_EQ(storybook().get_entry("fox").stories, std::vector<std::string>{"fox_10"});
    EXPECT_TRUE(state().is_story_new("fox", "fox_10"));
    EXPECT_TRUE(relationships().is_gift_pending("fox", 10));
    const Record gift = relationships().get_save_pending_gifts()[0];
    // The gift is scheduled rather than given at once. From day 5 the default delay is expected to
    // put it on day 6, 7 or 8.
    EXPECT_GE(gift["drop_day"].get<int>(), 6);
    EXPECT_LE(gift["drop_day"].get<int>(), 8);
    EXPECT_EQ(gift["item"],
              Record::parse(R"({"type": "ingredient", "id": "honey", "quantity": 3})"));
}

TEST_F(RelationshipTest, LossesStopAtTheHighestMilestoneReachedAndAtZero) {
    struct Case {
        double start;
        std::vector<int> reached;
        int loss;
        int points;
    };
    // 23 - 10 would be 13, but milestone 20 has been reached and holds the score at 20. 4 - 10
    // stops at 0 with nothing reached, and 23 - 2 gives 21, which is above the floor of 10.
    const std::vector<Case> cases = {{23, {10, 20}, 10, 20}, {4, {}, 10, 0}, {23, {10}, 2, 21}};
    for (const Case& c : cases) {
        start_at(c.start, {}, c.reached);
        relationships().subtract_points("fox", c.loss);
        EXPECT_EQ(points("fox"), c.points) << c.start << " - " << c.loss;
    }
    relationships().subtract_points("stranger", 5);
    // Taking points from an unknown guest must not create an entry for it in the save.
    EXPECT_FALSE(relationships().get_save_points().contains("stranger"));
}

TEST_F(RelationshipTest, AFirstGainMarksTheStorybookPageNew) {
    relationships().add_points("owl", 2);
    relationships().add_points("owl", 2);
    // Two gains leave a single entry, so the page is marked by the first gain and not listed
    // twice.
    EXPECT_EQ(state().unseen_storybook, std::vector<std::string>{"owl"});
}

TEST_F(RelationshipTest, OneConversationCountsPerGuestAndDay) {
    state().day = 3;
    relationships().notify_conversation("owl");
    relationships().notify_conversation("owl");
    // A conversation is worth 2 points and the second one on day 3 adds nothing. The third, on day
    // 4, brings the score to 4, and only the two that counted are logged.
    EXPECT_EQ(points("owl"), 2);
    EXPECT_TRUE(relationships().has_conversed_today("owl"));
    state().day = 4;
    EXPECT_FALSE(relationships().has_conversed_today("owl"));
    relationships().notify_conversation("owl");
    EXPECT_EQ(points("owl"), 4);
    EXPECT_EQ(seen_, (std::vector<std::string>{"talk owl", "talk owl"}));
    // A day stored ahead of the calendar still counts as today's conversation.
    relationships().load_data(Record::object(), Record::object(), Record::object(), Record::array(),
                              Record::object(), Record::array(), Record{{"owl", 9.0}});
    EXPECT_TRUE(relationships().has_conversed_today("owl"));
}

TEST_F(RelationshipTest, AGiftScheduledOnDayFiveWithThreeDaysComesOnDayEight) {
    // Equal limits take the chance out of the delay, so the gift falls due exactly on day 5 + 3 =
    // 8.
    relationships().gift_drop_delay_min = 3;
    relationships().gift_drop_delay_max = 3;
    state().day = 5;
    start_at(9, {10});
    relationships().add_points("fox", 1);
    state().day = 7;
    EXPECT_TRUE(relationships().process_due_gifts().empty());
    state().day = 8;
    const std::vector<DeliveredGift> delivered = relationships().process_due_gifts();
    EXPECT_EQ(delivered, (std::vector<DeliveredGift>{{"fox", "Honey", "honey", "ingredient"}}));
    EXPECT_FALSE(relationships().is_gift_pending("fox", 10));
    // A delivered gift leaves the pending list, so asking again on the same day gives nothing
    // more.
    EXPECT_TRUE(relationships().process_due_gifts().empty());
}

TEST_F(RelationshipTest, DueGiftsAreGrantedByTypeInOrderAndOthersDropSilently) {
    state().day = 4;
    // Both inventories are emptied so that the seed count below can come only from the gift.
    state().inventory = CountMap{};
    state().garden_inventory = CountMap{};
    // The pending gifts are the eighth argument, after seven empty records. On day 4 the gifts
    // with drop days 4, 2 and 1 are due and the one for day 5 is not. Thresholds and days written
    // as 30.0 or 4.0 are accepted as well.
    relationships().load_data(Record::object(), Record::object(), Record::object(), Record::array(),
                              Record::object(), Record::array(), Record::object(),
                              Record::parse(R"([
        {"character_id": "fox", "threshold": 30.0, "item": {"type": "seed", "id": "mint_seeds", "quantity": 2}, "drop_day": 4.0},
        {"character_id": "fox", "threshold": 20, "item": {"type": "lore", "id": "acorn"}, "drop_day": 2},
        {"character_id": "owl", "threshold": 10, "item": {"type": "hat", "id": "acorn"}, "drop_day": 1},
        {"character_id": "fox", "threshold": 10, "item": {"type": "ingredient", "id": "honey", "quantity": 3}, "drop_day": 5}
    ])"));
    const std::vector<DeliveredGift> delivered = relationships().process_due_gifts();
    // Delivery follows the list, so the seed due on day 4 comes before the charm due on day 2. The
    // gift of type "hat" is due too but has no place to go: it is neither reported nor kept, which
    // leaves one pending gift.
    EXPECT_EQ(delivered, (std::vector<DeliveredGift>{{"fox", "Mint seeds", "mint_seeds", "seed"},
                                                     {"fox", "Acorn charm", "acorn", "lore"}}));
    EXPECT_EQ(seen_, (std::vector<std::string>{"delivered fox mint_seeds", "delivered fox acorn"}));
    // Seeds go to the garden inventory in their quantity, and a lore item becomes a keepsake. Both
    // are also marked as unseen.
    EXPECT_EQ(state().garden_inventory.get("mint_seeds"), 2);
    EXPECT_EQ(state().keepsakes, std::vector<std::string>{"acorn"});
    EXPECT_EQ(state().unseen_items, (std::vector<std::string>{"mint_seeds", "acorn"}));
    EXPECT_EQ(relationships().get_save_pending_gifts().size(), 1u);
    EXPECT_TRUE(relationships().is_gift_pending("fox", 10));
}

TEST_F(RelationshipTest, ALikedDecorationPaysOncePerPairAndEveryGuestHearsIt) {
    DecorationSystem& decor = services().decoration_system();
    decor.place_decor("lamp", {10, 10});
    // Taking the lamp away and placing it elsewhere must not pay again, because the pair
    // "fox:lamp" is remembered.
    decor.remove_decor("lamp");
    decor.place_decor("lamp", {20, 10});
    // Fox's request at 10 is open, so this comparison holds only while decor_like_points is at
    // most 9.
    EXPECT_EQ(points("fox"), relationships().decor_like_points);
    EXPECT_EQ(relationships().get_save_decor_likes(), Record{"fox:lamp"});
    EXPECT_EQ(points("owl"), 0);
    // Owl gets no points for the lamp, but placing it still fulfils Owl's place_decor request.
    EXPECT_TRUE(relationships().is_request_completed("owl", 10));
}

TEST_F(RelationshipTest, TheTutorialGiftComesAtZeroPointsAndWaitsForAGuestWithGifts) {
    state().tutorial_gift_pending = true;
    relationships().try_conversation_gift("owl");  // owl has no gifts to give
    EXPECT_TRUE(state().tutorial_gift_pending);
    // Fox has 0 points, far below the 50 that honey normally needs, so the pending flag alone
    // brings this gift. The lamp entry has a lower threshold of 0 but is not chosen, and neither
    // is rose_seeds, which has none.
    relationships().try_conversation_gift("fox");
    EXPECT_FALSE(state().tutorial_gift_pending);
    EXPECT_EQ(seen_, std::vector<std::string>{"gift fox honey"});  // the lowest threshold
    EXPECT_EQ(state().inventory.get("honey"), 1);
    EXPECT_EQ(state().last_gift_day.at("fox"), state().day);

    // The hint already seen: no guarantee.
    state().tutorial_gift_pending = true;
    state().tutorial_seen.push_back("first_gift");
    seen_.clear();
    relationships().try_conversation_gift("owl");
    relationships().try_conversation_gift("fox");
    EXPECT_TRUE(seen_.empty());
}

TEST_F(RelationshipTest, ChanceGiftsNeedFiftyPointsComeOncePerDayAndOnlyEarnedOnes) {
    struct Case {
        const char* name;
        int points;
        int last_gift_day;  // 0 for none
        std::vector<std::string> seen;
    };
    // At 55 the chance is 1.0, so only the gift already given today can stop another one. At 50
    // the mint seeds still need 60 and rose_seeds has no threshold, which leaves honey.
    const std::vector<Case> cases = {
        {"below 50", 49, 0, {}},
        {"50 earns only the honey", 50, 0, {"gift fox honey"}},
        {"already one today", 55, 1, {}},
        {"70 to 90 has no chance here", 75, 0, {}},
    };
    for (const Case& c : cases) {
        start_at(c.points, {10, 20, 30, 40, 50, 60, 70, 80, 90});
        // An earlier case may have given a gift on this same day, and that record would block the
        // next one.
        state().last_gift_day.clear();
        if (c.last_gift_day > 0) state().last_gift_day["fox"] = state().day;
        seen_.clear();
        relationships().try_conversation_gift("fox");
        EXPECT_EQ(seen_, c.seen) << c.name;
    }
    // The trivia reward ignores the thresholds, and a seed goes to the pouch.
    std::set<std::string> given;
    // Each call picks at random, so forty calls make it very likely that every possible gift turns
    // up. They all fall on one day, which shows that the daily limit does not apply here either.
    // The lamp must never appear.
    for (int i = 0; i < 40; ++i) given.insert(relationships().grant_conversation_gift("fox"));
    EXPECT_EQ(given, (std::set<std::string>{"honey", "mint_seeds", "rose_seeds"}));
    EXPECT_EQ(relationships().grant_conversation_gift("owl"), "");
}

// The story that reaching a milestone unlocks arrives after the score moved, so it
// counts for the next milestone's request.
TEST_F(RelationshipTest, TheStoryOfAMilestoneCountsForTheNextStorybookRequest) {
    Record roster = friendship_roster();
    // Index 1 is Fox's milestone at 20. Its dialogue request is replaced by a storybook one, and
    // the roster has to be loaded again for the change to take effect.
    roster["batches"][0]["characters"][0]["milestones"][1]["request_condition"] = {
        {"type", "storybook"}};
    services().character_manager().load_roster(roster);
    // Food and memory fill two parts of the page. The request stays open until a story is there as
    // well, and that comes with milestone 10.
    storybook().record_favourite_food("fox", "milk_tea");
    storybook().unlock_memory("fox", "resonance");
    relationships().notify_dialogue("fox");
    EXPECT_FALSE(relationships().is_request_completed("fox", 20));
    relationships().add_points("fox", 10);
    EXPECT_EQ(points("fox"), 10);
    EXPECT_TRUE(relationships().is_request_completed("fox", 20));
    // With 20 fulfilled by the story, 10 + 50 runs on until the open dialogue request at 30 and
    // stops at 29. The earlier notify_dialogue completed only the request at 10.
    relationships().add_points("fox", 50);
    EXPECT_EQ(points("fox"), 29);
}

TEST_F(RelationshipTest, TheEventsReachTheRequestEngineThroughTheServices) {
    Record roster = friendship_roster();
    Record& milestones = roster["batches"][0]["characters"][0]["milestones"];
    milestones[0]["request_condition"] = {{"type", "serve_any"}, {"count", 2}};
    services().character_manager().load_roster(roster);
    std::vector<std::string> progress;
    relationships().request_progressed.connect([&](const std::string& id, int m, int done, int of) {
        progress.push_back(id + " " + std::to_string(m) + " " + std::to_string(done) + "/" +
                           std::to_string(of));
    });
    // One serve of the two required gives progress 1, and milestone 10 remains the active one.
    relationships().notify_serve("fox", "tea", 2, false);
    EXPECT_EQ(relationships().get_request_progress("fox", 10), 1);
    EXPECT_EQ(relationships().get_active_milestone("fox")["threshold"], 10);
    relationships().notify_serve("fox", "tea", 2, false);
    EXPECT_TRUE(relationships().is_request_completed("fox", 10));
    // Only the step to 1/2 is signalled as progress. The serve that completes the request adds no
    // "2/2" line.
    EXPECT_EQ(progress, std::vector<std::string>{"fox 10 1/2"});
    relationships().add_points("fox", 10);
    // Completing the request does not move the active milestone by itself; here the score is
    // raised to 10 first, and then 20 is next. An unknown guest gives an empty record.
    EXPECT_EQ(relationships().get_active_milestone("fox")["threshold"], 20);
    EXPECT_TRUE(relationships().get_active_milestone("stranger").empty());
}

}  // namespace
}  // namespace game::test
