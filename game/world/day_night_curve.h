#pragma once
// The room's colour and its two lamp factors by the in-game hour: dawn to day, day
// through the evening ramp into night; lamps out by day and full at night, morning
// lamps fading out over the late morning.

#include "engine/core/math.h"

namespace game {

class DayNightCurve {
  public:
    static constexpr double DAWN_START = 6.0;

    engine::Color dawn_color{0.75f, 0.7f, 0.8f};
    engine::Color day_color{1.0f, 1.0f, 1.0f};
    engine::Color evening_color{0.95f, 0.78f, 0.68f};
    engine::Color night_color{0.45f, 0.5f, 0.72f};
    double dawn_end = 7.5;
    double evening_start = 17.0;
    double night_start = 19.0;
    double night_end = 21.0;
    double morning_fade_start = 9.0;
    double morning_fade_end = 11.0;

    engine::Color tint_at(double hour) const;
    // 1 at full lamplight, 0 with the lamps out.
    double lamp_factor_at(double hour) const;
    double morning_factor_at(double hour) const;

  private:
    double dawn_fraction(double hour) const;
};

}  // namespace game
