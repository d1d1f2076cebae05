#pragma once
// The game screen drawn without a window, for the picture tests of its panels: the
// global services over the shipped content in a tree, the Gui with the game's theme,
// fonts and translation, a layer for the panels, and the checks a glance could miss
// (on the canvas, no text left in its English source).

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/json_util.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/state/locale.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace game::test {

class PictureRig {
  public:
    PictureRig(int w, int h, bool zh) : w_(w), h_(h), screen_(w, h) {
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        tree_ = std::make_unique<engine::SceneTree>();
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content()));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({float(w), float(h)});
        gui_->set_translation(&translation_);
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content(), engine::UserDir(user_dir_.path())});
        services_->locale().attach(translation_);
        services_->locale().set_language(zh ? "zh" : "en", false);
        layer_ = tree_->root()->make_child<engine::CanvasLayer>("Panels");
    }
    // The tree holds pictures of the canvas, so it goes first.
    ~PictureRig() { tree_.reset(); }

    const engine::Content& content() const { return screen_.content(); }
    Services& services() { return *services_; }

    template <class Panel>
    Panel& add_panel() {
        engine::SceneLoader loader(types_, content());
        return *static_cast<Panel*>(layer_->add_child(std::make_unique<Panel>(
            *services_, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
    }

    // A few frames for the layout, then the canvas over a room-brown ground, also written
    // to the build folder as `file`.
    engine::Image render(const char* file) {
        for (int i = 0; i < 3; ++i) tree_->frame(1.0 / 60.0);
        screen_.canvas().clear(engine::Color(0.55f, 0.42f, 0.33f, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        engine::Image image = screen_.canvas().read_pixels();
        std::filesystem::path out = engine::test::env_path("BW_BUILD_DIR") / file;
        EXPECT_TRUE(image.save_png(out.string())) << out;
        return image;
    }

    bool on_canvas(engine::Rect2 r) const {
        return r.position.x >= 0 && r.position.y >= 0 && r.end().x <= w_ && r.end().y <= h_;
    }

    template <class Fn>
    static void each_control(engine::Node* n, Fn&& fn) {
        if (auto* c = dynamic_cast<engine::Control*>(n); c && c->is_visible_in_tree()) fn(*c);
        for (const auto& child : n->children()) each_control(child.get(), fn);
    }

    // In Chinese every shown text is translated: none is a source of the dictionary, and
    // none holds a Latin letter. Answers how many texts it read.
    int expect_all_chinese(engine::Node* root) {
        auto dictionary = engine::parse_json(*content().read_text(Locale::ZH_DICT_PATH));
        EXPECT_TRUE(dictionary && dictionary->is_object());
        std::set<std::string> sources;
        if (dictionary)
            for (const auto& [source, _] : dictionary->items()) sources.insert(source);
        int shown = 0;
        each_control(root, [&](engine::Control& c) {
            std::string text = c.automation_text();
            if (text.empty()) return;
            ++shown;
            bool latin =
                text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                std::string::npos;
            EXPECT_FALSE(sources.count(text) || latin)
                << c.get_path() << " shows \"" << text << "\"";
        });
        return shown;
    }

  private:
    int w_, h_;
    engine::test::OffscreenCanvas screen_;
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    std::unique_ptr<engine::SceneTree> tree_;
    engine::Gui* gui_ = nullptr;
    Services* services_ = nullptr;
    engine::CanvasLayer* layer_ = nullptr;
    engine::TreeRenderer renderer_;
};

}  // namespace game::test
