#pragma once
// The heads-up display over the busy room (see busy_room.h) as the game screen shows it:
// the global services over the shipped content and a story past its tutorial, the
// display's top bar, three order tickets and two arrival cards. `step` runs one frame: the guests
// walk, the clock moves a minute so the info line changes, and one ticket's patience
// drains.

#include <memory>

#include "bench/busy_room.h"
#include "bench/screen_rig.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_engine.h"
#include "game/day/day_loop.h"
#include "game/orders/guest_order.h"
#include "game/state/game_state.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hud.h"

namespace bench {

class BusyRoomHud : public ScreenRig {
  public:
    BusyRoomHud(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
                engine::TextureCache& textures)
        : ScreenRig(tree, content, text, textures, 17, "bw_bench_hud") {
        room_ = std::make_unique<BusyRoom>(*tree.root(), textures);
        hud_ = add_panel<game::HUD>();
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
    std::unique_ptr<BusyRoom> room_;
    game::HUD* hud_ = nullptr;
    long frame_ = 0;
};

}  // namespace bench
