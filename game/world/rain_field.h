#pragma once
// The weather over a room as rules without drawing: which tint it shows, its rain
// drops falling and wrapping over the screen, and the storm's lightning flashes.

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

struct RainDrop {
    engine::Vec2 position;
    float length = 0.0f;
    float speed = 0.0f;
};

class RainField {
  public:
    static constexpr engine::Color SUNNY_TINT{1.0f, 0.93f, 0.72f, 0.05f};
    static constexpr engine::Color RAINY_TINT{0.44f, 0.54f, 0.7f, 0.2f};
    static constexpr engine::Color STORMY_TINT{0.26f, 0.31f, 0.46f, 0.34f};
    static constexpr engine::Color RAIN_COLOUR{0.8f, 0.88f, 0.98f, 0.55f};
    static constexpr double STORM_SPEED_FACTOR = 1.3;
    static constexpr float STORM_LENGTH_FACTOR = 1.4f;
    static constexpr float DROP_LENGTH_MIN = 10.0f;
    static constexpr float DROP_LENGTH_MAX = 18.0f;
    static constexpr double DROP_SPEED_MIN = 0.8;
    static constexpr double DROP_SPEED_MAX = 1.2;
    static constexpr double FIRST_FLASH_MIN = 1.5;
    static constexpr double FIRST_FLASH_MAX = 4.0;
    static constexpr double NEXT_FLASH_MIN = 3.0;
    static constexpr double NEXT_FLASH_MAX = 8.0;
    static constexpr double FLASH_FADE_PER_SECOND = 3.0;

    // Tunables.
    int rainy_drops = 90;
    int stormy_drops = 180;
    double rain_speed = 850.0;
    // Pixels per second to the right.
    double rain_drift = 55.0;

    // The tint of any weather; the sunny one for an unknown weather.
    static engine::Color tint_for(std::string_view weather);

    // Clears the flash and makes the drops anew over a screen of that size.
    void set_weather(std::string_view weather, engine::Vec2 screen, engine::Rng& rng);
    // One frame: the drops fall and drift, and in a storm the lightning runs.
    void step(double dt, engine::Vec2 screen, engine::Rng& rng);

    const std::string& weather() const { return weather_; }
    bool stormy() const;
    const std::vector<RainDrop>& drops() const { return drops_; }
    // From 1 at a strike down to 0.
    double flash() const { return flash_; }
    double seconds_to_lightning() const { return countdown_; }

  private:
    RainDrop make_drop(engine::Vec2 screen, engine::Rng& rng) const;
    void move_drop(RainDrop& drop, double dt, engine::Vec2 screen, engine::Rng& rng) const;
    void run_lightning(double dt, engine::Rng& rng);

    std::string weather_;
    std::vector<RainDrop> drops_;
    double flash_ = 0.0;
    double countdown_ = 0.0;
};

}  // namespace game
