// The story spread's leaves: how far a text reaches, where the two boxes scroll, where
// a turn lands and that a measurement overtaken by a newer rebuild changes nothing.

#include "game/ui/journal/story_leaves.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StoryLeaves, OneLeafHoldsBothBoxesOfText) {
    struct Case {
        float height;
        int leaves;
    } cases[] = {{0, 1}, {320, 1}, {692, 1}, {700, 2}, {1384, 2}, {1385, 3}};
    for (const Case& c : cases) EXPECT_EQ(story_leaf_count(c.height), c.leaves) << c.height;
}

TEST(StoryLeaves, TheRightBoxContinuesWhereTheLeftStops) {
    StoryLeafView first = story_leaf_view({0, 1, 0, 2});
    EXPECT_FLOAT_EQ(first.left_offset, 0);
    EXPECT_FLOAT_EQ(first.right_offset, 320);
    StoryLeafView second = story_leaf_view({0, 1, 1, 2});
    EXPECT_FLOAT_EQ(second.left_offset, 692);
    EXPECT_FLOAT_EQ(second.right_offset, 1012);
    EXPECT_TRUE(second.several_leaves);
    EXPECT_FALSE(story_leaf_view({0, 1, 0, 1}).several_leaves);
}

TEST(StoryLeaves, ArrowsPointOnlyWhereThereIsMore) {
    struct Case {
        StoryPlace place;
        bool back, forward;
    } cases[] = {
        {{0, 0, 0, 1}, false, false},  // no stories at all
        {{0, 1, 0, 1}, false, false},  // one short story
        {{0, 2, 0, 1}, false, true},   // a short story with another after it
        {{1, 2, 0, 1}, true, false},  {{0, 1, 0, 2}, false, true},  // a long story alone
        {{0, 1, 1, 2}, true, false},
    };
    for (const Case& c : cases) {
        StoryLeafView view = story_leaf_view(c.place);
        EXPECT_EQ(view.back, c.back)
            << c.place.story << "/" << c.place.stories << " leaf " << c.place.leaf;
        EXPECT_EQ(view.forward, c.forward)
            << c.place.story << "/" << c.place.stories << " leaf " << c.place.leaf;
    }
}

TEST(StoryLeaves, TurningWalksLeavesThenStoriesBothWays) {
    StoryPlace place{0, 2, 0, 2};
    EXPECT_EQ(turn_story_forward(place), StoryTurn::Leaf);
    EXPECT_EQ(place.leaf, 1);
    EXPECT_EQ(turn_story_forward(place), StoryTurn::Story);
    EXPECT_EQ(place.story, 1);
    EXPECT_EQ(place.leaf, 0);
    EXPECT_EQ(turn_story_forward(place), StoryTurn::None);

    // Back from the second story's first leaf lands on the first story's last leaf once measured.
    EXPECT_EQ(turn_story_back(place), StoryTurn::Story);
    StoryMeasure measure;
    ASSERT_TRUE(measure.apply(measure.begin(), 700, place));
    EXPECT_EQ(place.story, 0);
    EXPECT_EQ(place.leaf, 1);
    EXPECT_EQ(turn_story_back(place), StoryTurn::Leaf);
    EXPECT_EQ(turn_story_back(place), StoryTurn::None);
    EXPECT_EQ(place.leaf, 0);
}

TEST(StoryLeaves, AnOvertakenMeasurementIsDropped) {
    StoryMeasure measure;
    StoryPlace place{0, 1, 5, 1};
    const int stale = measure.begin();
    const int fresh = measure.begin();
    EXPECT_FALSE(measure.apply(stale, 2000, place));
    EXPECT_EQ(place.leaves, 1);
    EXPECT_EQ(place.leaf, 5);
    EXPECT_TRUE(measure.apply(fresh, 100, place));
    EXPECT_EQ(place.leaves, 1);
    EXPECT_EQ(place.leaf, 0);
}

}  // namespace
}  // namespace game
