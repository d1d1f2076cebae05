#pragma once
// The station stage's kitchen when it has no backdrop picture: a cream wall with a
// shelf of jars and a ring, over a wooden counter with its shadow and ink edge, and the
// thin ink border round the panel.

#include "engine/core/math.h"

namespace engine {
class Canvas;
}

namespace game {

// `counter_frac` of the stage is counter; `shadow` is the strip above it, both as the
// stage gives them; lengths in `unit` (the stage unit).
void draw_kitchen_wall(engine::Canvas& canvas, engine::Rect2 stage, float unit, float counter_frac,
                       float shadow);
void draw_panel_border(engine::Canvas& canvas, engine::Vec2 panel, float unit);

}  // namespace game
