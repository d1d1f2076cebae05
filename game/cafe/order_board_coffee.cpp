// The coffee machine's part of the order board: the plan it is handed and the board's
// answers to its steps, its requests for the extras and the milk, and its result.

#include "game/cafe/brew_meter_view.h"
#include "game/cafe/coffee_game.h"
#include "game/cafe/coffee_plan.h"
#include "game/cafe/minigame_views.h"
#include "game/cafe/order_board.h"
#include "game/cafe/prep_game.h"

#include <algorithm>

namespace game {

// Control passes to the machine through begin(), which comes last so that the phase, meter and
// title are already set if the machine calls back at once. The phase matters most: the coffee_*
// callbacks below return early in any phase but COFFEE. links_.coffee must be set before this
// runs.
void OrderBoard::start_coffee() {
    phase_ = Phase::COFFEE;
    retry_offered_ = false;
    show_order_name();
    configure_meter();
    meter_opacity_ = 1.0f;
    links_.meter->set_meter_opacity(meter_opacity_);
    notify();
    links_.coffee->begin(coffee_plan());
}

CoffeePlan OrderBoard::coffee_plan() const {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    CoffeePlan plan;
    for (const std::string& id : coffee_base_)
        plan.bean_icons.push_back(picture(catalogue.get_item_icon(id)));
    plan.has_extras = !coffee_extras_.empty();
    plan.has_milk = has_milk_;
    plan.iced = is_cold_;
    plan.lo = brew_lo_;
    plan.hi = brew_hi_;
    plan.speed = brew_.speed * meter_speed_scale * links_.pantry->brew_speed_multiplier();
    plan.start = 100.0 * meter_start_margin;
    // Half the width of the brew window, clamped, then turned from percent into a fraction. A
    // window of 40 to 60 gives 10, so 0.10 if the clamp leaves it alone.
    const double tolerance =
        std::clamp((brew_hi_ - brew_lo_) / 2.0, MIN_ZONE_HALF, MAX_ZONE_HALF) / 100.0;
    plan.stir = PrepGame::stir_params(tolerance, plan.speed / 100.0);
    plan.countdown = links_.pantry->brew_countdown_needed();
    plan.needs_ice = is_cold_ && !is_food_;
    plan.ice_icon = picture(ICE_ICON);
    return plan;
}

// The target covers base and extras together, and picks_ is not cleared, so earlier picks still
// count towards it. Unlocking is needed because toggle_ingredient() refuses picks while locked_ is
// set.
void OrderBoard::coffee_extras_requested() {
    if (phase_ != Phase::COFFEE) return;
    coffee_wait_ = "extras";
    locked_ = false;
    tab_ = TAB_ALL;
    grid_filter_.clear();
    target_ = coffee_base_;
    target_.insert(target_.end(), coffee_extras_.begin(), coffee_extras_.end());
    set_title(BoardText("%s — add the extras").with(order_name()));
    build_grid();
    picker_open_ = false;
    notify();
}

void OrderBoard::coffee_milk_requested() {
    if (phase_ != Phase::COFFEE) return;
    // This value makes pick_mode() answer MILK and lets choose_milk() accept a choice, which then
    // goes back to the machine.
    coffee_wait_ = "milk";
    prompt_for_milk();
    notify();
}

void OrderBoard::coffee_step_changed(const std::string& title, const std::string& prompt) {
    if (phase_ != Phase::COFFEE) return;
    meter_title_ = title;
    prompt_ = BoardText(prompt);
    notify();
}

void OrderBoard::coffee_finished(double accuracy, const std::string& readout) {
    // A result arriving in another phase is dropped, so it neither scores nor records a brew.
    if (phase_ != Phase::COFFEE) return;
    links_.meter->set_stopped(true);
    score(accuracy, BoardText(readout));
    meter_hint_ = "stopped";
    show_order_name();
    links_.pantry->record_brew();
    present_dish();
}

void OrderBoard::readout_changed(const std::string& text, const std::string& hint) {
    if (!open_) return;
    readout_ = BoardText(text);
    readout_color_ = READOUT_PLAIN;
    meter_hint_ = BoardText(hint);
    notify();
}

void OrderBoard::toggle_art_hint() {
    if (art_hint_visible()) links_.coffee->toggle_art_hint();
}

bool OrderBoard::art_hint_visible() const {
    // toggle_art_hint() relies on the null test here before it uses links_.coffee.
    return open_ && phase_ == Phase::COFFEE && links_.coffee && links_.coffee->in_art();
}

}  // namespace game
