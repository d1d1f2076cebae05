#pragma once
// What the panel pictures share: the offscreen canvas over the shipped content, a scene
// tree with the Gui on it, the services in English or Chinese, a canvas layer for the
// panel, and the checks a glance at a picture could miss.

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
#include <vector>

namespace game::test {

class PanelPictureRig {
  public:
    PanelPictureRig(int width, int height, bool zh)
        : width_(width), height_(height), screen_(width, height) {
        engine::register_scene_types(types);
        engine::register_ui_types(types);
        tree = std::make_unique<engine::SceneTree>();
        gui = tree->root()->make_child<engine::Gui>();
        gui->set_theme(engine::Theme::load(content()));
        gui->set_measurer(&screen_.text().measurer());
        gui->set_text_engine(&screen_.text());
        gui->set_textures(&screen_.textures());
        gui->set_canvas_size({float(width), float(height)});
        gui->set_translation(&translation_);
        services = tree->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content(), engine::UserDir(user_dir.path())});
        services->locale().attach(translation_);
        services->locale().set_language(zh ? "zh" : "en", false);
        layer = tree->root()->make_child<engine::CanvasLayer>("Ui");
    }
    // The tree holds pictures of the canvas: it goes first.
    ~PanelPictureRig() { tree.reset(); }

    const engine::Content& content() const { return screen_.content(); }
    engine::SceneLoader loader() { return engine::SceneLoader(types, content()); }

    // A panel of the game screen over its stored layout, on the layer.
    template <class Panel>
    Panel& add_panel() {
        return *layer->make_child<Panel>(*services,
                                         loader().instance_as<engine::Control>(Panel::LAYOUT_PATH));
    }

    // A few frames, then the picture, written to the build folder as `file`.
    engine::Image render(const std::string& file) {
        for (int i = 0; i < 3; ++i) tree->frame(1.0 / 60.0);
        engine::Image image = draw();
        save(image, file);
        return image;
    }
    // The picture of the tree as it stands, with no frame run.
    engine::Image draw() {
        screen_.canvas().clear(engine::Color(0.55f, 0.42f, 0.33f, 1));
        renderer_.draw(*tree, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }
    static void save(const engine::Image& image, const std::string& file) {
        const std::filesystem::path out = engine::test::env_path("BW_BUILD_DIR") / file;
        EXPECT_TRUE(image.save_png(out.string())) << out;
    }

    engine::Canvas& canvas() { return screen_.canvas(); }
    // The pictures of the shipped content.
    engine::TextureCache& textures() { return screen_.textures(); }

    bool on_canvas(engine::Rect2 r) const {
        return r.position.x >= 0 && r.position.y >= 0 && r.end().x <= width_ &&
               r.end().y <= height_;
    }

    // The shown texts under `root` that are still an English source of the dictionary;
    // `shown` counts every text shown.
    std::vector<std::string> untranslated(engine::Node& root, int& shown) const {
        auto dictionary = engine::parse_json(*content().read_text(Locale::ZH_DICT_PATH));
        std::set<std::string> sources;
        if (dictionary && dictionary->is_object())
            for (const auto& [source, _] : dictionary->items()) sources.insert(source);
        std::vector<std::string> found;
        shown = 0;
        each_control(&root, [&](engine::Control& c) {
            const std::string text = c.automation_text();
            if (text.empty()) return;
            ++shown;
            if (sources.count(text)) found.push_back(c.get_path() + " shows \"" + text + "\"");
        });
        return found;
    }

    // The shown texts under `root` that hold a Latin letter: on a Chinese screen of
    // composed lines, a source text that slipped through untranslated.
    std::vector<std::string> latin_texts(engine::Node& root) const {
        std::vector<std::string> found;
        each_control(&root, [&](engine::Control& c) {
            const std::string text = c.automation_text();
            if (text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                std::string::npos)
                found.push_back(c.get_path() + " shows \"" + text + "\"");
        });
        return found;
    }

    template <class Fn>
    static void each_control(engine::Node* n, Fn&& fn) {
        if (auto* c = dynamic_cast<engine::Control*>(n); c && c->is_visible_in_tree()) fn(*c);
        for (const auto& child : n->children()) each_control(child.get(), fn);
    }

    engine::test::TempDir user_dir;
    engine::TypeRegistry types;
    std::unique_ptr<engine::SceneTree> tree;
    engine::Gui* gui = nullptr;
    Services* services = nullptr;
    engine::CanvasLayer* layer = nullptr;

  private:
    int width_, height_;
    engine::test::OffscreenCanvas screen_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::Translation translation_;
    engine::TreeRenderer renderer_;
};

}  // namespace game::test
