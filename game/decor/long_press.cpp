/*
 * Follows one press from `start` through a `tick` per frame to `release`, keeping whether the
 * pointer strayed and how long it was held.
 */
#include "game/decor/long_press.h"

namespace game {

void LongPress::start(engine::Vec2 point, bool carrying, bool hold_stores) {
    active_ = true;
    elapsed_ = 0.0;
    origin_ = point;
    dragged_ = false;
    carrying_ = carrying;
    hold_stores_ = hold_stores;
}

void LongPress::check_travel(engine::Vec2 point) {
    if ((point - origin_).length() > MAX_TRAVEL) dragged_ = true;
}

bool LongPress::tick(double dt, engine::Vec2 point) {
    if (!active_) return false;
    check_travel(point);
    // A press that has strayed can no longer become a hold, even after the pointer returns.
    if (dragged_ || !hold_stores_) return false;
    elapsed_ += dt;
    if (elapsed_ < HOLD_TIME) return false;
    // Ends the press, so the later `release` returns false and sets nothing down.
    active_ = false;
    return true;
}

bool LongPress::release(std::optional<engine::Vec2> point) {
    const bool was_active = active_;
    if (was_active && point) check_travel(*point);
    active_ = false;
    return was_active && (dragged_ || carrying_);
}

}  // namespace game
