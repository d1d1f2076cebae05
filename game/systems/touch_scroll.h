#pragma once
// Tells a tap from a drag: a left release within TAP_MAX_TRAVEL pixels of its press.

#include "engine/core/input_event.h"
#include "engine/core/math.h"
#include "game/systems/global_service.h"

namespace game {

inline constexpr float TAP_MAX_TRAVEL = 16.0f;

class TouchScroll : public GlobalService {
  public:
    explicit TouchScroll(Services& services) : GlobalService(services, "TouchScroll") {}

    // Lists pass every pointer event through here; true only for a tap's release.
    bool is_tap(const engine::InputEvent& event);

  private:
    engine::Vec2 press_at_{};
    bool pressed_ = false;
};

}  // namespace game
