/*
 * Checks which items the game state offers for the menu, how an empty menu is filled, and how
 * stock, the stove and unlocked secrets decide what can be made. SetUp loads a small catalogue,
 * adds a secret recipe and stocks one coffee_beans, one milk and one bread. The tests then change
 * the stock or the menu and ask the state again, so the expected lists follow from that small
 * stock.
 */
#include "tests/game/state/game_state_fixture.h"

#include "engine/core/log.h"

namespace game::test {
namespace {

class MenuTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Needs only milk, which is in stock, so being unlocked is all that decides whether it is
        // listed.
        guests_.secret_items["fox_brew"] =
            Record::parse(R"({"id": "fox_brew", "ingredients": ["milk"]})");
        use_catalogue(small_catalogue());
        state().inventory = CountMap{{"coffee_beans", 1}, {"milk", 1}, {"bread", 1}};
        state().active_menu.clear();
        state().seen_menu_items.clear();
    }
    void unlock_secret_items(std::vector<std::string> ids) {
        relationships_.secret_items = std::move(ids);
    }
};

TEST_F(MenuTest, MenuableItemsAreDrinksThenFoodThenUnlockedSecrets) {
    // Unlocking an id is not enough: ghost_item, which SetUp gives no recipe, is left out of the
    // result.
    unlock_secret_items({"ghost_item", "fox_brew"});
    EXPECT_EQ(state().get_menuable_item_ids(),
              (std::vector<std::string>{"latte", "milk_tea", "toast", "fox_brew"}));
}

TEST_F(MenuTest, ARecipeNeedsAsManyInStockAsItLists) {
    // One bean is in stock and the recipe needs two, so amounts are compared and not just
    // presence.
    EXPECT_FALSE(state().can_make_item(state().get_menu_item_by_id("double_shot")));
    state().inventory.set("coffee_beans", 2);
    EXPECT_TRUE(state().can_make_item(state().get_menu_item_by_id("double_shot")));
    // A record without ingredients asks nothing of the stock.
    EXPECT_TRUE(state().can_make_item(Record{{"id", "water"}}));
}

TEST_F(MenuTest, EmptyStockDropsItemsFromTheMenuableListButNotFromTheMenu) {
    state().ensure_default_menu();
    const std::vector<std::string> menu = state().active_menu;
    state().inventory.set("milk", 0);
    EXPECT_EQ(state().get_menuable_item_ids(), (std::vector<std::string>{"toast"}));
    // The menu is not empty, so this call leaves it alone, though latte and milk_tea have lost
    // their milk.
    state().ensure_default_menu();
    EXPECT_EQ(state().active_menu, menu);
}

TEST_F(MenuTest, DefaultMenuFillsOnlyAnEmptyMenuAndLogsIt) {
    engine::LogCapture log;
    state().active_menu = {"toast"};
    state().ensure_default_menu();
    EXPECT_EQ(state().active_menu, (std::vector<std::string>{"toast"}));
    EXPECT_TRUE(log.lines().empty());

    state().active_menu.clear();
    state().ensure_default_menu();
    EXPECT_EQ(state().active_menu, (std::vector<std::string>{"latte", "milk_tea", "toast"}));
    // The line carries its own tag, so it stands in the log exactly as written.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text,
              "[GameState] active_menu seeded with 3 items: latte, milk_tea, toast");

    // With nothing to make, the menu stays empty but the line is still logged, with a count of 0
    // and no names.
    state().inventory.clear();
    state().active_menu.clear();
    state().ensure_default_menu();
    EXPECT_TRUE(state().active_menu.empty());
    EXPECT_TRUE(log.contains("[GameState] active_menu seeded with 0 items: "));
}

TEST_F(MenuTest, CanMakeAnythingSkipsFoodOnAColdStoveAndFallsBackToStartDrinks) {
    // toast is food and waits for the stove even with bread in stock; unknown does not count as
    // something that can be made.
    state().active_menu = {"toast", "unknown"};
    state().inventory = CountMap{{"bread", 1}};
    EXPECT_FALSE(state().can_make_anything());
    state().stove_ready = true;
    EXPECT_TRUE(state().can_make_anything());

    // Without a menu the start drinks are tried instead. They need stock as well, so the answer
    // turns false once the inventory is empty.
    state().active_menu.clear();
    state().inventory = CountMap{{"milk", 1}};
    EXPECT_TRUE(state().can_make_anything());  // milk_tea is a start drink
    state().inventory.clear();
    EXPECT_FALSE(state().can_make_anything());
}

TEST_F(MenuTest, NewMenuableItemsUntilMarkedSeen) {
    EXPECT_TRUE(state().has_new_menuable_items());
    state().mark_menuable_items_seen();
    EXPECT_FALSE(state().has_new_menuable_items());
    // The second bean makes double_shot menuable, and it is new because it is not among the seen
    // ids. Marking appends it, which is why it stands last.
    state().inventory.set("coffee_beans", 2);
    EXPECT_TRUE(state().has_new_menuable_items());
    state().mark_menuable_items_seen();
    EXPECT_EQ(state().seen_menu_items.back(), "double_shot");
}

TEST_F(MenuTest, FoodIsKnownByTypeOrByTheFoodList) {
    EXPECT_TRUE(state().is_food_item(Record{{"id", "x"}, {"type", "food"}}));
    // This record has no type, so toast can only be recognised by its id in the food list.
    EXPECT_TRUE(state().is_food_item(Record{{"id", "toast"}}));
    EXPECT_FALSE(state().is_food_item(state().get_menu_item_by_id("latte")));
}

}  // namespace
}  // namespace game::test
