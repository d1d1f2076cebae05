#pragma once
// The heads-up display's rules, read from the story's state: the info line, the hearts,
// the badge dots, the icon menu, and when its buttons may be used and how they show.
// The display applies them every frame; nothing here draws.

#include "engine/core/math.h"
#include "game/state/text_fill.h"

#include <string>
#include <string_view>
#include <vector>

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
inline constexpr const char* INFO_LINE = "Day %d · %s · %s";
inline constexpr const char* GOLD_TEXT = "%dg";

inline constexpr engine::Color HEART_FULL{0.925f, 0.49f, 0.592f, 1.0f};
inline constexpr engine::Color HEART_EMPTY{0.925f, 0.49f, 0.592f, 0.22f};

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
// Only in the evening, in the main room, and only while the tutorial allows it: a side
// room does not rest, yet the press would count as the tutorial's rest.
bool rest_allowed(const GameState& state);

// "%02d:%02d" of the whole hours and minutes; an evening run past midnight reads 00:xx.
std::string clock_text(double hour);
std::string info_line(const GameState& state, const Translate& tr);
std::string gold_text(const GameState& state, const Translate& tr);

struct HeartLook {
    bool visible = false;
    engine::Color colour = HEART_EMPTY;
};
// One look per mark; marks past `max_empathy_charges` are hidden.
std::vector<HeartLook> heart_looks(const GameState& state, int marks);

struct BadgeDots {
    bool journal = false;
    bool items = false;
    bool quests = false;
    // Stands for the other three while the menu hides them.
    bool menu = false;
};
BadgeDots badge_dots(const GameState& state, bool quests_claimable, bool menu_open);

struct IconMenuLook {
    bool icon_row = false;
    bool status_plates = true;
    const char* menu_style = BUTTON_STYLE;
};
IconMenuLook icon_menu_look(bool open);
// A lock that names one of the display's buttons keeps the menu open, so the glowing
// button can be seen.
bool lock_opens_menu(const std::vector<std::string>& lock);

}  // namespace game
