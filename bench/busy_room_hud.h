#pragma once
// The heads-up display over the busy room (see busy_room.h) as the game screen shows it:
// the global services over the shipped content and a story past its tutorial, the
// display's top bar, three order tickets and two arrival cards. `step` runs one frame: the guests
// walk, the clock moves a minute so the info line changes, and one ticket's patience
// drains.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/busy_room.h"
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
#include "game/day/day_loop.h"
#include "game/orders/guest_order.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hud.h"

namespace bench {

class BusyRoomHud {
  public:
    static constexpr double FRAME = 1.0 / 60.0;

    BusyRoomHud(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
                engine::TextureCache& textures)
        : tree_(tree) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "bw_bench_hud_XXXXXX").string();
        user_dir_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        room_ = std::make_unique<BusyRoom>(*tree.root(), textures);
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
        hud_ = static_cast<game::HUD*>(layer->add_child(std::make_unique<game::HUD>(
            *services_, loader.instance_as<engine::Control>(game::HUD::LAYOUT_PATH))));
        game::GameState& state = services_->game_state();
        state.day = 2;
        state.tutorial_seen = game::GuidedTutorial().step_ids();
        state.current_hour = 10.0;
        tree.frame(FRAME);
        const char* guests[] = {"mochi", "briar", "clover"};
        for (const char* guest : guests) {
            game::GuestOrder order;
            order.item_id = "cafe_latte";
            order.name = "Café Latte";
            order.required_milk_name = "Oat Milk";
            hud_->add_order_ticket(guest, order);
        }
        services_->day_loop().lounge_guest_arrived.emit("reading_nook", "hazel", 0);
        services_->day_loop().lounge_guest_arrived.emit("moonlit_terrace", "pip", 1);
        tree.frame(FRAME);
    }
    ~BusyRoomHud() {
        std::error_code ignored;
        if (!user_dir_.empty()) std::filesystem::remove_all(user_dir_, ignored);
    }
    BusyRoomHud(const BusyRoomHud&) = delete;
    BusyRoomHud& operator=(const BusyRoomHud&) = delete;

    bool ready() const { return hud_ && hud_->wired() && hud_->ticket("mochi"); }

    void step() {
        const long at = frame_++;
        room_->step();
        game::GameState& state = services_->game_state();
        // A minute a frame, held to the day so the hints and phases stay as they are.
        state.current_hour = 10.0 + double(at % 60) / 60.0;
        hud_->update_ticket_patience("mochi", 1.0 - double(at % 600) / 600.0);
        tree_.frame(FRAME);
    }

  private:
    engine::SceneTree& tree_;
    std::filesystem::path user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{17};
    engine::Translation translation_;
    engine::TypeRegistry types_;
    std::unique_ptr<BusyRoom> room_;
    game::Services* services_ = nullptr;
    game::HUD* hud_ = nullptr;
    long frame_ = 0;
};

}  // namespace bench
