#pragma once
// Touches held by index, in the order they went down, and the spread of the first two:
// each drag compares it with the last one, and its ratio is the zoom factor.

#include "engine/core/math.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

class PinchTouches {
  public:
    void press(int index, engine::Vec2 at);
    void release(int index);
    // The zoom factor when this drag moves the first two touches apart or together.
    std::optional<float> drag(int index, engine::Vec2 at);
    void clear();
    int count() const { return static_cast<int>(touches_.size()); }

  private:
    float spread() const;

    std::vector<std::pair<int, engine::Vec2>> touches_;
    std::optional<float> last_spread_;
};

}  // namespace game
