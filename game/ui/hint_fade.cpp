/*
 * Moves the hint bar's opacity linearly with elapsed time; a fade-out hides the bar only on
 * reaching zero.
 */
#include "game/ui/hint_fade.h"

#include <algorithm>

namespace game {

void HintFade::advance(double seconds) {
    if (!visible_ || !(seconds > 0.0)) return;
    if (showing_) {
        opacity_ = std::min(1.0, opacity_ + seconds / IN_SECONDS);
        return;
    }
    opacity_ = std::max(0.0, opacity_ - seconds / OUT_SECONDS);
    if (opacity_ <= 0.0) visible_ = false;
}

}  // namespace game
