/*
 * Turns the tutorial's list of allowed tags into one look per display button, merging tags that
 * share a button. An empty list means no lock.
 */
#include "game/ui/tutorial_lock_view.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Color glow_colour(double clock_seconds) {
    // The sine is brought into 0..1 and its period is 2 pi / 5, about 1.26 s. At w = 0.5 the blue
    // channel goes from 0.45 to 0.725.
    const float w = float(0.5 + 0.5 * std::sin(5.0 * clock_seconds));
    const auto mix = [w](float from) { return from + (1.0f - from) * w; };
    return {mix(GLOW_GOLD.r), mix(GLOW_GOLD.g), mix(GLOW_GOLD.b)};
}

std::vector<LockedButtonLook> lock_view(const std::vector<std::string>& lock,
                                        double clock_seconds) {
    const auto allows = [&lock](std::string_view tag) {
        return lock.empty() || std::find(lock.begin(), lock.end(), tag) != lock.end();
    };
    std::vector<LockedButtonLook> looks;
    for (const LockableButton& entry : LOCKABLE_BUTTONS) {
        auto look = std::find_if(looks.begin(), looks.end(), [&entry](const LockedButtonLook& l) {
            return l.button == entry.button;
        });
        if (look == looks.end()) {
            looks.push_back({entry.button, false, false, NO_TINT});
            look = looks.end() - 1;
        }
        // One allowed tag is enough: with only "hud_recipes" in the lock, "hud_journal" gives
        // false first and the later entry turns Journal on.
        look->allowed = look->allowed || allows(entry.tag);
    }
    const engine::Color glow = glow_colour(clock_seconds);
    for (LockedButtonLook& look : looks) {
        look.disable = !look.allowed && look.button != "Rest" && look.button != "Pilot";
        // Without a lock everything is allowed, so the glow also needs a lock to be present.
        look.tint = !lock.empty() && look.allowed ? glow : NO_TINT;
    }
    return looks;
}

}  // namespace game
