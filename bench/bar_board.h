#pragma once
// The terrace's bar board as the game screen shows it: a Cranberry Cosmo for Mochi on the
// meter, shaken every third of a second so that the shaker rocks and the marker climbs and
// falls back every frame, over the shipped bar pictures.

#include "bench/screen_rig.h"
#include "game/state/game_state.h"
#include "game/ui/bartender_panel.h"

namespace bench {

class BarBoard : public ScreenRig {
  public:
    static constexpr int SHAKE_FRAMES = 20;

    BarBoard(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
             engine::TextureCache& textures)
        : ScreenRig(tree, content, text, textures, 27, "bw_bench_bar") {
        panel_ = add_panel<game::BartenderPanel>();
        game::GameState& state = services_->game_state();
        for (const char* id : {"vodka", "cranberry_juice", "lime_juice"})
            state.inventory.set(id, 9);
        panel_->automation_call("open", "cranberry_cosmo:mochi");
        for (const char* id : {"vodka", "cranberry_juice", "lime_juice"}) panel_->press_item(id);
        panel_->main_released();
        tree.frame(FRAME);
    }

    bool shaking() const {
        return panel_ && panel_->session().phase() == game::BarPhase::TECHNIQUE;
    }

    void step() {
        if (frame_++ % SHAKE_FRAMES == 0) panel_->main_released();
        tree_.frame(FRAME);
    }

  private:
    game::BartenderPanel* panel_ = nullptr;
    long frame_ = 0;
};

}  // namespace bench
