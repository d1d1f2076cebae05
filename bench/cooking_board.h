#pragma once
// The order board as the game screen shows it while a dish cooks: the global services
// over the shipped content, the board's panel with its station stage and brew meter, and
// a jasmine milk tea for Mochi stopped on the gauge. `step` runs one frame; the stage
// cooks for its 2.4 s (the kettle shaking, its puffs and sound words) and then shows the
// dish steaming, over and over.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/cafe/station_stage_view.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/order_panel.h"

namespace bench {

class CookingBoard {
  public:
    static constexpr double FRAME = 1.0 / 60.0;
    // The cooking's 2.4 s, then the dish with its five wisps of steam.
    static constexpr int COOK_FRAMES = 144;
    static constexpr int CYCLE_FRAMES = 264;

    CookingBoard(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
                 engine::TextureCache& textures)
        : tree_(tree) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "bw_bench_board_XXXXXX").string();
        user_dir_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        services_ = tree.root()->make_child<game::ServiceRoot>(
            game::ServiceContext{clock_, rng_, &content, engine::UserDir(user_dir_)});
        services_->locale().attach(translation_);
        auto* gui = tree.root()->make_child<engine::Gui>();
        gui->set_translation(&translation_);
        gui->set_text_engine(&text);
        gui->set_measurer(&text.measurer());
        gui->set_textures(&textures);
        gui->set_canvas_size({1280, 720});
        gui->set_theme(engine::Theme::load(content));
        auto* layer = tree.root()->make_child<engine::CanvasLayer>("Panels");
        engine::SceneLoader loader(types_, content);
        panel_ = static_cast<game::OrderPanel*>(layer->add_child(std::make_unique<game::OrderPanel>(
            *services_, loader.instance_as<engine::Control>(game::OrderPanel::LAYOUT_PATH))));
        game::GameState& state = services_->game_state();
        state.brews_done = 3;
        state.inventory.set("jasmine_tea", 9);
        state.inventory.set("milk", 9);
        tree.frame(FRAME);
        panel_->automation_call("begin_order", "mochi jasmine_milk_tea");
        game::OrderBoard& board = *panel_->board();
        board.toggle_ingredient("jasmine_tea");
        board.choose_milk("milk");
        board.act();
        for (int i = 0; i < 600 && board.phase() != game::OrderBoard::Phase::TIMING; ++i)
            tree.frame(FRAME);
        for (int i = 0; i < 60; ++i) tree.frame(FRAME);
        board.act();
        dish_ = textures.get(state.catalogue().get_item_icon("jasmine_milk_tea"));
    }
    ~CookingBoard() {
        std::error_code ignored;
        if (!user_dir_.empty()) std::filesystem::remove_all(user_dir_, ignored);
    }
    CookingBoard(const CookingBoard&) = delete;
    CookingBoard& operator=(const CookingBoard&) = delete;

    bool cooking() const {
        return panel_ && panel_->board()->phase() == game::OrderBoard::Phase::COOKING;
    }

    void step() {
        const long at = frame_++ % CYCLE_FRAMES;
        if (game::StationStageView* stage = panel_->stage()) {
            if (at == 0) stage->cook(stage->station_word(), "PERFECT!");
            if (at == COOK_FRAMES) stage->serve_dish(dish_);
        }
        tree_.frame(FRAME);
    }

  private:
    engine::SceneTree& tree_;
    std::filesystem::path user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{11};
    engine::Translation translation_;
    engine::TypeRegistry types_;
    game::Services* services_ = nullptr;
    game::OrderPanel* panel_ = nullptr;
    engine::TextureRegion dish_;
    long frame_ = 0;
};

}  // namespace bench
