/*
 * Turns comfort and stamina figures into a bounded fraction and a colour.
 */
#include "game/ui/hud_bars.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
double held(double value, double low, double high) {
    // std::clamp would let NaN through.
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
}
}  // namespace

std::optional<BarFill> comfort_fill(int occupants, double comfort_total, double comfort_max) {
    const double range = occupants * comfort_max;
    // Written as a negation so that a NaN range is refused too.
    if (!(range > 0.0)) return std::nullopt;
    // Two guests, a maximum of 10 and a total of -5 give -0.25.
    const double f = held(comfort_total / range, -1.0, 1.0);
    return BarFill{f, f >= 0.0 ? BAR_GOOD : COMFORT_BAD};
}

BarFill stamina_fill(double stamina, double stamina_max, bool exhausted) {
    const double f = stamina_max > 0.0 ? held(stamina / stamina_max, 0.0, 1.0) : 0.0;
    return BarFill{f, exhausted ? STAMINA_WORN : BAR_GOOD};
}

}  // namespace game
