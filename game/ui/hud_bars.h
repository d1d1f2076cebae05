#pragma once
// What the comfort and stamina bars fill, as fractions of the bar and a colour. The
// display draws them at the bar's own size; nothing here draws.

#include "engine/core/math.h"

#include <optional>

namespace game {

inline constexpr int COMFORT_BAR_PX_W = 64;
inline constexpr int COMFORT_BAR_PX_H = 10;
inline constexpr engine::Color BAR_BACKGROUND{0.0f, 0.0f, 0.0f, 0.3f};
inline constexpr engine::Color COMFORT_CENTRE_LINE{1.0f, 1.0f, 1.0f, 0.5f};
inline constexpr engine::Color BAR_GOOD{0.42f, 0.66f, 0.45f};
inline constexpr engine::Color COMFORT_BAD{0.85f, 0.35f, 0.32f};
inline constexpr engine::Color STAMINA_WORN{0.77f, 0.38f, 0.29f};

struct BarFill {
    // -1..1 for comfort, grown from the centre (negative leftwards); 0..1 for stamina.
    double fraction = 0.0;
    engine::Color colour = BAR_GOOD;

    bool operator==(const BarFill&) const = default;
};

// Nothing to fill in a room with no guests: the bar shows its background and centre line.
std::optional<BarFill> comfort_fill(int occupants, double comfort_total, double comfort_max);
BarFill stamina_fill(double stamina, double stamina_max, bool exhausted);

}  // namespace game
