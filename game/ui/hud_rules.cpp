/*
 * Works out what the display should show from the game state and a few flags. Each function
 * returns plain values and changes nothing, so the display can ask again every frame and apply
 * whatever comes back.
 */
#include "game/ui/hud_rules.h"

#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/ui/day_title.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

PilotButtonLook pilot_button_look(const GameState& state) {
    PilotButtonLook look;
    const bool available = state.pilot_available();
    look.disabled = !available || !state.tutorial_allows(PILOT_LOCK_TAG);
    look.tooltip = available ? PILOT_TOOLTIP : PILOT_LOCKED_TOOLTIP;
    look.pressed = state.pilot_mode;
    look.style = state.pilot_mode ? BUTTON_ON_STYLE : BUTTON_STYLE;
    return look;
}

const char* pilot_toast(bool on) {
    return on ? PILOT_ON_TOAST : PILOT_OFF_TOAST;
}

bool rest_allowed(const GameState& state) {
    return state.get_phase() == "evening" && state.current_area == CAFE_AREAS[0].id &&
           state.tutorial_allows(REST_LOCK_TAG);
}

std::string clock_text(double hour) {
    // Infinity and NaN must go before the cast to int, which is undefined for them.
    if (!std::isfinite(hour) || hour < 0.0) hour = 0.0;
    const int whole = int(std::floor(hour));
    // 25.5 hours gives a whole part of 25 and 30 minutes, shown as 01:30.
    const int minutes = std::clamp(int(std::floor((hour - whole) * 60.0)), 0, 59);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", whole % 24, minutes);
    return text;
}

std::string info_line(const GameState& state, const Translate& tr) {
    return fill(tr(INFO_LINE), {std::to_string(state.day), season_name(tr, state.season),
                                clock_text(state.current_hour)});
}

std::string gold_text(const GameState& state, const Translate& tr) {
    return fill(tr(GOLD_TEXT), {std::to_string(state.gold)});
}

std::vector<HeartLook> heart_looks(const GameState& state, int marks) {
    // A negative count would turn into a huge size in the unsigned cast.
    std::vector<HeartLook> looks(std::size_t(std::max(marks, 0)));
    for (int i = 0; i < int(looks.size()); ++i) {
        // With five marks, a maximum of 3 and 2 charges, two hearts are full, the third is faint
        // and the last two are hidden.
        looks[i].visible = i < state.max_empathy_charges;
        looks[i].colour = i < state.empathy_charges ? HEART_FULL : HEART_EMPTY;
    }
    return looks;
}

BadgeDots badge_dots(const GameState& state, bool quests_claimable, bool menu_open) {
    BadgeDots dots;
    dots.journal = !state.unseen_storybook.empty();
    dots.items = !state.unseen_items.empty();
    dots.quests = quests_claimable;
    // Reads the three dots set above, so it has to come last.
    dots.menu = !menu_open && (dots.journal || dots.items || dots.quests);
    return dots;
}

IconMenuLook icon_menu_look(bool open) {
    return {open, !open, open ? BUTTON_ON_STYLE : BUTTON_STYLE};
}

bool lock_opens_menu(const std::vector<std::string>& lock) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. An empty lock gives false.
    return std::any_of(lock.begin(), lock.end(),
                       [](const std::string& tag) { return tag.rfind("hud_", 0) == 0; });
}

}  // namespace game
