#pragma once
// The bar's drawn stand-ins by an item's shape: its shelf icon when it has no picture,
// and the garnish it puts on a glass's rim.

#include "engine/core/math.h"

#include <string_view>

namespace engine {
class Canvas;
}

namespace game {

// Fills `box`, keeping a square's proportions, in the item's colour.
void draw_bar_icon(engine::Canvas& canvas, std::string_view shape, engine::Color colour,
                   engine::Rect2 box);
// A garnish sitting on the rim at `at`, about 14 px across.
void draw_bar_garnish(engine::Canvas& canvas, std::string_view shape, engine::Color colour,
                      engine::Vec2 at);

// The colour darkened by `by` (0 to 1), its opacity kept.
engine::Color darker(engine::Color c, float by);

}  // namespace game
