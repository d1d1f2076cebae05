#include "game/world/day_night_curve.h"

#include <algorithm>

namespace game {

namespace {

// How far `hour` has come from `from` to `to`, held to 0..1. A scene may give a ramp
// no length; it then jumps at `to` instead of dividing by zero.
double ramp(double hour, double from, double to) {
    if (to <= from) return hour >= to ? 1.0 : 0.0;
    return std::clamp((hour - from) / (to - from), 0.0, 1.0);
}

engine::Color blend(const engine::Color& from, const engine::Color& to, double t) {
    return from.lerp(to, static_cast<float>(t));
}

}  // namespace

double DayNightCurve::dawn_fraction(double hour) const {
    return ramp(hour, DAWN_START, dawn_end);
}

engine::Color DayNightCurve::tint_at(double hour) const {
    if (hour < dawn_end) return blend(dawn_color, day_color, dawn_fraction(hour));
    if (hour < evening_start) return day_color;
    if (hour < night_start)
        return blend(day_color, evening_color, ramp(hour, evening_start, night_start));
    if (hour < night_end)
        return blend(evening_color, night_color, ramp(hour, night_start, night_end));
    return night_color;
}

double DayNightCurve::lamp_factor_at(double hour) const {
    if (hour < dawn_end) return 1.0 - dawn_fraction(hour);
    return ramp(hour, evening_start, night_end);
}

double DayNightCurve::morning_factor_at(double hour) const {
    return 1.0 - ramp(hour, morning_fade_start, morning_fade_end);
}

}  // namespace game
