/*
 * Pins the storybook's rules as plain calculations, without a scene or a Gui. Paging turns a
 * number of story pages into views, which are two-page spreads in landscape and single pages in
 * portrait, and guards the start and end of a turn. The remaining tests cover how stories are
 * dealt onto pages, where stickers may lie and lean, and how points become hearts.
 */
#include "game/ui/storybook_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace game::storybook {
namespace {

// The profile takes the first spread. Three story pages then need two more spreads in landscape, 1
// + 2 = 3 views, but 2 + 3 = 5 single pages in portrait.
TEST(StorybookPaging, ThreeStoryPagesGiveThreeSpreadsOrFivePages) {
    Paging paging;
    paging.deal(3);
    EXPECT_EQ(paging.view_count(), 3);
    paging.show(2);
    // The last spread's right page is blank.
    EXPECT_EQ(paging.story_page(0), 2);
    EXPECT_EQ(paging.story_page(1), -1);

    ASSERT_TRUE(paging.set_portrait(true));
    EXPECT_EQ(paging.view_count(), 5);
    // The switch keeps the page being read: spread 2, left side, becomes view 2 * 2 + 0 = 4.
    EXPECT_EQ(paging.view(), 4);
    EXPECT_EQ(paging.story_page(paging.side()), 2);
    // The blank page is never a view.
    paging.show(5);
    EXPECT_EQ(paging.view(), 4);

    paging.show(1);
    EXPECT_EQ(paging.spread(), 0);
    EXPECT_EQ(paging.side(), 1);
    // View 1 is the right half of the profile spread, which carries no story, so the answer is -1
    // as it is for a blank page.
    EXPECT_EQ(paging.story_page(paging.side()), -1);
    // Returns whether the orientation changed, so repeating the current one gives false.
    EXPECT_FALSE(paging.set_portrait(true));
    ASSERT_TRUE(paging.set_portrait(false));
    EXPECT_EQ(paging.view(), 0);
}

// Leftward travel goes forward and rightward goes back. A distance of 48 is just enough and 47 is
// not, while 60 across with 50 down is too steep.
TEST(StorybookPaging, OnlyALongFlatSwipeTurns) {
    struct Case {
        engine::Vec2 travel;
        int step;
    };
    const Case cases[] = {
        {{-47, 0}, 0}, {{-60, 50}, 0}, {{-60, 30}, 1}, {{60, -30}, -1}, {{-48, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paging::swipe_step(c.travel), c.step) << c.travel.x << ", " << c.travel.y;
}

// With views 0 to 2 and the book at 0, a turn to 0 goes nowhere and -1 and 3 lie outside. While
// one turn runs, even a valid target is refused until finish_turn.
TEST(StorybookPaging, NoTurnStartsDuringATurnOrGoesNowhere) {
    Paging paging;
    paging.deal(3);
    EXPECT_FALSE(paging.begin_turn(0));
    EXPECT_FALSE(paging.begin_turn(-1));
    EXPECT_FALSE(paging.begin_turn(3));
    ASSERT_TRUE(paging.begin_turn(1));
    EXPECT_FALSE(paging.begin_turn(2));
    paging.finish_turn();
    EXPECT_TRUE(paging.begin_turn(2));
}

TEST(StorybookPaging, ANewDealReturnsToTheProfileSpread) {
    Paging paging;
    paging.deal(4);
    paging.show(2);
    paging.deal(5);
    EXPECT_EQ(paging.view(), 0);
    // Five story pages need three spreads after the profile, the last half empty: 1 + 3 = 4.
    EXPECT_EQ(paging.view_count(), 4);
}

TEST(StorybookDeal, StoriesFillPagesWithoutSplitting) {
    using Pages = std::vector<std::vector<int>>;
    // The gap counts only between stories: 40 + 10 + 40 = 90 fits in 100, and a third would need
    // 140. The results are indices into the heights, in their given order.
    EXPECT_EQ(deal_pages({40, 40, 40}, 100, 10), (Pages{{0, 1}, {2}}));
    // Exactly full still fits.
    EXPECT_EQ(deal_pages({45, 45}, 100, 10), (Pages{{0, 1}}));
    // A story taller than a page gets one of its own.
    EXPECT_EQ(deal_pages({30, 250, 30}, 100, 10), (Pages{{0}, {1}, {2}}));
    EXPECT_TRUE(deal_pages({}, 100, 10).empty());
}

// A spot inside the photo corner leaves by the nearer side. From (0.9, 0.1) it is 0.16 to the left
// edge and 0.28 to the lower one, so x becomes 0.74. From (0.9, 0.35) only 0.03 is needed
// downwards, so y becomes 0.38.
TEST(StorybookStickers, SpotsStayOnThePageAndOutOfThePhotoCorner) {
    struct Case {
        engine::Vec2 dropped;
        engine::Vec2 lands;
    };
    const Case cases[] = {
        {{0.9f, 0.1f}, {0.74f, 0.1f}},    {{0.9f, 0.35f}, {0.9f, 0.38f}},
        {{0.99f, 0.99f}, {0.94f, 0.93f}}, {{0.0f, 0.0f}, {0.06f, 0.07f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = clamp_spot(c.dropped);
        EXPECT_NEAR(at.x, c.lands.x, 1e-5) << c.dropped.x << ", " << c.dropped.y;
        EXPECT_NEAR(at.y, c.lands.y, 1e-5) << c.dropped.x << ", " << c.dropped.y;
    }
}

TEST(StorybookStickers, DefaultSlotsLapEveryFourth) {
    const engine::Vec2 first = default_slot(0);
    EXPECT_FLOAT_EQ(first.x, 0.56f);
    EXPECT_FLOAT_EQ(first.y, 0.1f);
    const engine::Vec2 fourth = default_slot(3);
    EXPECT_FLOAT_EQ(fourth.x, 0.68f);
    EXPECT_FLOAT_EQ(fourth.y, 0.26f);
    // The fifth slot starts a second lap, on the first slot's place moved by 0.03 both ways, so
    // that it doesn't cover that sticker exactly.
    const engine::Vec2 fifth = default_slot(4);
    EXPECT_NEAR(fifth.x, 0.59f, 1e-5);
    EXPECT_NEAR(fifth.y, 0.13f, 1e-5);
}

TEST(StorybookStickers, TiltIsFixedPerIdAndSpreadOverTheRange) {
    // FNV-1a pinned, so a sticker leans the same on every platform.
    EXPECT_EQ(sticker_tilt(""), static_cast<int>(2166136261u % 11u) - 5);
    EXPECT_EQ(sticker_tilt("lucky_acorn"), sticker_tilt(std::string("lucky_") + "acorn"));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int tilt = sticker_tilt("keepsake_" + std::to_string(i));
        EXPECT_GE(tilt, -5);
        EXPECT_LE(tilt, 5);
        seen.insert(tilt);
    }
    // The eleven values from -5 to 5 all turn up among the 200 ids.
    EXPECT_EQ(seen.size(), 11u);
}

TEST(StorybookStickers, ALostKeepsakeLosesItsSpot) {
    nlohmann::json scrapbook = nlohmann::json::parse(R"([
        {"item_id": "acorn", "x": 0.2, "y": 0.3}, {"item_id": "lost_shell", "x": 0.5},
        {"x": 0.1}, {"item_id": "ribbon", "x": 0.4, "y": 0.8}])");
    // Entries that name no item go as well. The survivors keep the scrapbook's order, not that of
    // the list of owned items.
    prune_spots(scrapbook, {"ribbon", "acorn"});
    EXPECT_EQ(scrapbook, nlohmann::json::parse(R"([
        {"item_id": "acorn", "x": 0.2, "y": 0.3}, {"item_id": "ribbon", "x": 0.4, "y": 0.8}])"));
}

// Whole twenties count, so 39 points give one heart. The result stays between 0 and 5: 140 points
// would make seven, and negative points give none.
TEST(StorybookHeader, OneHeartPerTwentyPoints) {
    const std::pair<int, int> cases[] = {{0, 0},   {19, 0},  {39, 1}, {40, 2},
                                         {100, 5}, {140, 5}, {-5, 0}};
    for (const auto& [points, hearts] : cases) EXPECT_EQ(header_hearts(points), hearts) << points;
}

}  // namespace
}  // namespace game::storybook
