/*
 * Runs the travel board inside a full world: what it lists, which rooms it lets the player enter,
 * how it closes, and what it holds still while open. Most tests set the unlocked rooms first, open
 * the board through open_board, then press real screen positions and read the result from the
 * shared state and from which room is shown. The frames run between these steps matter, because
 * button positions and panel changes are read only after one. The last two tests switch the
 * language and check the texts that follow.
 */
#include "engine/scene/scene_loader.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/translation.h"
#include "game/day/day_loop.h"
#include "game/state/locale.h"
#include "game/ui/settings.h"
#include "tests/game/ui/english_left.h"
#include "tests/game/world/world_fixture.h"

#include <memory>

#include <string>
#include <vector>

namespace game::test {
namespace {

class TravelPanelTest : public WorldTest {
  protected:
    // Opens a world as well as the board, so a test that calls this twice has to close the first
    // world in between. One frame runs before open() and one after it, so the buttons have their
    // places by the time a test presses at their centres.
    TravelPanel& open_board() {
        open_world();
        TravelPanel& board = add_travel_panel();
        tree_.frame(1.0 / 60.0);
        board.open();
        tree_.frame(1.0 / 60.0);
        return board;
    }
    engine::Button* area_button(TravelPanel& board, const char* area_id) {
        // The buttons' node names are the area ids, so this finds a button whatever language its
        // text is in.
        return board.areas()->get_node_as<engine::Button>(area_id);
    }
    // A real press and release at the button, so a disabled one does what it would.
    void click(engine::Control* control) {
        // A failed ASSERT returns from this helper only. The calling test carries on, which is why
        // tests that go on to use the button check it themselves.
        ASSERT_NE(control, nullptr);
        press(control->global_rect().center());
        tree_.frame(1.0 / 60.0);
    }
    std::vector<std::string> area_names(TravelPanel& board) {
        std::vector<std::string> names;
        for (const auto& child : board.areas()->children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(TravelPanelTest, HiddenAtStartAndFoundThroughItsGroup) {
    open_world();
    TravelPanel& board = add_travel_panel();
    tree_.frame(1.0 / 60.0);
    EXPECT_FALSE(board.is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_EQ(tree_.first_in_group<TravelPanel>(TravelPanel::GROUP), &board);
}

TEST_F(TravelPanelTest, WithBothSideRoomsLockedOnlyClosingIsPossible) {
    TravelPanel& board = open_board();
    ASSERT_TRUE(board.is_open());
    EXPECT_TRUE(state().interaction_active);
    // The whole list is compared, so this fixes the order too and shows that the room the player
    // stands in, main_room, is not offered.
    EXPECT_EQ(area_names(board), (std::vector<std::string>{"reading_nook", "moonlit_terrace"}));
    struct Case {
        const char* area;
        const char* text;
    };
    const Case cases[] = {
        {"reading_nook", "🔒 Reading Nook — buy the upgrade in the shop"},
        {"moonlit_terrace", "🔒 Moonlit Terrace — buy the upgrade in the shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        engine::Button* button = area_button(board, c.area);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->is_disabled());
        EXPECT_EQ(button->text(), c.text);
        EXPECT_GE(button->global_rect().size.y, TravelPanel::BUTTON_MIN_HEIGHT);
        // The press must do nothing at all: no travel, and no closing either, as a press on the
        // dimmed background would.
        click(button);
        EXPECT_TRUE(board.is_open());
        EXPECT_TRUE(shown("MainRoom"));
    }
    click(board.close_button());
    EXPECT_FALSE(board.is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_EQ(state().current_area, "main_room");
}

TEST_F(TravelPanelTest, AnUnlockedRoomIsOneTapAway) {
    // Unlocked before the board is made, so the button starts out enabled and carries the bare
    // room name without the padlock line.
    decor().unlock_area("reading_nook");
    TravelPanel& board = open_board();
    engine::Button* nook = area_button(board, "reading_nook");
    ASSERT_NE(nook, nullptr);
    EXPECT_FALSE(nook->is_disabled());
    EXPECT_EQ(nook->text(), "Reading Nook");
    EXPECT_TRUE(area_button(board, "moonlit_terrace")->is_disabled());
    click(nook);
    EXPECT_FALSE(board.is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_TRUE(shown("ReadingNook"));
    EXPECT_FALSE(shown("MainRoom"));
    EXPECT_EQ(state().current_area, "reading_nook");
}

TEST_F(TravelPanelTest, AnyButtonOnTheDimmedBackgroundClosesWithoutTravelling) {
    // With a room open, travelling is possible, so still being in MainRoom afterwards means
    // something. The unlock is made once and the world is rebuilt for each button.
    decor().unlock_area("reading_nook");
    for (int button : {engine::MOUSE_LEFT, engine::MOUSE_RIGHT, engine::MOUSE_MIDDLE}) {
        SCOPED_TRACE(button);
        close_world();
        TravelPanel& board = open_board();
        press({6, 6}, button);
        tree_.frame(1.0 / 60.0);
        EXPECT_FALSE(board.is_open());
        EXPECT_FALSE(state().interaction_active);
        EXPECT_TRUE(shown("MainRoom"));
    }
}

TEST_F(TravelPanelTest, OpenBoardHoldsTheDayClock) {
    TravelPanel& board = open_board();
    DayLoop& day = services_->day_loop();
    // Set before start_day, which leaves the hour as it finds it. Eight steps of 0.25 then pass
    // with the board open, and the comparison is exact because not even a small drift is allowed.
    // The same eight steps after closing must move the hour, which proves that the day was running
    // and only held.
    state().current_hour = 10.0;
    day.start_day();
    for (int i = 0; i < 8; ++i) day.step(0.25);
    EXPECT_EQ(state().current_hour, 10.0);
    board.close();
    for (int i = 0; i < 8; ++i) day.step(0.25);
    EXPECT_GT(state().current_hour, 10.0);
    day.stop_day();
}

TEST_F(TravelPanelTest, LockedLineIsTranslatedWholeAndRebuiltOnALanguageChange) {
    TravelPanel& board = open_board();
    services_->locale().set_language("zh", false);
    tree_.frame(1.0 / 60.0);
    // The board stayed open through the change, and the button is looked up again instead of kept,
    // since a rebuild may replace it.
    EXPECT_EQ(area_button(board, "reading_nook")->text(), "🔒 阅读角——去商店购买升级");
    EXPECT_EQ(area_button(board, "moonlit_terrace")->text(), "🔒 月光露台——去商店购买升级");
}

// The board with an open room and locked ones, and the settings panel inside a story with
// its name row, walked in Chinese: no English is left on either.
TEST_F(TravelPanelTest, EveryShownTextOfTheBoardAndTheStorysSettingsHasItsChinese) {
    engine::Translation translation;
    services_->locale().attach(translation);
    gui_->set_translation(&translation);
    services_->locale().set_language("zh", false);
    // One open room and one locked room put both forms of button text on the board.
    state().unlocked_areas.push_back("reading_nook");
    TravelPanel& board = open_board();
    std::string english;
    // Leftovers from both panels go into one string, so a failure at the end prints all of them
    // together.
    for (const std::string& text : english_left(board, translation)) english += text + "\n";
    board.close();
    engine::SceneLoader loader(types_, content_);
    // The panels node takes ownership through the unique_ptr, and the raw pointer kept here is
    // valid only while the panel stays in the tree.
    auto* settings = static_cast<Settings*>(world_->panels().add_child(std::make_unique<Settings>(
        *services_, loader.instance_as<engine::Control>(Settings::LAYOUT_PATH), SettingsHost{})));
    state().player_name = "Wren";
    settings->open();
    tree_.frame(1.0 / 60.0);
    // Without the name row on screen, the walk below would pass without having covered it.
    ASSERT_TRUE(settings->name_row()->is_visible_in_tree());
    // The player's own name is the one text allowed to stay in Latin letters.
    for (const std::string& text : english_left(*settings, translation, {"Wren"}))
        english += text + "\n";
    settings->close();
    EXPECT_EQ(english, "");
    // The GUI was given a pointer to a local, so it has to let go before that local is destroyed.
    gui_->set_translation(nullptr);
}

}  // namespace
}  // namespace game::test
