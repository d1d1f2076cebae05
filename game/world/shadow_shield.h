#pragma once
// Standing things (characters, furniture, fixtures) are drawn on their own light mask,
// so that the shadows cast on the floor do not darken them.

#include <cstdint>

namespace engine {
class Node;
}

namespace game {

inline constexpr uint32_t STANDING_LIGHT_MASK = 2;

// The node and every canvas item below it.
void shield_from_shadows(engine::Node& node);

}  // namespace game
