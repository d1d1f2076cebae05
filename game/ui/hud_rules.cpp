#include "game/ui/hud_rules.h"

#include "game/state/game_state.h"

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
    return state.get_phase() == "evening" && state.tutorial_allows(REST_LOCK_TAG);
}

}  // namespace game
