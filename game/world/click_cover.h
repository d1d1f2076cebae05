#pragma once
// What floats over the world and keeps the presses on it from reaching the floor: the
// chat bubbles, which the UI draws. Rooms and the avatar ask before they take a press.

#include "engine/core/math.h"

namespace engine {
class SceneTree;
}

namespace game {

class ClickCover {
  public:
    // Covers join it; only canvas items in it count.
    static constexpr const char* GROUP = "chat_bubble";

    virtual ~ClickCover() = default;
    virtual bool contains_point(engine::Vec2 world_point) const = 0;

    // Some cover of the tree that is shown holds the world point.
    static bool covers(engine::SceneTree& tree, engine::Vec2 world_point);
};

}  // namespace game
