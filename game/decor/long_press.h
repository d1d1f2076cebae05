#pragma once
// Tells a tap, a drag and a long hold apart on one press of the pointer in edit mode.
// Travel is measured from the press point every frame and at release, so a pointer that
// strays beyond MAX_TRAVEL and comes back still made a drag.

#include "engine/core/math.h"

#include <optional>

namespace game {

class LongPress {
  public:
    static constexpr float MAX_TRAVEL = 24.0f;
    static constexpr double HOLD_TIME = 0.6;

    // `carrying`: a piece was carried before this press, so a hold never stores it.
    void start(engine::Vec2 point, bool carrying = false, bool hold_stores = true);
    // True once, on the frame the hold completes.
    bool tick(double dt, engine::Vec2 point);
    // True when the release should set the carried piece down. Without a point (the
    // pointer left the window) no travel is measured.
    bool release(std::optional<engine::Vec2> point);

    bool active() const { return active_; }
    bool dragged() const { return dragged_; }

  private:
    void check_travel(engine::Vec2 point);

    bool active_ = false;
    double elapsed_ = 0.0;
    engine::Vec2 origin_;
    bool dragged_ = false;
    bool carrying_ = false;
    bool hold_stores_ = true;
};

}  // namespace game
