#pragma once
// The order board as the game screen shows it: the global services over the shipped
// content and the board's panel with its station stage, minigames and brew meter
// (BoardRig). CookingBoard: a jasmine milk tea for Mochi stopped on the gauge; `step`
// runs one frame; the stage cooks for its 2.4 s (the kettle shaking, its puffs and sound
// words) and then shows the dish steaming, over and over.

#include "bench/screen_rig.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_engine.h"
#include "game/cafe/station_stage_view.h"
#include "game/state/game_state.h"
#include "game/ui/coffee_stage.h"
#include "game/ui/order_panel.h"

namespace bench {

class BoardRig : public ScreenRig {
  public:
    BoardRig(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
             engine::TextureCache& textures)
        : ScreenRig(tree, content, text, textures, 11, "bw_bench_board") {
        panel_ = add_panel<game::OrderPanel>();
        services_->game_state().brews_done = 3;
        tree.frame(FRAME);
    }

  protected:
    game::OrderPanel* panel_ = nullptr;
};

class CookingBoard : public BoardRig {
  public:
    // The cooking's 2.4 s, then the dish with its five wisps of steam.
    static constexpr int COOK_FRAMES = 144;
    static constexpr int CYCLE_FRAMES = 264;

    CookingBoard(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
                 engine::TextureCache& textures)
        : BoardRig(tree, content, text, textures) {
        game::GameState& state = services_->game_state();
        state.inventory.set("jasmine_tea", 9);
        state.inventory.set("milk", 9);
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
    engine::TextureRegion dish_;
    long frame_ = 0;
};

// A latte at the coffee machine, poured as art over and over: the steam of the wand
// still rising, the jug moving with the pointer, the strokes' arrows popping as they are
// drawn, then the finish with its sound word and the heart in the enlarged cup.
class LatteBoard : public BoardRig {
  public:
    // The whole pour, then the finish shown before the machine is begun again.
    static constexpr int POUR_FRAMES = 330;
    static constexpr int CYCLE_FRAMES = 400;

    LatteBoard(engine::SceneTree& tree, const engine::Content& content, engine::TextEngine& text,
               engine::TextureCache& textures)
        : BoardRig(tree, content, text, textures) {
        game::GameState& state = services_->game_state();
        state.inventory.set("coffee_beans", 9);
        state.inventory.set("milk", 9);
        panel_->automation_call("begin_order", "mochi cafe_latte");
        game::OrderBoard& board = *panel_->board();
        board.toggle_ingredient("coffee_beans");
        board.act();
        tree.frame(FRAME);
        plan_ = machine().plan();
        to_art();
    }

    bool pouring() const { return machine().step() == game::CoffeeStep::ART; }

    void step() {
        const long at = frame_++ % CYCLE_FRAMES;
        if (at == 0 && machine().step() != game::CoffeeStep::ART) to_art();
        if (at < POUR_FRAMES) {
            // The heart's five strokes, 40 pixels each, then small circles.
            static constexpr engine::Vec2 HEART[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 0}};
            const engine::Vec2 dir = at < 100 ? HEART[at / 20] : HEART[(at / 10) % 4];
            pointer_ += dir * 2.0f;
            panel_->coffee_stage()->gui_input(engine::InputEvent::mouse_motion(pointer_, {}));
        }
        tree_.frame(FRAME);
    }

  private:
    game::CoffeeMachine& machine() const { return panel_->coffee_stage()->machine(); }
    // Begins the drink again and works it, undrawn, to the pour with the wand's steam.
    void to_art() {
        game::CoffeeMachine& m = machine();
        m.begin(plan_);
        for (int i = 0; i < 4000 && m.step() != game::CoffeeStep::ART; ++i) {
            if (m.step() == game::CoffeeStep::MILK_WAIT) m.add_milk({}, false, true);
            if (!m.action_label().empty() || m.step() == game::CoffeeStep::GRIND_WAIT ||
                m.step() == game::CoffeeStep::DOSE_WAIT || m.step() == game::CoffeeStep::LOCK_WAIT)
                m.act();
            m.tick(FRAME);
        }
        pointer_ = m.points().art_home();
        m.input(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, pointer_));
    }

    game::CoffeePlan plan_;
    engine::Vec2 pointer_;
    long frame_ = 0;
};

}  // namespace bench
