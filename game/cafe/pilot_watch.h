#pragma once
// The pilot's two clocks: the pause between its task choices while nothing is pending,
// and the stuck watch while something is: it sends the avatar again now and then and,
// when one target stays unreached too long, moves the avatar there at once.

#include "engine/core/math.h"

#include <optional>

namespace game {

struct PilotTuning {
    double rethink_seconds = 0.4;
    double repath_seconds = 1.5;
    double stuck_timeout = 6.0;
    // A target that moves further than this starts the watch again.
    float retarget_distance = 8.0f;
};

class PilotWatch {
  public:
    enum class Step { WAIT, RESEND, TELEPORT };

    PilotTuning tuning;

    // Nothing pending: true when it is time to choose a task.
    bool think(double dt);
    // Something pending at the target (none when its body, card or dish is gone).
    Step watch(std::optional<engine::Vec2> target, double dt);
    void reset();

  private:
    double think_left_ = 0.0;
    double stuck_ = 0.0;
    double resend_left_ = 0.0;
    std::optional<engine::Vec2> remembered_;
};

}  // namespace game
