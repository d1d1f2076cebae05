#pragma once
// The game screen's ground for a bench: the global services over the shipped content
// with a story in a folder of its own (removed again), the GUI over the text engine and
// the pictures, and a "Panels" layer that takes one of the screen's panels from its
// stored layout.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_gui.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/state/locale.h"

namespace bench {

class ScreenRig {
  public:
    static constexpr double FRAME = 1.0 / 60.0;

    ScreenRig(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
              engine::TextureCache& textures, uint64_t seed, const char* folder)
        : tree_(tree), content_(content), rng_(seed) {
        namespace fs = std::filesystem;
        std::string pattern =
            (fs::temp_directory_path() / (std::string(folder) + "_XXXXXX")).string();
        user_dir_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        services_ = tree.root()->make_child<game::ServiceRoot>(
            game::ServiceContext{clock_, rng_, &content, engine::UserDir(user_dir_)});
        services_->locale().attach(translation_);
        add_gui(*tree.root(), content, text, textures)->set_translation(&translation_);
        panels_ = tree.root()->make_child<engine::CanvasLayer>("Panels");
    }
    ~ScreenRig() {
        std::error_code ignored;
        if (!user_dir_.empty()) std::filesystem::remove_all(user_dir_, ignored);
    }
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

  protected:
    template <class Panel>
    Panel* add_panel() {
        engine::SceneLoader loader(types_, content_);
        return static_cast<Panel*>(panels_->add_child(std::make_unique<Panel>(
            *services_, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
    }

    engine::SceneTree& tree_;
    const engine::Content& content_;
    std::filesystem::path user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_;
    engine::Translation translation_;
    engine::TypeRegistry types_;
    game::Services* services_ = nullptr;
    engine::CanvasLayer* panels_ = nullptr;
};

}  // namespace bench
