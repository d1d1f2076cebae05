#pragma once
// Lets lists scroll by dragging on touch screens and desktops alike: every control
// inside a scrolling list passes the pointer on, and `is_tap` tells a row's tap from
// the end of a scroll drag. Watches the pointer as an observer, before any screen.

#include "engine/core/input_event.h"
#include "game/state/global_service.h"
#include "game/state/gui_hook.h"

#include <cstdint>
#include <limits>

namespace engine {
class Control;
}

namespace game {

inline constexpr float TAP_MAX_TRAVEL = 16.0f;

class TouchScroll : public GlobalService {
  public:
    explicit TouchScroll(Services& services);

    // True only when the event is a left release that ends a tap.
    bool is_tap(const engine::InputEvent& event) const;

    // Pointer travel with the left button held since the last left press;
    // infinite before the first press of the run.
    float travel() const { return travel_; }

    void input(const engine::InputEvent& event) override;

  protected:
    void start() override;

  private:
    void watch_controls();
    void button_activated(engine::Control* control);
    int64_t current_frame() const;

    float travel_ = std::numeric_limits<float>::infinity();
    bool press_seen_ = false;
    // The frame in which a button inside a list last fired; -1 before any.
    int64_t button_press_frame_ = -1;
    GuiHook gui_hook_;
};

}  // namespace game
