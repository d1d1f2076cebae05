/*
 * Pins down when a batch of guests opens and when a shy guest merely watches. Each test writes
 * relationship points through set_points, then asks the roster to check its batches or a single
 * guest. check_batch_unlock returns just the batches it has newly opened, and the roster remembers
 * them until the next load_roster. The points live outside the roster, in the relationship
 * service, so they survive a reload.
 */
#include "tests/game/guests/character_fixture.h"

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

TEST_F(CharacterTest, ABatchOpensOnlyWhenItsPredecessorAveragesEightyInWholeNumbers) {
    // 80 + 80 + 80 + 80 + 79 = 399, and 399 / 5 is 79.
    set_points({{"mochi", 80}, {"clover", 80}, {"bram", 80}, {"duck", 80}, {"briar", 79}});
    EXPECT_TRUE(roster().check_batch_unlock().empty());
    EXPECT_FALSE(roster().is_batch_open("second"));

    // 400 / 5 is exactly 80, so one guest at 0 does not block the batch. Duck counts in the
    // average although it is missing from the eligible list below, as no pond is placed.
    set_points({{"mochi", 100}, {"clover", 100}, {"bram", 100}, {"duck", 0}, {"briar", 100}});
    EXPECT_EQ(roster().check_batch_unlock(), Ids{"second"});
    EXPECT_EQ(roster().get_open_batch_ids(), (Ids{"first", "second"}));
    EXPECT_EQ(roster().get_eligible_character_ids(),
              (Ids{"mochi", "clover", "bram", "briar", "nim", "rue"}));
    EXPECT_TRUE(roster().check_batch_unlock().empty());
}

TEST_F(CharacterTest, OneCallOpensEveryEarnedBatchInTurn) {
    // Second opens on an average of 80, and its own (90 + 70) / 2 = 80 then opens third within the
    // same call.
    set_points({{"mochi", 80},
                {"clover", 80},
                {"bram", 80},
                {"duck", 80},
                {"briar", 80},
                {"nim", 90},
                {"rue", 70}});
    EXPECT_EQ(roster().check_batch_unlock(), (Ids{"second", "third"}));
    EXPECT_TRUE(roster().is_batch_open("third"));
}

TEST_F(CharacterTest, AReloadedRosterStartsWithTheFirstBatchAgain) {
    set_points({{"mochi", 80}, {"clover", 80}, {"bram", 80}, {"duck", 80}, {"briar", 80}});
    roster().check_batch_unlock();
    roster().load_roster(small_roster());
    EXPECT_EQ(roster().get_open_batch_ids(), Ids{"first"});
    // The save loader may ask again at once: the points are all it needs.
    EXPECT_EQ(roster().check_batch_unlock(), Ids{"second"});
}

TEST_F(CharacterTest, AnEmptyBatchNeverOpensTheNextOne) {
    roster().load_roster(Record::parse(R"({"batches": [
        {"id": "a", "characters": []}, {"id": "b", "characters": [{"id": "x"}]}]})"));
    // With no guests in "a" there is no average to reach, so "b" stays shut.
    EXPECT_TRUE(roster().check_batch_unlock().empty());
    EXPECT_TRUE(roster().get_eligible_character_ids().empty());
}

TEST_F(CharacterTest, AShyObserverWatchesUntilItsVisitsAreUsedOrItWarmsUp) {
    set_points({{"briar", 9}});
    EXPECT_TRUE(roster().is_shy_observer("briar"));
    roster().record_observer_interaction("briar");
    EXPECT_TRUE(roster().is_shy_observer("briar"));
    roster().record_observer_interaction("briar");
    EXPECT_FALSE(roster().is_shy_observer("briar"));
    EXPECT_EQ(state().observer_interactions.at("briar"), 2);

    // With the visits cleared, the points alone decide: 9 is still shy, 10 is not.
    state().observer_interactions.clear();
    set_points({{"briar", 10}});
    EXPECT_FALSE(roster().is_shy_observer("briar"));
    // Guests without observer visits, and strangers, always take part.
    set_points({});
    EXPECT_FALSE(roster().is_shy_observer("mochi"));
    EXPECT_FALSE(roster().is_shy_observer("nobody"));
}

}  // namespace
}  // namespace game::test
