// Draws the skill board over the shipped catalogue in landscape, portrait and Chinese
// and writes skill_tree_{landscape,portrait,zh}.png to the build folder for people to
// look at; the checks hold what a glance could miss: the board stays on the canvas,
// tiles do not overlap, and in Chinese no text still shows its English source.

#include "game/ui/skill_tree.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/json_util.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace game::test {
namespace {

using engine::test::env_path;

struct Shot {
    const char* file;
    int w, h;
    bool zh;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class SkillTreePicture : public testing::TestWithParam<Shot> {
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

        // Something of every kind: owned, learnable, too dear and locked.
        GameState& state = services_->game_state();
        state.add_skill_xp("barista", 45);
        state.grant_upgrade("steady_hands");

        auto* layer = tree_->root()->make_child<engine::CanvasLayer>("Ui");
        engine::SceneLoader loader(types_, content_);
        panel_ = static_cast<SkillTree*>(layer->add_child(std::make_unique<SkillTree>(
            *services_, loader.instance_as<engine::Control>(SkillTree::LAYOUT_PATH))));
        panel_->open();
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
    SkillTree* panel_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_P(SkillTreePicture, TheBoardFitsAndSpeaksTheLanguage) {
    const Shot& shot = GetParam();
    ASSERT_TRUE(panel_->wired());
    engine::Image image = render();
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    auto* plate = panel_->get_node_as<engine::Control>("SkillTreeLayout/Center/Plate");
    ASSERT_NE(plate, nullptr);
    engine::Rect2 r = plate->global_rect();
    EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= shot.w &&
                r.end().y <= shot.h)
        << r.position.x << "," << r.position.y << " " << r.size.x << "×" << r.size.y;
    // Every tab inside the plate, one after the other.
    float tab_end = r.position.x;
    for (const auto& child : panel_->tabs()->children()) {
        engine::Rect2 tab = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(tab.position.x, tab_end);
        tab_end = tab.end().x;
    }
    EXPECT_LE(tab_end, r.end().x);

    ASSERT_GT(panel_->tiles()->children().size(), 1u);
    float tile_end = 0;
    for (const auto& child : panel_->tiles()->children()) {
        engine::Rect2 tile = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(tile.position.y, tile_end);
        EXPECT_LE(tile.end().x, r.end().x);
        tile_end = tile.end().y;
    }

    if (!shot.zh) return;
    auto dictionary = engine::parse_json(*content_.read_text(Locale::ZH_DICT_PATH));
    ASSERT_TRUE(dictionary && dictionary->is_object());
    std::set<std::string> sources;
    for (const auto& [source, _] : dictionary->items()) sources.insert(source);
    int shown = 0;
    each_control(panel_, [&](engine::Control& c) {
        std::string text = c.automation_text();
        if (text.empty()) return;
        ++shown;
        EXPECT_EQ(sources.count(text), 0u) << c.get_path() << " shows \"" << text << "\"";
        EXPECT_EQ(text.find("XP"), std::string::npos)
            << c.get_path() << " shows \"" << text << "\"";
    });
    EXPECT_GT(shown, 10);
}

INSTANTIATE_TEST_SUITE_P(Shots, SkillTreePicture,
                         testing::Values(Shot{"skill_tree_landscape.png", 1280, 720, false},
                                         Shot{"skill_tree_portrait.png", 720, 1280, false},
                                         Shot{"skill_tree_zh.png", 1280, 720, true}));

}  // namespace
}  // namespace game::test
