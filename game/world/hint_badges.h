#pragma once
// The round badges over the world's pieces, as the world asks for them: the UI's hint
// bubbles answer it, so the pictures here need not know how a badge is drawn.

#include "engine/core/math.h"

#include <string_view>

namespace engine {
class Node;
}

namespace game {

class HintBadges {
  public:
    virtual ~HintBadges() = default;
    // The node's badge shows the glyph in that colour variant, standing at `at` in the
    // node's space; a badge it had is replaced.
    virtual void show(engine::Node& node, std::string_view glyph, std::string_view variant,
                      bool pulse, engine::Vec2 at) = 0;
    virtual void clear(engine::Node& node) = 0;
};

}  // namespace game
