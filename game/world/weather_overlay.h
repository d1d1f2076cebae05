#pragma once
// The weather over a side room or the garden: a screen-wide tint, rain and lightning
// that follow today's weather by themselves on every frame while shown. The room
// only creates it on a layer above itself and sets its visibility; it takes no
// pointer input, and while hidden it does nothing at all.

#include "engine/core/canvas_item.h"
#include "engine/core/rng.h"
#include "game/world/rain_field.h"

#include <string>

namespace game {

class SeasonSystem;

class WeatherOverlay : public engine::CanvasItem {
  public:
    static constexpr engine::Vec2 DEFAULT_SCREEN{1280.0f, 720.0f};
    static constexpr float RAIN_WIDTH = 1.5f;
    static constexpr float STORM_RAIN_WIDTH = 2.0f;
    static constexpr float DROP_SLANT = 0.18f;
    static constexpr float FLASH_STRENGTH = 0.45f;

    explicit WeatherOverlay(std::string name = "WeatherOverlay");

    // The drops and their tunables.
    RainField rain;

    // Where today's weather comes from; when none is given, the tree's services are asked.
    void set_season_system(const SeasonSystem* season) { season_ = season; }
    // The drops' own chance, apart from the story's, so drawing never changes the game.
    void seed(uint64_t seed) { rng_.seed(seed); }
    // The canvas it draws on tells it too; rooms need not call this.
    void set_screen_size(engine::Vec2 size) { screen_ = size; }
    engine::Vec2 screen_size() const { return screen_; }

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;

  private:
    void follow_weather();

    const SeasonSystem* season_ = nullptr;
    engine::Rng rng_;
    engine::Vec2 screen_ = DEFAULT_SCREEN;
};

}  // namespace game
