#pragma once
// The burnt look of a dish picture: shrunk or grown to a small size with nearest
// sampling, its faint edge cut away and everything else in three charred tones by
// how light it was, so any dish reads as burnt without a picture of its own.

#include "engine/render/image.h"

namespace game {

inline constexpr int BURNT_PX = 20;  // the longer side
inline constexpr float BURNT_ALPHA_CUT = 0.45f;

// An empty image gives an empty one.
engine::Image burnt_dish_image(const engine::Image& dish);

}  // namespace game
