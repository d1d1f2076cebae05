// Draws the quest board and the sense dialog on their fixture stories in landscape,
// portrait and Chinese and writes quest_board_*.png and sense_panel_*.png to the build
// folder for people to look at; the checks hold what a glance could miss: the plate stays
// on the canvas, its rows do not overlap or run past it, and in Chinese no text still
// shows its English source.

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/json_util.h"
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
#include "game/save/save_system.h"
#include "game/state/locale.h"
#include "game/ui/quest_panel.h"
#include "game/ui/sense_panel.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace game::test {
namespace {

using engine::test::env_path;

struct Board {
    const char* name;
    const char* story;
    const char* plate;
    // The column whose rows must stack without overlapping.
    const char* rows;
};

constexpr Board QUEST_BOARD = {"quest_board", "quest_board.json", "QuestLayout/Center/Plate",
                               "QuestLayout/Center/Plate/Column/Scroll/Cards"};
constexpr Board SENSE_DIALOG = {"sense_panel", "sense_panel.json", "SenseLayout/Center/Plate",
                                "SenseLayout/Center/Plate/Column/Choices"};

struct Shot {
    const Board* board;
    const char* file;
    int w, h;
    bool zh;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class FriendshipPanelPicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        tree_ = std::make_unique<engine::SceneTree>();
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({float(shot.w), float(shot.h)});
        gui_->set_translation(&translation_);
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        services_->locale().attach(translation_);
        services_->locale().set_language(shot.zh ? "zh" : "en", false);
        std::ofstream(user_dir_.path() / "save_0.json", std::ios::binary)
            << content_.read_text(std::string("tests/fixtures/saves/") + shot.board->story)
                   .value_or("{}");
        services_->save_system().current_slot = 0;
        ASSERT_TRUE(services_->save_system().load_save());

        auto* layer = tree_->root()->make_child<engine::CanvasLayer>("Ui");
        engine::SceneLoader loader(types_, content_);
        if (shot.board == &QUEST_BOARD) {
            auto* board = static_cast<QuestPanel*>(layer->add_child(std::make_unique<QuestPanel>(
                *services_, loader.instance_as<engine::Control>(QuestPanel::LAYOUT_PATH))));
            board->open();
            panel_ = board;
        } else {
            auto* dialog = static_cast<SensePanel*>(layer->add_child(std::make_unique<SensePanel>(
                *services_, loader.instance_as<engine::Control>(SensePanel::LAYOUT_PATH))));
            dialog->open_for("maple");
            dialog->press_sense();
            panel_ = dialog;
        }
    }
    void TearDown() override { tree_.reset(); }

    engine::Image render() {
        for (int i = 0; i < 3; ++i) tree_->frame(1.0 / 60.0);
        screen_.canvas().clear(engine::Color(0.55f, 0.42f, 0.33f, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    template <class Fn>
    void each_control(engine::Node* n, Fn&& fn) {
        if (auto* c = dynamic_cast<engine::Control*>(n); c && c->is_visible_in_tree()) fn(*c);
        for (const auto& child : n->children()) each_control(child.get(), fn);
    }

    engine::test::OffscreenCanvas screen_{GetParam().w, GetParam().h};
    const engine::Content& content_ = screen_.content();
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    std::unique_ptr<engine::SceneTree> tree_;
    engine::Gui* gui_ = nullptr;
    Services* services_ = nullptr;
    engine::Control* panel_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_P(FriendshipPanelPicture, ThePanelFitsAndSpeaksTheLanguage) {
    const Shot& shot = GetParam();
    engine::Image image = render();
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    auto* plate = panel_->get_node_as<engine::Control>(shot.board->plate);
    ASSERT_NE(plate, nullptr);
    const engine::Rect2 r = plate->global_rect();
    EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= shot.w &&
                r.end().y <= shot.h)
        << r.position.x << "," << r.position.y << " " << r.size.x << "×" << r.size.y;
    auto* rows = panel_->get_node_as<engine::Control>(shot.board->rows);
    ASSERT_NE(rows, nullptr);
    ASSERT_GE(rows->children().size(), 3u);
    float row_end = 0;
    for (const auto& child : rows->children()) {
        const engine::Rect2 row = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(row.position.y, row_end) << child->name();
        EXPECT_LE(row.end().x, r.end().x) << child->name();
        row_end = row.end().y;
    }

    if (!shot.zh) return;
    auto dictionary = engine::parse_json(*content_.read_text(Locale::ZH_DICT_PATH));
    ASSERT_TRUE(dictionary && dictionary->is_object());
    std::set<std::string> sources;
    for (const auto& [source, _] : dictionary->items()) sources.insert(source);
    int shown = 0;
    each_control(panel_, [&](engine::Control& c) {
        const std::string text = c.automation_text();
        if (text.empty()) return;
        ++shown;
        EXPECT_EQ(sources.count(text), 0u) << c.get_path() << " shows \"" << text << "\"";
    });
    EXPECT_GT(shown, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, FriendshipPanelPicture,
    testing::Values(Shot{&QUEST_BOARD, "quest_board_landscape.png", 1280, 720, false},
                    Shot{&QUEST_BOARD, "quest_board_portrait.png", 720, 1280, false},
                    Shot{&QUEST_BOARD, "quest_board_zh.png", 1280, 720, true},
                    Shot{&QUEST_BOARD, "quest_board_zh_portrait.png", 720, 1280, true},
                    Shot{&SENSE_DIALOG, "sense_panel_landscape.png", 1280, 720, false},
                    Shot{&SENSE_DIALOG, "sense_panel_portrait.png", 720, 1280, false},
                    Shot{&SENSE_DIALOG, "sense_panel_zh.png", 1280, 720, true},
                    Shot{&SENSE_DIALOG, "sense_panel_zh_portrait.png", 720, 1280, true}));

}  // namespace
}  // namespace game::test
