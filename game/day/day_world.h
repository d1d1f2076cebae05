#pragma once
// The world root as the day loop sees it: a scene switch and a look at whether any
// room is on screen. Unset in tests and tools, where the loop skips both.

#include <optional>
#include <string_view>

namespace game {

class DayWorld {
  public:
    // The world root's group; being in the tree also tells the game that a story is running.
    static constexpr const char* GROUP = "world";

    virtual ~DayWorld() = default;
    virtual void switch_to(std::string_view scene) = 0;
    // Whether a child of the "CurrentScene" holder is visible; nothing without a holder.
    virtual std::optional<bool> any_room_visible() const = 0;
};

}  // namespace game
