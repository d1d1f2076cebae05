#include "game/ui/hud.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/cafe/resting_room.h"
#include "game/decor/decoration_system.h"
#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/hud_rules.h"
#include "game/ui/order_ticket.h"

namespace game {

namespace {

constexpr const char* LOG = "HUD";

TicketGuest ticket_guest(const CharacterManager& guests, const std::string& guest_id) {
    const Record& data = guests.get_character_data(guest_id);
    TicketGuest guest;
    guest.id = guest_id;
    guest.name = record_text(data, "name", guest_id);
    guest.species = record_text(data, "species");
    guest.portrait = guests.get_display_texture(guest_id);
    return guest;
}

}  // namespace

HUD::HUD(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("HUD", LOG, "layout"), services_(services) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no display layout; the display stays empty")) return;
    rest_->pressed.connect(this, [this] { rest_pressed(); });
    build_pilot();
    // Whatever the scene left on the rail is not a guest's.
    rail_->remove_all_children();
    toast_box_->hide();
    services_.decoration_system().toast_requested.connect(
        this, [this](const std::string& text) { flash_toast(text); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        for (const auto& child : rail_->children())
            if (auto* ticket = dynamic_cast<OrderTicket*>(child.get())) ticket->retell();
    });
    set_process(true);
    show_buttons();
}

HUD::~HUD() = default;

void HUD::find_parts(LayoutParts& parts) {
    parts.find(toast_box_, "Toast");
    parts.find(toast_text_, "Toast/Text");
    parts.find(rail_, "BottomBar/Rail");
    parts.find(rest_, "TopBar/IconRow/Rest");
}

// Placed right before Rest, as the icon row will hold it among the other buttons.
void HUD::build_pilot() {
    engine::Node* row = rest_->get_parent();
    pilot_ = row->make_child<engine::Button>(PILOT_NODE, PILOT_CAPTION);
    row->move_child(pilot_, rest_->get_index());
    pilot_->set_toggle_mode(true);
    pilot_->set_focus_mode(engine::FocusMode::NONE);
    pilot_->toggled.connect(this, [this](bool on) { pilot_toggled(on); });
}

void HUD::pilot_toggled(bool on) {
    services_.game_state().pilot_mode = on;
    flash_toast(services_.locale().t(pilot_toast(on)));
}

void HUD::rest_pressed() {
    if (!tree()) return;
    if (auto* room = tree()->first_in_group<RestingRoom>(RestingRoom::GROUP)) room->rest();
}

void HUD::process(double dt) {
    if (!wired()) return;
    toast_state_.advance(dt);
    show_toast();
    show_buttons();
}

void HUD::show_toast() {
    toast_box_->set_visible(toast_state_.visible());
    toast_box_->set_modulate(engine::Color(1, 1, 1, float(toast_state_.opacity())));
}

void HUD::show_buttons() {
    const GameState& state = services_.game_state();
    rest_->set_disabled(!rest_allowed(state));
    PilotButtonLook look = pilot_button_look(state);
    pilot_->set_disabled(look.disabled);
    pilot_->set_tooltip_text(look.tooltip);
    pilot_->set_pressed_no_signal(look.pressed);
    pilot_->set_theme_type_variation(look.style);
}

void HUD::flash_toast(const std::string& text) {
    if (!wired()) return;
    toast_state_.show(text);
    toast_text_->set_text(text);
    show_toast();
}

OrderTicket* HUD::ticket(const std::string& guest_id) const {
    return rail_ ? dynamic_cast<OrderTicket*>(rail_->find_child(guest_id)) : nullptr;
}

// Tickets go at once rather than at the frame's end, so a ticket made again for the
// same guest in the same frame is still named after the guest.
void HUD::add_order_ticket(const std::string& guest_id, const GuestOrder& order) {
    if (!wired()) return;
    remove_order_ticket(guest_id);
    rail_->add_child(
        std::make_unique<OrderTicket>(ticket_guest(services_.character_manager(), guest_id), order,
                                      translator(services_.locale())));
}

void HUD::update_ticket_patience(const std::string& guest_id, double fraction) {
    if (OrderTicket* found = ticket(guest_id)) found->set_patience(fraction);
}

void HUD::set_ticket_ready(const std::string& guest_id) {
    if (OrderTicket* found = ticket(guest_id)) found->set_ready();
}

void HUD::remove_order_ticket(const std::string& guest_id) {
    if (OrderTicket* found = ticket(guest_id)) rail_->remove_child(found);
}

void HUD::clear_order_tickets() {
    if (!rail_) return;
    rail_->remove_all_children();
}

}  // namespace game
