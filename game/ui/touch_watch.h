#pragma once
// Touches reach no control's input (the Gui only lets a stopping control swallow them), so
// a surface played by finger watches them itself: a touch that begins inside the control
// is followed, in the control's own coordinates, until it lifts.

#include "engine/core/input_event.h"
#include "engine/ui/control.h"

#include <optional>

namespace game {

class TouchWatch {
  public:
    // The touch event to play, localised; none for other events or a touch begun outside.
    std::optional<engine::InputEvent> follow(const engine::Control& control,
                                             const engine::InputEvent& event) {
        if (event.type != engine::InputType::TOUCH || !control.is_visible_in_tree())
            return std::nullopt;
        engine::InputEvent e = event;
        e.position = control.to_local(event.position);
        if (event.touch_phase == engine::TouchPhase::PRESSED)
            inside_ = control.has_point(e.position);
        if (!inside_) return std::nullopt;
        if (event.touch_phase == engine::TouchPhase::RELEASED) inside_ = false;
        return e;
    }
    void forget() { inside_ = false; }

  private:
    bool inside_ = false;
};

}  // namespace game
