// The display's per-frame reading of the story and the news it subscribes to.

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/guests/guest_comfort.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/hud.h"
#include "game/ui/hud_bar.h"
#include "game/ui/hud_rules.h"
#include "game/ui/order_ticket.h"

namespace game {

namespace {
// Below the info plate on the tall canvas, where the bar has no room beside it.
constexpr float MARGIN = 10.0f;
constexpr float ROW_GAP = 6.0f;
constexpr float HINT_GAP = 8.0f;
// Used on the wide canvas only; on the tall one the column's top is worked out from the bottom of
// the bar.
constexpr float ARRIVALS_TOP = 84.0f;
constexpr float ARRIVALS_RIGHT = 14.0f;

// Moving a control lays its parent out again; the column is checked every frame.
void set_offset_if_moved(engine::Control& control, engine::Side side, float value) {
    if (control.offset(side) != value) control.set_offset(side, value);
}
}  // namespace

void HUD::subscribe() {
    GameState& state = services_.game_state();
    // Stamina is redrawn on its signal alone, while comfort is read again every frame by
    // show_top_bar.
    state.stamina_changed.connect(this, [this] { show_stamina(); });
    state.exhausted.connect(this, [this] { flash_toast(toasts_.exhausted()); });
    // The signal says whether the mode is on and show_bars wants to know whether the bars show,
    // hence the negation here and for photo mode.
    state.edit_mode_changed.connect(this, [this](bool on) { show_bars(!on); });
    state.photo_mode_changed.connect(this, [this](bool on) { show_bars(!on); });
    services_.decoration_system().toast_requested.connect(
        this, [this](const std::string& text) { flash_toast(text); });
    // Texts written once must be told again in the new language. The info line and the gold need
    // no call here, since process writes them every frame.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        for (const auto& child : rail_->children())
            if (auto* ticket = dynamic_cast<OrderTicket*>(child.get())) ticket->retell();
        show_hint();
        place_arrivals();
    });
    // The handlers below hold a reference to the tutorial's own flags, not a copy, so the flags
    // must live as long as the connections. Each handler only raises its flag; none lowers it.
    TutorialFlags& flags = tutorial_.flags();
    services_.storybook_system().entry_added.connect(
        this, [&flags](const std::string&, const std::string&) { flags.story_recorded = true; });
    services_.magic_system().aura_full.connect(
        this, [&flags](const std::string&) { flags.aura_lit = true; });
    services_.magic_system().sense_started.connect(
        this, [&flags](const std::string&) { flags.sense_started = true; });
    services_.relationship_system().conversation_gift_received.connect(
        this, [&flags](const std::string&, const std::string&) { flags.gift_received = true; });
    subscribe_toasts();
    subscribe_day();
}

void HUD::subscribe_toasts() {
    RelationshipSystem& relationships = services_.relationship_system();
    relationships.milestone_reached.connect(this, [this](const std::string& guest, int threshold) {
        flash_toast(toasts_.milestone_reached(guest, threshold));
    });
    relationships.secret_item_unlocked.connect(this,
                                               [this](const std::string&, const std::string& item) {
                                                   // The guest is left unnamed because the text speaks
                                                   // of the item alone.
                                                   flash_toast(toasts_.secret_item_unlocked(item));
                                               });
    QuestSystem& quests = services_.quest_system();
    quests.quest_completed.connect(this, [this](const std::string& quest) {
        // No text means the quest was not found in the list, and the toast on show is left alone.
        // The accepted favour below follows the same rule.
        if (auto text = toasts_.quest_completed(quest)) flash_toast(*text);
    });
    quests.quest_claimed.connect(this, [this](const std::string&, int reward) {
        flash_toast(toasts_.quest_claimed(reward));
    });
    FavourSystem& favours = services_.favour_system();
    favours.favour_accepted.connect(this, [this](const std::string& guest) {
        if (auto text = toasts_.favour_accepted(guest)) flash_toast(*text);
    });
    favours.favour_ready.connect(
        this, [this](const std::string& guest) { flash_toast(toasts_.favour_ready(guest)); });
    favours.favour_completed.connect(this, [this](const std::string& guest, int gold, int points) {
        flash_toast(toasts_.favour_completed(guest, gold, points));
    });
    favours.favour_expired.connect(
        this, [this](const std::string& guest) { flash_toast(toasts_.favour_expired(guest)); });
}

void HUD::subscribe_day() {
    DayLoop& day = services_.day_loop();
    day.lounge_guest_arrived.connect(this, [this](const std::string& area, const std::string& guest,
                                                  int) { guest_arrived(area, guest); });
    // The area is dropped because cards are found by guest alone.
    day.lounge_guest_left.connect(
        this, [this](const std::string&, const std::string& guest) { guest_left(guest); });
    day.lounge_tip_awarded.connect(
        this, [this](const std::string& area, const std::string& guest, int amount) {
            flash_toast(toasts_.tip_awarded(area, guest, amount));
        });
    day.lounge_tip_skipped.connect(this, [this](const std::string& area, const std::string& guest) {
        flash_toast(toasts_.tip_skipped(area, guest));
    });
    day.onboarding_gift_granted.connect(this, [this](const std::string& item, const std::string&) {
        flash_toast(toasts_.onboarding_gift_granted(item));
    });
}

void HUD::process(double dt) {
    // The steps below use the display's controls, many without a null check, so none may run
    // before it is wired.
    if (!wired()) return;
    if (awaiting_storage_) show_storage_verdict();
    // The toast's clock moves before show_toast, which therefore shows this frame's state and not
    // the last one's.
    toast_state_.advance(dt);
    show_toast();
    show_top_bar();
    step_tutorial(dt);
    show_dots();
    // Comes after step_tutorial, so a lock set in that step opens the menu in the same frame.
    // While the lock lasts, a menu that gets closed is opened again on a later pass; the
    // menu_open_ test keeps set_menu_open from running every frame.
    if (!menu_open_ && lock_opens_menu(services_.game_state().tutorial_lock)) set_menu_open(true);
    show_buttons();
}

// The tall canvas has no room for the bar beside the info plate: it goes below, and the
// hint, the toast and the arrivals below it.
void HUD::show_top_bar() {
    const GameState& state = services_.game_state();
    const Translate tr = translator(services_.locale());
    info_line_->set_text(game::info_line(state, tr));
    if (gold_value_) gold_value_->set_text(gold_text(state, tr));
    show_comfort();
    // One look is asked for per heart control, so the index below fits both lists.
    const std::vector<HeartLook> looks = heart_looks(state, int(hearts_.size()));
    for (std::size_t i = 0; i < hearts_.size(); ++i) {
        hearts_[i]->set_visible(looks[i].visible);
        hearts_[i]->set_modulate(looks[i].colour);
    }
    // A square canvas counts as wide.
    const bool portrait = size().y > size().x;
    // The column's width follows its cards, so both sides are checked every frame, ahead of the
    // early return below. With a minimum width of 200 the right offset is -14 and the left one
    // -214.
    set_offset_if_moved(*arrivals_, engine::SIDE_RIGHT, -ARRIVALS_RIGHT);
    set_offset_if_moved(*arrivals_, engine::SIDE_LEFT,
                        -ARRIVALS_RIGHT - arrivals_->get_minimum_size().x);
    // The vertical places are worked out on the first pass and when the canvas turns, not every
    // frame. The laid_out_ flag is needed because portrait_ alone cannot tell a first pass from an
    // unchanged shape.
    if (laid_out_ && portrait == portrait_) return;
    laid_out_ = true;
    portrait_ = portrait;
    // On the tall canvas, an info plate 50 high puts the bar at 10 + 50 + 6 = 66. If the bar is 40
    // high it ends at 106, the hint starts at 114, the toast at 180 and the arrivals at 246. On
    // the wide canvas the bar starts at 10, the hint at 66, the toast at 132 and the arrivals at
    // 84, whatever the plate's height.
    const float bar_top = portrait ? MARGIN + info_bar_->get_minimum_size().y + ROW_GAP : MARGIN;
    const float bar_bottom = bar_top + top_bar_->get_minimum_size().y;
    // Top and bottom are set as a pair, here and for the hint and the toast, so that each control
    // is moved and still keeps its minimum height.
    top_bar_->set_offset(engine::SIDE_TOP, bar_top);
    top_bar_->set_offset(engine::SIDE_BOTTOM, bar_bottom);
    const float below = portrait ? bar_bottom + HINT_GAP : MARGIN + 56.0f;
    hint_bar_->set_offset(engine::SIDE_TOP, below);
    hint_bar_->set_offset(engine::SIDE_BOTTOM, below + hint_bar_->get_minimum_size().y);
    toast_box_->set_offset(engine::SIDE_TOP, below + 66.0f);
    toast_box_->set_offset(engine::SIDE_BOTTOM, below + 66.0f + toast_box_->get_minimum_size().y);
    hint_text_->set_custom_minimum_size({portrait ? 540.0f : 620.0f, 0.0f});
    arrivals_->set_offset(engine::SIDE_TOP, portrait ? bar_bottom + 140.0f : ARRIVALS_TOP);
}

void HUD::show_comfort() {
    if (!comfort_bar_) return;
    const DayLoop& day = services_.day_loop();
    const std::string& area = services_.game_state().current_area;
    // Reads the room the player is in now, so a change of room needs no signal of its own. An
    // unchanged fill is dropped by set_fill and costs no redraw.
    comfort_bar_->set_fill(
        comfort_fill(day.room_occupant_count(area), day.room_comfort_total(area), COMFORT_MAX));
}

void HUD::show_stamina() {
    if (!stamina_bar_) return;
    const GameState& state = services_.game_state();
    // The exhausted flag picks the colour and the amount picks the length, so a bar that is
    // filling again stays in the worn colour until the flag clears.
    stamina_bar_->set_fill(stamina_fill(state.stamina, STAMINA_MAX, state.stamina_exhausted));
}

void HUD::show_dots() {
    const BadgeDots dots =
        badge_dots(services_.game_state(), services_.quest_system().has_claimable(), menu_open_);
    // These are the node names by which dot finds each badge; a name without a badge gives null
    // and is passed over.
    const std::pair<const char*, bool> shown[] = {{"Journal", dots.journal},
                                                  {"Items", dots.items},
                                                  {QUESTS_NODE, dots.quests},
                                                  {MENU_NODE, dots.menu}};
    for (auto [name, on] : shown)
        if (engine::Control* d = dot(name)) d->set_visible(on);
}

void HUD::show_buttons() {
    const GameState& state = services_.game_state();
    rest_->set_disabled(!rest_allowed(state));
    PilotButtonLook look = pilot_button_look(state);
    pilot_->set_disabled(look.disabled);
    pilot_->set_tooltip_text(look.tooltip);
    // The button copies pilot_mode every frame. Setting it without a signal keeps this refresh
    // from being taken for a press by the player.
    pilot_->set_pressed_no_signal(look.pressed);
    pilot_->set_theme_type_variation(look.style);
}

// Edit mode and photo mode clear the screen but for the toast and the hint; leaving
// either closes the menu, which a lock on a button opens again.
void HUD::show_bars(bool shown) {
    // The cast is needed because a braced list in a range loop must have a single element type,
    // and arrivals_ is declared as another pointer type.
    for (engine::Control* part :
         {info_bar_, top_bar_, bottom_bar_, static_cast<engine::Control*>(arrivals_)})
        part->set_visible(shown);
    if (shown) set_menu_open(false);
}

}  // namespace game
