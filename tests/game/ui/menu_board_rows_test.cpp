/*
 * Checks how stock, today's menu and the list of seen items become the rows of the menu board. The
 * fixture loads a small catalogue and empties those three inputs, so each test states exactly what
 * can be made. Rows come back as plain data and the text helpers take a translating function, so
 * no panel is needed.
 */
#include "game/ui/menu_board_rows.h"

#include "tests/game/state/game_state_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

// Stands in for the translator and returns the source text, so the expected strings are the
// English ones.
std::string same(std::string_view source) {
    return std::string(source);
}

class MenuBoardRowsTest : public GameStateTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines after it change the state it prepares.
        GameStateTest::SetUp();
        // Espresso and the winter item have no name on purpose: tests below check what is shown in
        // that case.
        use_catalogue(Record::parse(R"({
            "ingredients": [{"id": "coffee_beans"}, {"id": "milk"}, {"id": "bread"},
                            {"id": "honey", "name": "Wildflower Honey"}],
            "drinks": [
                {"id": "latte", "name": "Latte", "ingredients": ["coffee_beans", "milk"],
                 "icon": "art/latte.png"},
                {"id": "honey_latte", "name": "Honey Latte",
                 "ingredients": ["coffee_beans", "honey"]},
                {"id": "espresso", "ingredients": ["coffee_beans"]}
            ],
            "food": [{"id": "toast", "name": "Toast", "type": "food", "ingredients": ["bread"]}],
            "seasonal_items": [
                {"id": "rose_latte", "name": "Rose Latte", "season": "spring"},
                {"id": "snow_cocoa", "season": "winter"}
            ]
        })"));
        state().inventory = CountMap();
        state().active_menu.clear();
        state().seen_menu_items.clear();
    }
    std::vector<std::string> ids(const std::vector<MenuBoardRow>& rows) {
        std::vector<std::string> out;
        for (const MenuBoardRow& row : rows) out.push_back(row.item_id);
        return out;
    }
};

TEST_F(MenuBoardRowsTest, MenuableItemsComeFirstThenTheSoldOutOnesOfTodaysMenu) {
    state().inventory.set("coffee_beans", 3);
    state().inventory.set("milk", 1);
    // Toast cannot be made, a retired id has no record, latte is both menuable and on it.
    state().active_menu = {"toast", "retired_scone", "latte", "toast"};
    std::vector<MenuBoardRow> rows = menu_board_rows(state(), {});
    // Beans and milk allow latte and espresso, in catalogue order. Toast lacks bread and follows
    // as sold out, once although the menu names it twice. Latte is not repeated, and the id
    // without a record is skipped.
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"latte", "espresso", "toast"}));
    EXPECT_FALSE(rows[0].sold_out);
    EXPECT_TRUE(rows[2].sold_out);
    EXPECT_EQ(rows[0].icon, "art/latte.png");
    EXPECT_EQ(rows[1].name, "espresso") << "an item without a name shows its id";
    EXPECT_EQ(menu_tile_name(rows[2], same), "Toast  (Sold out)");
    EXPECT_EQ(menu_tile_name(rows[0], same), "Latte");
    EXPECT_EQ(state().active_menu.size(), 4u) << "the board leaves the menu's ids alone";
}

TEST_F(MenuBoardRowsTest, OnlyItemsNotYetSeenAreNewAndOnlyAvailableOnesCarryTheMark) {
    state().inventory.set("coffee_beans", 3);
    state().inventory.set("honey", 1);
    state().seen_menu_items = {"espresso"};
    state().active_menu = {"latte"};
    std::vector<std::string> fresh = new_menu_ids(state());
    // Honey latte can be made and was never seen. Espresso can be made but was seen, and latte
    // lacks milk, so neither is new.
    EXPECT_EQ(fresh, (std::vector<std::string>{"honey_latte"}));
    // A sold-out item is never marked, even when it was never seen.
    std::vector<MenuBoardRow> rows = menu_board_rows(state(), {"honey_latte", "latte"});
    ASSERT_EQ(ids(rows), (std::vector<std::string>{"honey_latte", "espresso", "latte"}));
    EXPECT_TRUE(rows[0].is_new);
    EXPECT_FALSE(rows[1].is_new);
    EXPECT_FALSE(rows[2].is_new);
    // After this call the items that can be made count as seen, so the same stock no longer gives
    // anything new.
    state().mark_menuable_items_seen();
    EXPECT_TRUE(new_menu_ids(state()).empty());
}

TEST_F(MenuBoardRowsTest, AnEmptyPantryAndMenuGiveNoRows) {
    EXPECT_TRUE(menu_board_rows(state(), {}).empty());
}

TEST_F(MenuBoardRowsTest, ATapPutsAnItemAtTheEndOrTakesItOff) {
    std::vector<std::string> menu = {"latte", "toast"};
    toggle_menu_item(menu, "espresso");
    // A new item goes to the end, and taking one off keeps the order of the others.
    EXPECT_EQ(menu, (std::vector<std::string>{"latte", "toast", "espresso"}));
    toggle_menu_item(menu, "latte");
    EXPECT_EQ(menu, (std::vector<std::string>{"toast", "espresso"}));
    // Everything off is allowed: the board never requires a menu.
    toggle_menu_item(menu, "toast");
    toggle_menu_item(menu, "espresso");
    EXPECT_TRUE(menu.empty());
}

TEST_F(MenuBoardRowsTest, TheLinesAroundTheTiles) {
    struct Case {
        const char* season;
        const char* special;
    };
    // Spring has a named item, winter has one without a name and summer has none. The last two
    // expect the same text.
    for (const Case& c : {Case{"spring", "Rose Latte"}, Case{"winter", ""}, Case{"summer", ""}}) {
        SCOPED_TRACE(c.season);
        state().season = c.season;
        EXPECT_EQ(todays_special(state()), c.special);
    }
    state().cafe_open = false;
    // The label is a C string, so EXPECT_STREQ compares the characters; EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(open_button_label(state()), "Open the Café");
    state().cafe_open = true;
    EXPECT_STREQ(open_button_label(state()), "Back to the Café");
    ArrivalEntry honey;
    honey.item_id = "honey";
    // No quantity was set on the entry, so this line also relies on its default of 1.
    EXPECT_EQ(menu_arrival_line(state(), honey, same), "• Wildflower Honey ×1");
    honey.quantity = 3;
    EXPECT_EQ(menu_arrival_line(state(), honey, same), "• Wildflower Honey ×3");
}

}  // namespace
}  // namespace game::test
