#pragma once
// The two minigames as the order board drives them: the food games' surface (chop,
// stir, fry, roll) and the coffee machine. Both report back through signals, and both
// drive the board's one brew meter. Implemented in game/ui; until they are, the board
// runs without them and their stations play its own timing gauge.

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "game/cafe/coffee_plan.h"
#include "game/cafe/prep_params.h"

#include <string>
#include <vector>

namespace game {

class BrewMeterView;

class PrepStageView {
  public:
    virtual ~PrepStageView() = default;

    virtual void attach_meter(BrewMeterView* meter) = 0;
    virtual void reset() = 0;
    // Lays out the game's targets before play.
    virtual void preview(const std::string& game, const PrepParams& params) = 0;
    virtual void begin(const std::string& game, const PrepParams& params, engine::Color tint,
                       const engine::TextureRegion& subject) = 0;
    virtual void act() = 0;
    // "" hides the board's action button.
    virtual std::string action_label() const = 0;

    // (accuracy, burnt): once per game.
    engine::Signal<double, bool> finished;
    // (readout, hint).
    engine::Signal<const std::string&, const std::string&> readout_changed;
};

class CoffeeStageView {
  public:
    virtual ~CoffeeStageView() = default;

    virtual void attach_meter(BrewMeterView* meter) = 0;
    virtual void reset() = 0;
    // The idle machine, before Start.
    virtual void preview() = 0;
    virtual void begin(const CoffeePlan& plan) = 0;
    virtual void act() = 0;
    virtual std::string action_label() const = 0;
    virtual bool in_art() const = 0;
    virtual void toggle_art_hint() = 0;
    virtual void add_extras(const std::vector<engine::TextureRegion>& pictures) = 0;
    virtual void add_milk(const engine::TextureRegion& picture, bool iced, bool correct) = 0;
    // The bean box is marked, and a press on it asks for the pick window.
    virtual void set_bean_cue(bool on) = 0;

    engine::Signal<const std::string&, const std::string&> readout_changed;
    // (title, prompt) of the machine's step.
    engine::Signal<const std::string&, const std::string&> step_changed;
    engine::Signal<> extras_requested;
    engine::Signal<> milk_requested;
    engine::Signal<> open_picker_requested;
    // (accuracy, readout).
    engine::Signal<double, const std::string&> finished;
};

}  // namespace game
