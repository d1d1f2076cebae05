/*
 * Opens the item card on a loaded story and reads back what it shows, through node paths and the
 * panel's accessors. The open() helper runs a frame after each opening, before anything is read.
 * The tests cover the pills and rows of two items, an unknown id, closing by backdrop and by
 * button, and leftover English when the language is Chinese.
 */
#include "game/ui/item_detail.h"

#include "engine/ui/box_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/texture_rect.h"
#include "game/state/game_state.h"
#include "tests/game/ui/english_left.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class ItemDetailTest : public StoryPanelTest<ItemDetail> {
  protected:
    void SetUp() override { open_story("stocked_kitchen.json"); }
    void open(const char* id) {
        panel().open(id);
        frame();
    }
    // index counts from 0 and part is "Label" or "Value", so a check pins a row's position as well
    // as its text.
    std::string row(int index, const char* part) const {
        return shown("CardLayout/Center/Plate/Column/Scroll/Rows/Row" + std::to_string(index) +
                     "/" + part);
    }
    std::string pill(int index) const {
        return shown("CardLayout/Center/Plate/Column/Pills/Pill" + std::to_string(index) + "/Text");
    }
};

TEST_F(ItemDetailTest, ShowsTheItemsPictureKindAndFacts) {
    EXPECT_EQ(tree.first_in_group<ItemDetail>(ItemDetail::GROUP), &panel());
    EXPECT_FALSE(panel().is_open());
    state().inventory.set("oat_milk", 4);
    open("oat_milk");
    ASSERT_TRUE(panel().is_open());
    EXPECT_EQ(panel().title()->shown_text(), "Oat Milk");
    EXPECT_FALSE(panel().picture()->texture_path().empty());
    EXPECT_EQ(pill(0), "Ingredient");
    EXPECT_EQ(pill(1), "Dairy");
    EXPECT_EQ(row(0, "Label"), "Price");
    EXPECT_EQ(row(0, "Value"), "4g");
    EXPECT_EQ(row(1, "Label"), "You have");
    EXPECT_EQ(row(1, "Value"), "4");
    // One child per fact: a row node missing or left over would break this equality.
    EXPECT_EQ(panel().rows()->children().size(), panel().facts()->rows.size());
    // Opening another item replaces every pill and row.
    open("cafe_chair");
    EXPECT_EQ(pill(0), "Furniture");
    EXPECT_EQ(panel().pills()->children().size(), 1u);
    EXPECT_EQ(row(0, "Value"), "35g");
}

TEST_F(ItemDetailTest, AnUnknownIdOpensNothingAndTheBackdropClosesOnlyTheCard) {
    open("no_such_item");
    EXPECT_FALSE(panel().is_open());
    // Set by hand, as if a board beneath the card had already claimed the interaction. Closing the
    // card must not clear a flag it did not set.
    state().interaction_active = true;
    open("espresso");
    ASSERT_TRUE(panel().is_open());
    // A point close to the corner, away from the centred plate, so the press lands on the
    // backdrop.
    press({4.0f, 4.0f});
    release({4.0f, 4.0f});
    frame();
    EXPECT_FALSE(panel().is_open());
    EXPECT_TRUE(state().interaction_active);
    open("espresso");
    click(panel().close_button());
    EXPECT_FALSE(panel().is_open());
    EXPECT_TRUE(state().interaction_active);
}

TEST_F(ItemDetailTest, ReadsInChineseForEveryKind) {
    services->locale().set_language("zh", false);
    // Switched before the first opening, so each card is filled in while Chinese is active.
    for (const char* id : {"oat_milk", "espresso", "chamomile_seeds", "cafe_chair",
                           "unlock_moonlit_terrace", "wallpaper"}) {
        SCOPED_TRACE(id);
        open(id);
        ASSERT_TRUE(panel().is_open());
        // Comparing with an empty list, not just a count, makes a failure print the strings that
        // were found.
        EXPECT_EQ(english_left(panel(), translation_), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game::test
