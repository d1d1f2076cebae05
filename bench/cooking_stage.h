#pragma once
// The order board's station stage as the board shows it on the landscape canvas,
// cooking over and over: the appliance shaking with its puffs and sound words for the
// cooking's 2.4 s, then the dish popping up and steaming for as long again. Either
// with the station art, or with the drawn appliance and kitchen that stand in without
// it. `step` moves it on one frame.

#include "engine/core/canvas_layer.h"
#include "engine/core/node.h"
#include "engine/render/texture_cache.h"
#include "game/ui/cook_stage.h"
#include "game/ui/station_art.h"

namespace bench {

class CookingStage {
  public:
    static constexpr int COOK_FRAMES = 144, CYCLE_FRAMES = 288;

    CookingStage(engine::Node& parent, engine::TextureCache& textures, bool art)
        : dish_(textures.get("assets/sprites/food/fluffy_pancakes.png")),
          ice_(textures.get("assets/sprites/food/ice.png")) {
        auto* layer = parent.make_child<engine::CanvasLayer>("Board");
        stage_ = layer->make_child<game::CookStage>("Cook");
        stage_->set_position({260, 200});
        stage_->set_size({760, 400});
        stage_->set_art_source(game::station_art_source(art ? &textures : nullptr));
        stage_->configure("oven", engine::Color(0.85f, 0.55f, 0.3f), true);
    }

    void step() {
        const int at = frame_++ % CYCLE_FRAMES;
        if (at == 0) {
            stage_->configure("oven", engine::Color(0.85f, 0.55f, 0.3f), true);
            stage_->cook(stage_->station_word(), "PERFECT!");
        } else if (at == COOK_FRAMES) {
            stage_->serve_dish(dish_);
            stage_->drop_ice(ice_);
        }
    }

  private:
    game::CookStage* stage_ = nullptr;
    engine::TextureRegion dish_, ice_;
    int frame_ = 0;
};

}  // namespace bench
