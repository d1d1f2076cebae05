// Draws each of the four rooms as the world shows it, and the travel board over the
// main room, in English and Chinese, with a few pieces placed, and writes room_*.png to
// the build folder for people to look at. The checks hold what a glance could miss: one
// room on show with its name on its plate, a floor drawn over the backdrop, and board
// buttons that stay on the plate without overlapping.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_types.h"
#include "engine/render/label_2d.h"
#include "engine/render/render_types.h"
#include "engine/render/shape_2d.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/cafe/cafe_room.h"
#include "game/decor/decoration_system.h"
#include "game/state/cafe_areas.h"
#include "game/state/locale.h"
#include "game/ui/travel_panel.h"
#include "game/world/world.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace game::test {
namespace {

using engine::test::env_path;

// One row of the test's table: the picture to write and the state of the world it is drawn in.
struct Shot {
    const char* file;
    const char* room;
    // Opens the travel board over the room, and picks which of the two sets of checks ends the
    // test.
    bool board;
    bool zh;
};

// googletest finds this by the argument's type and names a failing row by its picture file instead
// of dumping its bytes.
void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

// The offscreen canvas, the Gui's canvas size, the sampled pixels and the plate's bounds all use
// these two, so they change together.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

class RoomPicture : public testing::TestWithParam<Shot> {
  protected:
    // The order matters here: the scene loader needs the node types registered, and the world and
    // the board are built on services, language and decor that are already set up.
    void SetUp() override {
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        engine::register_render_types(types_, screen_.textures());
        register_world_types(types_, &screen_.textures());
        tree_ = std::make_unique<engine::SceneTree>();
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        // The Gui takes its measurer, text engine and textures from the same offscreen screen that
        // the renderer draws to, so layout and picture use the same fonts.
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({float(WIDTH), float(HEIGHT)});
        gui_->set_translation(&translation_);
        services_->locale().attach(translation_);
        services_->locale().set_language(GetParam().zh ? "zh" : "en", false);
        // The nook open and the terrace shut, so the board shows both kinds of button.
        DecorationSystem& decor = services_->decoration_system();
        decor.unlock_area("reading_nook");
        // A table with its chair, a bare table, and a sofa in the nook: every kind of seat.
        decor.place_decor("cafe_table", {560, 470});
        // The true mirrors the chair.
        decor.place_decor("cafe_chair", {610, 490}, true);
        decor.place_decor("cafe_table", {760, 520});
        decor.place_decor("sofa", {560, 520}, false, "reading_nook");

        engine::SceneLoader loader(types_, content_);
        world_ = static_cast<World*>(
            tree_->root()->add_child(loader.instance_as<World>(World::SCENE_PATH)));
        // The board is added to the world's own panel layer, and its layout is a separate scene
        // loaded from its own path.
        board_ = static_cast<TravelPanel*>(world_->panels().add_child(std::make_unique<TravelPanel>(
            *services_, loader.instance_as<engine::Control>(TravelPanel::LAYOUT_PATH))));
        // This takes a room's name and shows it even when its area is not unlocked, which the
        // terrace shots depend on.
        world_->switch_to(GetParam().room);
        if (GetParam().board) board_->open();
    }
    void TearDown() override {
        // This must come before the reset, which destroys the Gui and leaves gui_ and the other
        // raw pointers dangling.
        gui_->set_translation(nullptr);
        tree_.reset();
    }

    // Frames run first, so that containers and labels settle before the drawing; the canvas is
    // then cleared to opaque black, drawn once and flushed before its pixels are read back.
    engine::Image render() {
        for (int i = 0; i < 3; ++i) tree_->frame(1.0 / 60.0);
        screen_.canvas().clear(engine::Color(0, 0, 0, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }
    // Looks the room up by its node name under the current scene; the result is null when no such
    // room is there, so callers check it.
    CafeRoom* room(std::string_view name) const {
        return world_->current_scene()->get_node_as<CafeRoom>(std::string(name));
    }

    // Members are built from the top down and destroyed in reverse. The screen comes first because
    // content_ refers into it, and the tree comes after the clock, random numbers, types and
    // translation that its nodes use.
    engine::test::OffscreenCanvas screen_{WIDTH, HEIGHT};
    const engine::Content& content_ = screen_.content();
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    std::unique_ptr<engine::SceneTree> tree_;
    // The tree owns what these four point to; they are borrowed and valid only from SetUp until
    // TearDown resets the tree.
    Services* services_ = nullptr;
    engine::Gui* gui_ = nullptr;
    World* world_ = nullptr;
    TravelPanel* board_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_P(RoomPicture, OneRoomWithItsNameAndTheBoardOnItsPlate) {
    const Shot& shot = GetParam();
    // The picture is saved before any of the checks on the rooms, so a failing run still leaves a
    // file to look at.
    engine::Image image = render();
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    // Every area's room must exist in the scene, shown or not, and only the one named by the shot
    // may be visible.
    for (const CafeArea& area : CAFE_AREAS) {
        CafeRoom* r = room(area.room_name);
        ASSERT_NE(r, nullptr) << area.room_name;
        EXPECT_EQ(r->is_visible(), area.room_name == shot.room) << area.room_name;
    }
    CafeRoom& shown = *room(shot.room);
    auto* title = shown.get_node_as<engine::Label2D>(CafeRoom::TITLE_NODE);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().empty());
    // The room's title field keeps the untranslated text, and the label must show what the locale
    // makes of it.
    EXPECT_EQ(title->text(), services_->locale().t(shown.title));
    // The comparison above would also hold if the locale handed the text back unchanged, so a
    // Chinese shot must differ from it as well.
    if (shot.zh) {
        EXPECT_NE(title->text(), shown.title);
    }
    auto* plate = shown.get_node_as<engine::Shape2D>("NamePlate/Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->rect.has_point(title->global_position()));

    // With 1280 by 720 the pixels compared are {640, 540} on the floor and {4, 716} in the bottom
    // left corner. Shots with the board skip this and check its layout instead.
    if (!shot.board) {
        // The floor's middle is drawn over the backdrop, not left at its colour.
        EXPECT_NE(image.get_pixel(WIDTH / 2, HEIGHT * 3 / 4), image.get_pixel(4, HEIGHT - 4));
        return;
    }
    ASSERT_TRUE(board_->is_open());
    auto* board_plate = board_->get_node_as<engine::Control>("TravelLayout/Center/Plate");
    ASSERT_NE(board_plate, nullptr);
    engine::Rect2 r = board_plate->global_rect();
    EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= WIDTH &&
                r.end().y <= HEIGHT);
    // Holds the bottom edge of the button before. The children are walked in order, so if one ends
    // at 300 the next must start at 300 or lower.
    float button_end = 0;
    for (const auto& child : board_->areas()->children()) {
        engine::Rect2 button = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(button.position.y, button_end) << child->name();
        EXPECT_GE(button.size.y, TravelPanel::BUTTON_MIN_HEIGHT) << child->name();
        EXPECT_GE(button.position.x, r.position.x) << child->name();
        EXPECT_LE(button.end().x, r.end().x) << child->name();
        button_end = button.end().y;
    }
    // After the loop this is the last button's bottom edge, so the close button has to sit below
    // the whole list.
    EXPECT_LE(button_end, board_->close_button()->global_rect().position.y);
}

// Each of the four rooms gets an English shot; the board is drawn in both languages, and the
// terrace once more in Chinese without it. A new row needs its own file name, or it overwrites
// another's picture.
INSTANTIATE_TEST_SUITE_P(
    Shots, RoomPicture,
    testing::Values(Shot{"room_main_room.png", "MainRoom", false, false},
                    Shot{"room_garden_patio.png", "GardenPatio", false, false},
                    Shot{"room_reading_nook.png", "ReadingNook", false, false},
                    Shot{"room_moonlit_terrace.png", "MoonlitTerrace", false, false},
                    Shot{"room_travel_board.png", "MainRoom", true, false},
                    Shot{"room_travel_board_zh.png", "MainRoom", true, true},
                    Shot{"room_moonlit_terrace_zh.png", "MoonlitTerrace", false, true}));

}  // namespace
}  // namespace game::test
