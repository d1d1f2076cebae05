#pragma once
// How the tutorial's lock shows on the display's buttons: which may be used, which are
// greyed out, and the glow on the ones the hint points at.

#include "engine/core/math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LockableButton {
    std::string_view tag;
    // The button's node on the display.
    std::string_view button;
};

// The Journal stands under two tags: the recipes and the storybook are both in it.
inline constexpr std::array<LockableButton, 7> LOCKABLE_BUTTONS = {{
    {"hud_decorate", "Decorate"},
    {"hud_journal", "Journal"},
    {"hud_shop", "Shop"},
    {"hud_items", "Items"},
    {"hud_recipes", "Journal"},
    {"hud_rest", "Rest"},
    {"hud_pilot", "Pilot"},
}};

inline constexpr engine::Color GLOW_GOLD{1.0f, 0.85f, 0.45f};
inline constexpr engine::Color NO_TINT{1.0f, 1.0f, 1.0f};

struct LockedButtonLook {
    std::string_view button;
    bool allowed = true;
    // Rest and Pilot have rules of their own, which take the lock in; false for them.
    bool disable = false;
    engine::Color tint = NO_TINT;
};

// Gold swinging towards white and back about every 1.26 s.
engine::Color glow_colour(double clock_seconds);
// One look per button, in the order of LOCKABLE_BUTTONS' first mention.
std::vector<LockedButtonLook> lock_view(const std::vector<std::string>& lock, double clock_seconds);

}  // namespace game
