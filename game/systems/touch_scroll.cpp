#include "game/systems/touch_scroll.h"

namespace game {

bool TouchScroll::is_tap(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        press_at_ = event.position;
        pressed_ = true;
        return false;
    }
    if (!event.is_button_release(engine::MOUSE_LEFT) || !pressed_) return false;
    pressed_ = false;
    const float dx = event.position.x - press_at_.x;
    const float dy = event.position.y - press_at_.y;
    return dx * dx + dy * dy <= TAP_MAX_TRAVEL * TAP_MAX_TRAVEL;
}

}  // namespace game
