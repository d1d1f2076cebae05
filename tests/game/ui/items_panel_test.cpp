/*
 * Drives the items board as a player would, on a loaded story: opening it, clicking tabs and
 * section heads, dragging and tapping cards. Results are read from the node tree, where cards are
 * found by section and name, and in one case from the save file on disk. An item card is added
 * beside the board so a tap has something to open. Closing the board clears the marks for new
 * items, while folds last into the next opening.
 */
#include "game/ui/items_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "game/state/game_state.h"
#include "game/ui/item_detail.h"
#include "tests/game/ui/english_left.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game::test {
namespace {

// The board on a story with two chairs placed and one stored, a vase pair, a pantry, a
// seed pouch and two keepsakes; oat milk, chamomile seeds and the vases are new.
class ItemsPanelTest : public StoryPanelTest<ItemsPanel> {
  protected:
    void SetUp() override {
        open_story("items_board.json");
        engine::SceneLoader loader(types_, shipped_);
        // The layer takes ownership through the unique_ptr and card_ merely borrows the pointer,
        // so it must not be deleted here. The cast is valid because the child just added is an
        // ItemDetail.
        card_ = static_cast<ItemDetail*>(layer->add_child(std::make_unique<ItemDetail>(
            *services, loader.instance_as<engine::Control>(ItemDetail::LAYOUT_PATH))));
    }
    void open() {
        panel().open();
        frame();
    }
    // Gives null when the section or card is not in the tree, so one helper serves for checking
    // both presence and absence. A placed piece has "_placed" after its id, which keeps the two
    // chair cards from sharing a path.
    engine::Control* card(const std::string& section, const std::string& name) const {
        return part("ItemsLayout/Center/Plate/Column/Scroll/Sections/Cards_" + section + "/Card_" +
                    name);
    }
    std::string card_text(const std::string& section, const std::string& name,
                          const std::string& path) const {
        return shown("ItemsLayout/Center/Plate/Column/Scroll/Sections/Cards_" + section + "/Card_" +
                     name + "/Column/" + path);
    }
    engine::Control* head(const std::string& section) const {
        return part("ItemsLayout/Center/Plate/Column/Scroll/Sections/Head_" + section);
    }
    // A tab without news has no "Dot" node at all, so this tests whether the node exists and not
    // whether it is visible.
    bool dot(const char* tab) const {
        return panel().tab_button(tab)->get_node_as<engine::Label>("Dot") != nullptr;
    }
    // Reads the file itself, which proves that the state was written out and not just changed in
    // memory. If there is no file, the result is empty and a search in it finds nothing, so the
    // test fails.
    std::string saved() const {
        std::ifstream in(user_dir_.path() / "save_0.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ItemDetail* card_ = nullptr;
};

TEST_F(ItemsPanelTest, ChairsPlacedAndStoredShowAsTwoCards) {
    open();
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(panel().head()->shown_text(), "5 placed");
    click(panel().tab_button("Furniture"));
    EXPECT_EQ(card_text("increases_capacity", "cafe_chair_placed", "Thumb/CountBadge"), "×2");
    EXPECT_EQ(card_text("increases_capacity", "cafe_chair_placed", "Pills/Placed/Text"), "Placed");
    EXPECT_EQ(card_text("increases_capacity", "cafe_chair", "Thumb/CountBadge"), "×1");
    EXPECT_EQ(card_text("increases_capacity", "cafe_chair", "Name"), "Café Chair");
    EXPECT_EQ(card_text("increases_capacity", "cafe_chair", "Pills/Kind/Text"), "Furniture");
    // Null shows that a stored card is built without the pill, not with an empty one.
    EXPECT_EQ(part("ItemsLayout/Center/Plate/Column/Scroll/Sections/Cards_increases_capacity/"
                   "Card_cafe_chair/Column/Pills/Placed"),
              nullptr);
    // An ingredient at 0 and a seed at 0 are not listed.
    click(panel().tab_button("Pantry"));
    EXPECT_EQ(card("produce", "chanterelle"), nullptr);
    EXPECT_NE(card("spice", "cinnamon"), nullptr);
    click(panel().tab_button("Seeds"));
    EXPECT_NE(card("seeds", "chamomile_seeds"), nullptr);
    EXPECT_EQ(card("seeds", "wildberry_seeds"), nullptr);
}

TEST_F(ItemsPanelTest, TabsCarryDotsAndCardsNewPillsUntilTheBoardCloses) {
    open();
    // Three kinds hold something new, and still the All tab carries no dot.
    EXPECT_FALSE(dot("All"));
    EXPECT_TRUE(dot("Pantry"));
    EXPECT_TRUE(dot("Seeds"));
    EXPECT_TRUE(dot("Decor"));
    EXPECT_FALSE(dot("Furniture"));
    EXPECT_EQ(panel().tab_button("All")->theme_type_variation(), "PrimaryButton");
    click(panel().tab_button("Seeds"));
    EXPECT_EQ(panel().tab_button("Seeds")->theme_type_variation(), "PrimaryButton");
    EXPECT_EQ(panel().tab_button("All")->theme_type_variation(), "IconButton");
    EXPECT_EQ(card_text("seeds", "chamomile_seeds", "Pills/New/Text"), "NEW");
    // Closed with the Decor and Pantry tabs never opened: every mark goes, and it saves.
    click(panel().close_button());
    EXPECT_FALSE(panel().is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_TRUE(state().unseen_items.empty());
    // Matches the saved text literally, spacing included, so a change in how the save is formatted
    // would fail here too.
    EXPECT_NE(saved().find("\"unseen_items\": []"), std::string::npos);
    open();
    for (const char* tab : {"Furniture", "Decor", "Pantry", "Seeds", "Keepsakes"})
        EXPECT_FALSE(dot(tab)) << tab;
    // Seeds was the tab in use at closing, but a new opening starts on All.
    EXPECT_EQ(panel().board().tab(), "All");
}

TEST_F(ItemsPanelTest, APantryFoldStaysOnItsTabAcrossOpenings) {
    open();
    click(panel().tab_button("Pantry"));
    ASSERT_NE(card("dairy", "oat_milk"), nullptr);
    EXPECT_EQ(shown("ItemsLayout/Center/Plate/Column/Scroll/Sections/Head_dairy/Row/Fold"), "▾");
    click(head("dairy"));
    // Folding takes the cards out of the tree, so the lookup gives null. The head remains, and its
    // count still reads 2 although nothing is listed under it.
    EXPECT_EQ(card("dairy", "oat_milk"), nullptr);
    EXPECT_EQ(shown("ItemsLayout/Center/Plate/Column/Scroll/Sections/Head_dairy/Row/Fold"), "▸");
    EXPECT_EQ(shown("ItemsLayout/Center/Plate/Column/Scroll/Sections/Head_dairy/Row/Count"), "2");
    click(panel().tab_button("All"));
    // Under All the oat milk sits in the section "Pantry", and the fold was made for "dairy" on
    // the Pantry tab, so the card is still there.
    EXPECT_NE(card("Pantry", "oat_milk"), nullptr);
    click(panel().close_button());
    open();
    click(panel().tab_button("Pantry"));
    EXPECT_EQ(card("dairy", "oat_milk"), nullptr);
    // honey is on the same tab in another section, which shows that the fold covers dairy alone.
    EXPECT_NE(card("luxury", "honey"), nullptr);
}

TEST_F(ItemsPanelTest, ATapOpensTheItemCardAndADragOnlyScrolls) {
    open();
    click(panel().tab_button("Keepsakes"));
    engine::Control* charm = card("mochi", "mochi_acorn_charm");
    ASSERT_NE(charm, nullptr);
    // Kept as a value from before the drag, so the pointer path stays the same even when scrolling
    // moves the card.
    const engine::Vec2 at = charm->global_rect().center();
    press(at);
    frame();
    // Four moves of 10 units each: the first runs from +0 to +10 and the last from +30 to +40,
    // where the release follows. Ending 40 units from the press has to count as a drag, so no card
    // may open.
    for (int i = 1; i <= 4; ++i)
        move_held(at + engine::Vec2{0.0f, 10.0f * (i - 1)}, at + engine::Vec2{0.0f, 10.0f * i});
    release(at + engine::Vec2{0.0f, 40.0f});
    frame();
    EXPECT_FALSE(card_->is_open());
    // A plain click on the same card does open it, which shows that the drag, and not a card that
    // ignores input, kept it closed before.
    click(charm);
    ASSERT_TRUE(card_->is_open());
    EXPECT_EQ(card_->facts()->kind, "Lore gift");
    // The backdrop closes the card and leaves the board open.
    press({4.0f, 4.0f});
    release({4.0f, 4.0f});
    frame();
    EXPECT_FALSE(card_->is_open());
    EXPECT_TRUE(panel().is_open());
    EXPECT_TRUE(state().interaction_active);
}

TEST_F(ItemsPanelTest, ReadsInChineseOnEveryTab) {
    // Set before opening, so the board is built with Chinese active.
    services->locale().set_language("zh", false);
    open();
    for (std::string_view tab : ITEMS_BOARD_TABS) {
        SCOPED_TRACE(tab);
        // Going through the tab button makes the panel show that tab's cards, so the scan covers
        // their text and not just the first tab's.
        click(panel().tab_button(tab));
        EXPECT_EQ(english_left(panel(), translation_), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game::test
