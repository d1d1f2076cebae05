// The edit tray on the game screen with the real main room: its tiles named by their tap
// ids, a tap that reaches the room, the strip out of the way while carrying and folded
// after, the show button, Done; a press on the tray never reaches the room behind it.

#include "tests/game/ui/panel_fixture.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/cafe/room_edit_mode.h"
#include "game/decor/decoration_system.h"
#include "game/ui/edit_panel.h"
#include "game/ui/edit_tile.h"

namespace game::test {
namespace {

using engine::Vec2;

class EditPanelTest : public PanelTest {
  protected:
    EditPanel& start(std::vector<std::string> owned) {
        state().owned_items = std::move(owned);
        decor().place_decor("cafe_table", {560, 470});
        open_world();
        EditPanel& tray = add_panel<EditPanel>();
        frame();
        room("MainRoom").toggle_edit_mode();
        frame();
        return tray;
    }
    std::string prop(const EditPanel& tray, std::string_view name) {
        return tray.automation_property(name).value_or("?");
    }
    engine::Control* tile(const EditPanel& tray, const std::string& id) {
        return tray.strip()->get_node_as<engine::Control>(id);
    }
};

TEST_F(EditPanelTest, HiddenAtStartThenOpenedWithTheRoomsTiles) {
    state().owned_items = {"cafe_chair", "wallpaper_ivy", "cafe_chair"};
    decor().place_decor("cafe_table", {560, 470});
    open_world();
    EditPanel& opened = add_panel<EditPanel>();
    EXPECT_EQ(prop(opened, "open"), "false");
    EXPECT_EQ(tree_.first_in_group<EditTray>(EditTray::GROUP), &opened);
    room("MainRoom").toggle_edit_mode();
    frame();
    EXPECT_EQ(prop(opened, "open"), "true");
    const std::string tiles = prop(opened, "tiles");
    EXPECT_TRUE(
        tiles.starts_with("cafe_chair,wallpaper_ivy,placed:cafe_table,"
                          "placed:fixture:counter"))
        << tiles;
    EXPECT_TRUE(tiles.ends_with("placed:fixture:plant,placed:fixture:door,placed:fixture:window"))
        << tiles;
    ASSERT_NE(tile(opened, "cafe_chair"), nullptr);
    // The skin tile has a colour button but no mirror.
    auto* skin = dynamic_cast<EditTile*>(tile(opened, "wallpaper_ivy"));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->mirror_button(), nullptr);
    EXPECT_NE(skin->colour_button(), nullptr);
}

TEST_F(EditPanelTest, ATapCarriesThePieceAndTheTrayFoldsAfterTheDrop) {
    EditPanel& tray = start({"cafe_chair"});
    click(tile(tray, "cafe_chair"));
    EXPECT_EQ(room("MainRoom").automation_property("carrying").value_or(""), "cafe_chair");
    EXPECT_EQ(prop(tray, "strip"), "false");
    EXPECT_EQ(prop(tray, "show_button"), "false");
    press({700, 560});
    frame();
    EXPECT_EQ(decor().get_placed().size(), 2u);
    EXPECT_EQ(prop(tray, "strip"), "false");
    EXPECT_EQ(prop(tray, "show_button"), "true");
    click(tray.show_button());
    EXPECT_EQ(prop(tray, "strip"), "true");
    EXPECT_EQ(tile(tray, "cafe_chair"), nullptr);
    EXPECT_NE(tile(tray, "placed:cafe_chair"), nullptr);
    click(tray.done_button());
    EXPECT_FALSE(state().edit_mode());
    EXPECT_EQ(prop(tray, "open"), "false");
}

TEST_F(EditPanelTest, APressOnTheTrayStaysOffTheRoomAndAnEmptyTraySaysSo) {
    EditPanel& tray = start({});
    // Under the hint line.
    decor().place_decor("cafe_chair", {300, 512});
    frame();
    press({300, 512});
    frame();
    EXPECT_EQ(room("MainRoom").automation_property("carrying").value_or(""), "");
    EXPECT_EQ(decor().get_placed().size(), 2u);
    // With nothing owned or placed in the patio, the strip holds only its line.
    close_world();
    state().set_edit_mode(false);
    decor().load_data({});
    tray.close();
    World& world = open_world();
    world.go_to_area("garden_patio");
    frame();
    room("GardenPatio").toggle_edit_mode();
    frame();
    ASSERT_EQ(tray.strip()->child_count(), 1u);
    auto* line = dynamic_cast<engine::Label*>(tray.strip()->get_child(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), EditPanel::EMPTY_TEXT);
}

}  // namespace
}  // namespace game::test
