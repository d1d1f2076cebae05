/*
 * Drives the real recipe panel on a loaded story through clicks and looks up the resulting nodes
 * by path. Node names are built from section keys, which differ by tab: a kind such as "Drinks" on
 * All, a category such as "coffee" on Drinks, and a guest id such as "mochi" on Secret. A frame
 * runs after opening and after changing tabs, before the nodes are read.
 */
#include "game/ui/recipe_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/game_state.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The book on a story where Mochi told the acorn cocoa, unlocked the honey bun but has
// not told it, and Clover's cooler is still locked.
class RecipePanelTest : public StoryPanelTest<RecipePanel> {
  protected:
    void SetUp() override { open_story("journal.json"); }
    void open() {
        panel().open();
        frame();
    }
    void tab(const char* name) {
        click(panel().tab_button(name));
        frame();
    }
    // The cards of a section sit beside its header, not under it, so folding can drop "Cards_" and
    // keep "Head_".
    static std::string sections() { return "RecipeLayout/Center/Plate/Column/Scroll/Sections/"; }
    std::string card(const std::string& section, const std::string& id,
                     const std::string& path) const {
        return shown(sections() + "Cards_" + section + "/Card_" + id + "/Column/" + path);
    }
};

TEST_F(RecipePanelTest, OpensOnAllWithEveryRecipeAndLeavesNothingSavedOnClose) {
    open();
    EXPECT_TRUE(state().interaction_active);
    // The theme variation is what marks the chosen tab.
    EXPECT_EQ(panel().tab_button("All")->theme_type_variation(), "PrimaryButton");
    EXPECT_EQ(panel().tab_button("Secret")->theme_type_variation(), "IconButton");
    // Compared with the panel's own entries rather than a fixed number, so new recipes in the
    // content do not break it.
    EXPECT_EQ(panel().count()->text(), std::to_string(panel().entries().size()) + " recipes");
    for (const char* kind : {"Drinks", "Food", "Secret"})
        EXPECT_NE(part(sections() + "Head_" + kind), nullptr) << kind;
    EXPECT_EQ(shown(sections() + "Head_Secret/Row/Label"), "Secret menu");

    click(panel().close_button());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(panel().is_open());
}

TEST_F(RecipePanelTest, SecretCardsReadAsTheirGuestHasToldThem) {
    open();
    tab("Secret");
    EXPECT_EQ(shown(sections() + "Head_mochi/Row/Label"), "Mochi's specials");
    EXPECT_EQ(card("mochi", "acorn_cocoa", "Owner/Pill/Text"), "★ Mochi");
    EXPECT_NE(part(sections() + "Cards_mochi/Card_acorn_cocoa/Column/Ingredients/Chip0"), nullptr);
    EXPECT_EQ(card("mochi", "honey_nut_bun", "Note"), "💬 Ask Mochi about it");
    EXPECT_EQ(card("clover", "lucky_mint_cooler", "Note"), "🔒 Unlocks at 40");
    // A locked secret still shows its serving and price.
    EXPECT_EQ(card("clover", "lucky_mint_cooler", "Pills/Serving/Text"), "Iced");
    EXPECT_EQ(card("clover", "lucky_mint_cooler", "Pills/Price/Text"), "🪙 14");
}

TEST_F(RecipePanelTest, AFoldStaysOnItsTabAcrossOpenings) {
    open();
    tab("Drinks");
    ASSERT_NE(part(sections() + "Cards_coffee"), nullptr);
    click(part(sections() + "Head_coffee"));
    frame();
    // The folded cards are absent from the tree, not merely hidden, so the lookup gives null.
    EXPECT_EQ(part(sections() + "Cards_coffee"), nullptr);
    EXPECT_EQ(shown(sections() + "Head_coffee/Row/Fold"), "▸");

    panel().close();
    open();
    // Opening starts on All again, yet the fold made on Drinks survives the close.
    EXPECT_EQ(panel().tab(), "All");
    EXPECT_NE(part(sections() + "Cards_Drinks"), nullptr);
    tab("Drinks");
    EXPECT_EQ(part(sections() + "Cards_coffee"), nullptr);
    EXPECT_NE(part(sections() + "Cards_matcha"), nullptr);
}

}  // namespace
}  // namespace game::test
