/*
 * Checks the rules that turn the pantry and a recipe into what a picker shows and accepts: tabs,
 * grid, replacements, hints, missing names and the final match. Each test gets its own fake pantry
 * with every count at 3, then lowers counts to see the answers change. The milk ids go into most
 * of the calls as a separate argument, because milk is handled apart from the other ingredients.
 */
#include "game/cafe/pick_rules.h"

#include "engine/core/rng.h"
#include "tests/game/cafe/board_fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

class PickRulesTest : public ::testing::Test {
  protected:
    void SetUp() override { pantry_.stock_all(3); }
    // Built from the item list, not from the counts, so a milk that runs out in a test is still
    // recognised as a milk.
    Ids milks() const { return milk_choice_ids(pantry_.items); }
    FakePantry pantry_;
};

TEST_F(PickRulesTest, LiquorIsNeverOfferedEvenInStock) {
    // Rum has to be in stock first; otherwise its absence below would prove nothing about the
    // liquor rule.
    ASSERT_EQ(pantry_.stock("rum"), 3);
    const Ids tabs = pantry_tabs(milks(), pantry_);
    EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "liquor"), tabs.end());
    const Ids grid = grid_ingredients(milks(), pantry_, TAB_ALL, {});
    EXPECT_EQ(std::find(grid.begin(), grid.end(), "rum"), grid.end());
    // Asking for the liquor tab by name gives nothing either, so hiding the tab is not the only
    // guard.
    EXPECT_TRUE(grid_ingredients(milks(), pantry_, "liquor", {}).empty());
    const Ids others = replacement_candidates({"honey"}, milks(), pantry_);
    EXPECT_EQ(std::find(others.begin(), others.end(), "rum"), others.end());
    // The exact list also pins the order and shows that the replaced honey and the milks are left
    // out.
    EXPECT_EQ(others, (Ids{"coffee_beans", "jasmine_tea", "lemon", "bread", "egg"}));
}

TEST_F(PickRulesTest, TabsAreStockedCategoriesInCatalogueOrderAndMilksAddNone) {
    pantry_.counts["lemon"] = 0;
    EXPECT_EQ(pantry_tabs(milks(), pantry_), (Ids{"powder", "tea", "luxury", "bakery", "protein"}));
    EXPECT_EQ(grid_ingredients(milks(), pantry_, "tea", {}), Ids{"jasmine_tea"});
    // A non-empty last argument narrows the grid to those ids; here only one of the two comes
    // through.
    EXPECT_EQ(grid_ingredients(milks(), pantry_, TAB_ALL, {"coffee_beans", "fancy_coffee_beans"}),
              Ids{"coffee_beans"});
    EXPECT_EQ(tab_label("herb_floral"), "Herb Floral");
    EXPECT_EQ(tab_label("tea"), "Tea");
}

TEST_F(PickRulesTest, HintsAreDistinctAndAtMostTheRecipe) {
    engine::Rng rng(3);
    struct Case {
        Ids recipe;
        int count;
        size_t shown;
    };
    // The count is capped by the recipe (3 asked of 2 gives 2), and 0 still gives one hint, but an
    // empty recipe gives none.
    const Case cases[] = {{{"honey", "lemon"}, 3, 2},
                          {{"honey", "lemon", "egg"}, 1, 1},
                          {{"honey", "lemon"}, 0, 1},
                          {{}, 3, 0}};
    for (const Case& c : cases) {
        Ids hints = ingredient_hints(c.recipe, c.count, rng);
        EXPECT_EQ(hints.size(), c.shown);
        // Sorting puts equal ids side by side, which adjacent_find needs to spot a repeat.
        std::sort(hints.begin(), hints.end());
        EXPECT_EQ(std::adjacent_find(hints.begin(), hints.end()), hints.end());
        for (const std::string& id : hints)
            EXPECT_NE(std::find(c.recipe.begin(), c.recipe.end(), id), c.recipe.end());
    }
}

TEST_F(PickRulesTest, MissingNamesTheEmptyIngredientsThenMilk) {
    const RequiredList tea = split_milk({"jasmine_tea", "oat_milk", "honey"}, milks());
    EXPECT_EQ(tea.ids, (Ids{"jasmine_tea", "honey"}));
    EXPECT_TRUE(tea.has_milk);
    EXPECT_TRUE(missing_ingredients(tea, milks(), pantry_).empty());
    pantry_.counts["honey"] = 0;
    pantry_.counts["oat_milk"] = 0;
    EXPECT_EQ(missing_ingredients(tea, milks(), pantry_), Ids{"Honey"});  // whole milk will do
    pantry_.counts["milk"] = 0;
    EXPECT_EQ(missing_ingredients(tea, milks(), pantry_), (Ids{"Honey", "Milk"}));
    // Without the modifier no milk is special.
    EXPECT_FALSE(split_milk({"milk"}, {}).has_milk);
}

TEST_F(PickRulesTest, PicksMatchAsASet) {
    struct Case {
        Ids picks, target;
        bool match;
    };
    // The honey and egg row has the right size but one wrong id, so comparing sizes alone would
    // not pass.
    const Case cases[] = {
        {{"lemon", "honey"}, {"honey", "lemon"}, true},
        {{"honey"}, {"honey", "lemon"}, false},
        {{"honey", "lemon", "egg"}, {"honey", "lemon"}, false},
        {{"honey", "egg"}, {"honey", "lemon"}, false},
        {{}, {}, true},
        // A recipe that lists an id twice still completes.
        {{"honey", "lemon"}, {"honey", "lemon", "honey"}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(selection_matches(c.picks, c.target), c.match);
}

}  // namespace
}  // namespace game::test
