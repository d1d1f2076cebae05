/*
 * Opens the morning menu board as a real panel and checks it from both sides: what the player sees
 * on the tiles and labels, and what changes in the game state and the save file. While the board
 * is open it sets interaction_active, which holds the day clock, and closing it by either button
 * releases that and saves. Taps change the active menu at once. The fixture keeps one board and
 * reopens it, so the tests can also check what carries over from one opening to the next.
 */
#include "game/ui/morning_prep.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/day/day_loop.h"
#include "game/ui/menu_tile.h"
#include "tests/game/ui/panel_fixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

class MorningPrepTest : public PanelTest {
  protected:
    void SetUp() override {
        // The slot the board saves to; the story itself is set up here.
        put_story("{}");
        state().day = 2;
        state().season = "spring";
        state().inventory = CountMap();
        // This stock makes the five drinks listed as seen below, so no tile starts out as new. The
        // tea on the menu cannot be made from it, which gives the tests a sold-out tile.
        for (const char* id : {"coffee_beans", "milk", "matcha_powder", "coco_powder"})
            state().inventory.set(id, 20);
        state().active_menu = {"espresso", "chamomile_honey_tea"};
        state().seen_menu_items = {"hot_cocoa", "espresso", "cafe_latte", "matcha_latte",
                                   "iced_latte"};
        state().cafe_open = false;
    }
    MorningPrep& open_board(std::vector<ArrivalEntry> arrivals = {}) {
        // The panel is added only on the first call. Later calls open the same one again, as
        // happens when the player returns to the board. A call without arrivals passes an empty
        // list.
        if (!board_) board_ = &add_panel<MorningPrep>();
        board_->open(std::move(arrivals));
        frame();
        return *board_;
    }
    std::vector<std::string> tile_names() {
        // Tiles are named after their item ids, so the children's names give both the items and
        // their order on screen.
        std::vector<std::string> names;
        for (const auto& child : board_->grid()->children()) names.push_back(child->name());
        return names;
    }
    bool marked_new(const char* id) {
        // The label exists on a tile whether or not the item is new, so its visibility is what
        // counts. The id must have a tile, because the result is used without a null check.
        return board_->tile(id)->get_node_as<engine::Label>("Column/Top/New")->is_visible();
    }
    std::string saved_story() {
        // If the file cannot be opened the text stays empty, so a search in it finds nothing and
        // the test fails on its own check.
        std::ifstream in(user_dir_.path() / "save_0.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    MorningPrep* board_ = nullptr;
};

TEST_F(MorningPrepTest, OpeningHoldsTheDayAndShowsTodaysMenu) {
    MorningPrep& board = add_panel<MorningPrep>();
    // Handing the panel to the fixture makes open_board reuse it. Adding it separately lets the
    // test look at the board before its first opening, when it can already be found through its
    // group.
    board_ = &board;
    EXPECT_FALSE(board.is_open());
    EXPECT_EQ(tree_.first_in_group<OpenablePanel>(MorningPrep::GROUP), &board);
    open_board();
    EXPECT_TRUE(board.is_open());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_TRUE(state().menu_board_opened);
    EXPECT_EQ(board.grid()->columns(), MENU_GRID_COLUMNS);
    EXPECT_EQ(board.title()->text(), "Day 2 · Spring");
    EXPECT_EQ(board.special()->text(), "Rose Petal Latte");
    EXPECT_EQ(board.hint()->text(), "Tap an item to add or remove it from today's menu.");
    // The drinks that can be made come first, and the sold-out tea is last although it is second
    // on the menu.
    EXPECT_EQ(tile_names(),
              (std::vector<std::string>{"hot_cocoa", "espresso", "cafe_latte", "matcha_latte",
                                        "iced_latte", "chamomile_honey_tea"}));
    MenuTile* sold_out = board.tile("chamomile_honey_tea");
    EXPECT_FLOAT_EQ(sold_out->modulate().a, MenuTile::SOLD_OUT_OPACITY);
    EXPECT_TRUE(sold_out->on_menu());
    EXPECT_EQ(sold_out->get_node_as<engine::Label>("Column/Name")->text(),
              "Chamomile Honey Tea  (Sold out)");
    EXPECT_FLOAT_EQ(board.tile("espresso")->modulate().a, 1.0f);
    EXPECT_TRUE(board.tile("espresso")->on_menu());
    EXPECT_FALSE(board.tile("hot_cocoa")->on_menu());
    EXPECT_FALSE(board.empty_note()->is_visible());
    EXPECT_FALSE(board.arrivals()->is_visible());
}

TEST_F(MorningPrepTest, ANewItemIsMarkedOnOneOpeningOnly) {
    // Honey makes two more drinks possible that are missing from the seen list. Closing and
    // opening again is enough to remove their mark, with no tap on the tiles.
    state().inventory.set("honey", 3);
    open_board();
    EXPECT_TRUE(marked_new("honeycomb_latte"));
    EXPECT_TRUE(marked_new("iced_honey_matcha"));
    EXPECT_FALSE(marked_new("espresso"));
    board_->close();
    open_board();
    EXPECT_FALSE(marked_new("honeycomb_latte"));
}

TEST_F(MorningPrepTest, ATapTogglesATileAndADragOverTheListDoesNot) {
    MorningPrep& board = open_board();
    click(board.tile("hot_cocoa"));
    EXPECT_EQ(state().active_menu,
              (std::vector<std::string>{"espresso", "chamomile_honey_tea", "hot_cocoa"}));
    EXPECT_EQ(board.tile("hot_cocoa")->check_mark()->text(), "✓");
    // Taken off while sold out, the tea stays on the board and can be put back.
    click(board.tile("chamomile_honey_tea"));
    // The tea is now neither makeable nor on the menu, so freshly built rows would leave it out.
    // Its tile remains because a tap does not drop tiles from the open board.
    EXPECT_EQ(state().active_menu, (std::vector<std::string>{"espresso", "hot_cocoa"}));
    ASSERT_NE(board.tile("chamomile_honey_tea"), nullptr);
    EXPECT_EQ(board.tile("chamomile_honey_tea")->check_mark()->text(), "");
    click(board.tile("chamomile_honey_tea"));
    EXPECT_TRUE(state().is_on_menu("chamomile_honey_tea"));

    // The menu is copied after the taps, so the comparison below catches a toggle of the tile
    // dragged from as well as of the tile under the pointer at the end.
    std::vector<std::string> before = state().active_menu;
    engine::Vec2 away = board.tile("cafe_latte")->global_rect().center();
    drag(board.tile("espresso"), away);
    // This drag goes only 20 units from the tile's own centre, so even a short movement must stop
    // the press from counting as a tap.
    drag(board.tile("matcha_latte"),
         board.tile("matcha_latte")->global_rect().center() + engine::Vec2{20, 0});
    EXPECT_EQ(state().active_menu, before);
    EXPECT_TRUE(board.tile("espresso")->on_menu());
    EXPECT_FALSE(board.tile("matcha_latte")->on_menu());
}

TEST_F(MorningPrepTest, OpeningTheCafeClosesTheBoardAndSavesTheStory) {
    MorningPrep& board = open_board();
    EXPECT_EQ(board.open_button()->text(), "Open the Café");
    click(board.open_button());
    EXPECT_FALSE(board.is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_TRUE(state().cafe_open);
    // The search text includes the space after the colon, so it depends on how the save file is
    // formatted.
    EXPECT_NE(saved_story().find("\"cafe_open\": true"), std::string::npos);

    // With the café already open, the same button only leads back: its label changes, and pressing
    // it does not close the café.
    open_board();
    EXPECT_EQ(board.open_button()->text(), "Back to the Café");
    click(board.open_button());
    EXPECT_TRUE(state().cafe_open);
}

TEST_F(MorningPrepTest, TheCloseButtonLeavesTheCafeClosedAndStillSaves) {
    MorningPrep& board = open_board();
    click(board.tile("hot_cocoa"));
    // This way out must save just as the open button does, but leave cafe_open false.
    click(board.close_button());
    EXPECT_FALSE(board.is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(state().cafe_open);
    std::string saved = saved_story();
    EXPECT_NE(saved.find("\"cafe_open\": false"), std::string::npos);
    EXPECT_NE(saved.find("\"hot_cocoa\""), std::string::npos);
}

TEST_F(MorningPrepTest, AnEmptyPantryShowsOnlyItsNoteAndTheArrivals) {
    state().inventory = CountMap();
    state().active_menu.clear();
    ArrivalEntry beans;
    beans.item_id = "coffee_beans";
    beans.quantity = 5;
    beans.type = "ingredient";
    MorningPrep& board = open_board({beans});
    EXPECT_TRUE(board.empty_note()->is_visible());
    EXPECT_FALSE(board.grid()->is_visible());
    EXPECT_TRUE(tile_names().empty());
    ASSERT_TRUE(board.arrivals()->is_visible());
    // The count is asserted before the first child is taken, since indexing an empty list would be
    // undefined. The cast below is unchecked and relies on each arrival being a label.
    ASSERT_EQ(board.arrivals()->children().size(), 1u);
    auto* line = static_cast<engine::Label*>(board.arrivals()->children()[0].get());
    EXPECT_EQ(line->text(), "• Coffee Beans ×5");
    // The next opening of the morning gets no arrivals.
    board.close();
    // The arrivals belong to one opening: this call passes none, and the earlier line must not
    // linger.
    open_board();
    EXPECT_FALSE(board.arrivals()->is_visible());
}

TEST_F(MorningPrepTest, AnOpenBoardHoldsTheDayClock) {
    open_board();
    DayLoop& day = services_->day_loop();
    state().current_hour = 8.5;
    day.start_day();
    // Eight steps of 0.25 pass while the board is open. The hour must stay exactly 8.5, which a
    // double holds without rounding, so a plain equality check is enough.
    for (int i = 0; i < 8; ++i) day.step(0.25);
    EXPECT_EQ(state().current_hour, 8.5);
    board_->close();
    // The same eight steps now move the clock, which shows that the open board was what held it
    // and not a day that had failed to start.
    for (int i = 0; i < 8; ++i) day.step(0.25);
    EXPECT_GT(state().current_hour, 8.5);
    day.stop_day();
}

}  // namespace
}  // namespace game::test
