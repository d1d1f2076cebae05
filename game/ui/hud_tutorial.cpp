// The display's side of the guided tutorial: the story read into the step machine, its
// changes written back, the hint bar and the lock on the buttons.

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/pantry.h"
#include "game/state/services.h"
#include "game/ui/hud.h"
#include "game/ui/tutorial_lock_view.h"

#include <algorithm>

namespace game {

namespace {

// Feeds a snapshot of the story to the tutorial's step machine, then writes the returned change
// into the story and shows it on the hint bar. While guiding_ is off the machine gets no updates,
// but step_tutorial still moves the fade and the button looks along. The lock passes through
// state.tutorial_lock: apply_tutorial stores it and apply_lock reads it back later in the same
// step.
TutorialSnapshot snapshot_of(const Services& services, int tickets) {
    const GameState& state = services.game_state();
    TutorialSnapshot s;
    s.day = state.day;
    s.hour = state.current_hour;
    s.phase = state.get_phase();
    s.coffee_machine_ready = state.coffee_machine_ready;
    s.stove_ready = state.stove_ready;
    s.cafe_open = state.cafe_open;
    s.edit_mode = state.edit_mode();
    s.plant_watered = state.plant_watered;
    s.garden_tended_today = state.garden_tended_today;
    s.patience_started = state.patience_started;
    s.dish_waiting = state.dish_waiting;
    s.dish_collected = state.dish_collected;
    s.pilot_mode = state.pilot_mode;
    s.pilot_available = state.pilot_available();
    s.interaction_active = state.interaction_active;
    s.shop_pending = state.tutorial_shop_pending;
    s.table_and_seat_placed = table_and_seat_placed(state.placed_decor);
    s.guests_active = !services.day_loop().get_active_character_ids().empty();
    s.tickets = tickets;
    s.seen = state.tutorial_seen;
    for (const OnboardingGift& gift : ONBOARDING_GIFTS) {
        const std::string item(gift.item_id);
        s.gifts.push_back({gift.day, services.locale().t(state.get_item_display_name(item)),
                           gift.hour > 0.0, state.pantry().onboarding_gift_claimed(gift.day),
                           services.decoration_system().is_item_placed(item)});
    }
    return s;
}

}  // namespace

// Turning guidance off applies the quiet hide at once, because step_tutorial stops passing on
// changes as soon as guiding_ is false and the story would keep its last lock.
void HUD::set_guiding(bool on) {
    guiding_ = on;
    if (on) return;
    apply_tutorial(tutorial_.hide_quietly());
}

void HUD::step_tutorial(double dt) {
    if (guiding_)
        apply_tutorial(tutorial_.update(snapshot_of(services_, int(rail_->children().size()))));
    // Outside the guiding_ test, so a fade-out begun by set_guiding(false) can still finish.
    hint_fade_.advance(dt);
    hint_bar_->set_visible(hint_fade_.visible());
    hint_bar_->set_modulate(engine::Color(1, 1, 1, float(hint_fade_.opacity())));
    apply_lock(dt);
}

void HUD::apply_tutorial(const TutorialChange& change) {
    GameState& state = services_.game_state();
    // An id that has_marker already knows is skipped, so a repeated mark is not appended again.
    for (const std::string& id : change.marks)
        if (!state.has_marker(id)) state.tutorial_seen.push_back(id);
    state.tutorial_lock = tutorial_.lock();
    // These flags are only raised here; a change without them leaves the story's values alone.
    if (change.set_gift_pending) state.tutorial_gift_pending = true;
    if (change.set_shop_pending) state.tutorial_shop_pending = true;
    // The claim runs only when the change asks for it, and the toast only when it handed something
    // over.
    if (change.claim_shop_bundle && !state.pantry().claim_shop_lesson_ingredients().empty())
        flash_toast(services_.locale().t(SHOP_BUNDLE_TOAST));
    if (change.bar == HintBarChange::SHOW) {
        // The text goes in before the fade starts, so the bar does not come up with the previous
        // hint.
        show_hint();
        hint_fade_.fade_in();
    } else if (change.bar == HintBarChange::HIDE) {
        hint_fade_.fade_out();
    }
}

void HUD::show_hint() {
    const std::optional<TutorialHint>& hint = tutorial_.on_screen();
    if (!hint) return;
    const Locale& locale = services_.locale();
    std::string text = locale.t(hint->text);
    // Translation comes first, since the value belongs in the translated pattern.
    if (!hint->text_value.empty()) text = fill(text, {hint->text_value});
    hint_icon_->set_text(hint->icon);
    hint_text_->set_text(text);
}

void HUD::apply_lock(double dt) {
    glow_clock_ += dt;
    const std::vector<std::string>& lock = services_.game_state().tutorial_lock;
    for (const LockedButtonLook& look : lock_view(lock, glow_clock_)) {
        engine::Button* shown = button(std::string(look.button));
        if (!shown) continue;
        // Rest and Pilot take the tint alone; their disabled state is not touched here.
        if (look.button != "Rest" && look.button != "Pilot") shown->set_disabled(look.disable);
        shown->set_modulate(look.tint);
    }
}

}  // namespace game
