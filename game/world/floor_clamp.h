#pragma once
// Keeping a point on a room's floor: inside its outline, or inside the default floor
// diamond when the room has no outline.

#include "engine/core/math.h"

#include <vector>

namespace game {

// The point itself when it lies inside the outline (or the outline has fewer than 3
// points); else the nearest point on the outline's edges, the first one on a tie.
engine::Vec2 clamp_to_outline(engine::Vec2 point, const std::vector<engine::Vec2>& outline);

// A point whose |dx| / half width + |dy| / half height from the centre exceeds 1 moves
// toward the centre onto the diamond's edge.
engine::Vec2 clamp_to_diamond(engine::Vec2 point, engine::Vec2 centre, float half_width,
                              float half_height);

}  // namespace game
