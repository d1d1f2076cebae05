/*
 * Keeps one text and its age: `show` restarts the clock, `advance` runs it, and `opacity` is
 * computed from it on demand.
 */
#include "game/ui/toast_fade.h"

#include <algorithm>

namespace game {

void ToastFade::show(std::string text) {
    text_ = std::move(text);
    age_ = 0.0;
    shown_ = true;
}

void ToastFade::advance(double seconds) {
    if (!shown_) return;
    age_ += std::max(0.0, seconds);
    if (age_ >= HOLD_SECONDS + FADE_SECONDS) shown_ = false;
}

double ToastFade::opacity() const {
    if (!shown_) return 0.0;
    if (age_ <= HOLD_SECONDS) return 1.0;
    // At age 1.5 this gives 1 - 0.2 / 0.4, or 0.5.
    return std::clamp(1.0 - (age_ - HOLD_SECONDS) / FADE_SECONDS, 0.0, 1.0);
}

}  // namespace game
