#pragma once
// Which way guests and the avatar face (Marker2D::FACINGS, in screen space with y
// growing downward) and the names of the animations drawn for a facing: a prefix, a
// hyphen and the facing ("walk-down-left"), or else the prefix, "-to-" and the facing.

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SpriteFrames;
}

namespace game {

// One of the eight, by the velocity's angle rounded to 45°; "right" for a zero velocity.
std::string_view facing_of(engine::Vec2 velocity);
// One of the four diagonals: "down" when y ≥ 0, else "up", then "right" when x ≥ 0, else "left".
std::string diagonal_facing_of(engine::Vec2 velocity);

// The name the set holds for this prefix and facing; nothing when it holds neither form.
std::optional<std::string> facing_animation(const engine::SpriteFrames& frames,
                                            std::string_view prefix, std::string_view facing);

}  // namespace game
