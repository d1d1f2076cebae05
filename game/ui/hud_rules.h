#pragma once
// The heads-up display's rules, read from the story's state: when its buttons may be
// used and how they show. The display applies them every frame; nothing here draws.

namespace game {

class GameState;

inline constexpr const char* PILOT_LOCK_TAG = "hud_pilot";
inline constexpr const char* REST_LOCK_TAG = "hud_rest";
inline constexpr const char* PILOT_CAPTION = "Pilot";
inline constexpr const char* PILOT_TOOLTIP = "Pilot mode — orders prep themselves";
inline constexpr const char* PILOT_LOCKED_TOOLTIP = "Pilot mode — unlocks on Day 2";
inline constexpr const char* PILOT_ON_TOAST = "🤖 Pilot on — orders prep themselves";
inline constexpr const char* PILOT_OFF_TOAST = "🤖 Pilot off — back to hands-on brewing";
inline constexpr const char* BUTTON_STYLE = "IconButton";
inline constexpr const char* BUTTON_ON_STYLE = "PrimaryButton";

struct PilotButtonLook {
    bool disabled = true;
    // A source text; the tooltip translates it.
    const char* tooltip = PILOT_LOCKED_TOOLTIP;
    bool pressed = false;
    const char* style = BUTTON_STYLE;
};

// The tooltip follows the day alone; the tutorial's lock only disables the button.
PilotButtonLook pilot_button_look(const GameState& state);
const char* pilot_toast(bool on);
// Only in the evening, and only while the tutorial allows it.
bool rest_allowed(const GameState& state);

}  // namespace game
