#pragma once
// The station stage as the order board drives it: the appliance the order is made at,
// the ingredients dropping in, the cooking, the ice and the dish. The board leaves its
// adding and cooking steps only on this stage's signals. Implemented by CookStage
// (game/ui); the board's tests drive a fake.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StationStageView {
  public:
    virtual ~StationStageView() = default;

    // Keeps the station (an unknown one becomes "pot"), the brew colour and whether the
    // dish is served hot, then resets.
    virtual void configure(std::string_view station, engine::Color tint, bool hot) = 0;
    // The appliance and its contents are not drawn; the coffee machine draws its own.
    virtual void set_appliance_hidden(bool hidden) = 0;
    virtual bool appliance_hidden() const = 0;
    // Back to idle: nothing flies, cooks or shows, and frame updates stop.
    virtual void reset() = 0;

    // One drop per picture, in order (an entry may be empty and flies unseen); an empty
    // list announces ingredients_done during the call.
    virtual void add_ingredients(const std::vector<engine::TextureRegion>& pictures) = 0;
    // Idle while the gauge or a game runs.
    virtual void begin_timing() = 0;
    // Cooks for cook_seconds, showing the two words (untranslated; the result word may
    // be empty), then announces cook_finished.
    virtual void cook(const std::string& station_word, const std::string& result_word) = 0;
    // The configured station's cooking sound and its sound word.
    virtual std::string cook_sound() const = 0;
    virtual std::string station_word() const = 0;

    // The dish pops up on the counter (an empty picture shows nothing).
    virtual void serve_dish(const engine::TextureRegion& picture) = 0;
    // The burnt look of the dish picture at that content path; an invalid picture for
    // none, the picture itself when its pixels cannot be read.
    virtual engine::TextureRegion burnt_dish(const std::string& picture_path) = 0;
    // An ice cube falls in, whatever the phase.
    virtual void drop_ice(const engine::TextureRegion& picture) = 0;
    // How long the ice falls; the board waits as long before it shows the dish.
    virtual double ice_drop_seconds() const = 0;

    // (index): once per ingredient, in list order, as it reaches the appliance.
    engine::Signal<int> ingredient_landed;
    // Once, after the last ingredient's flight.
    engine::Signal<> ingredients_done;
    // When the cooking has run its time.
    engine::Signal<> cook_finished;
};

}  // namespace game
