/*
 * Builds a guest's card once, in the constructor, as a portrait beside a column with the name and
 * a room label. The room label starts without text and is filled through show_room(), which can be
 * called again whenever the guest moves.
 */
#include "game/ui/arrival_card.h"

#include "engine/core/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/ui/portrait_frame.h"

namespace game {

ArrivalCard::ArrivalCard(const std::string& guest_id, const std::string& name,
                         const std::string& portrait, std::function<void()> pressed)
    : PanelContainer(guest_id), pressed_(std::move(pressed)) {
    set_theme_type_variation("Ticket");
    set_h_size_flags(engine::SIZE_SHRINK_END);
    set_cursor_shape(engine::CursorShape::POINTING_HAND);
    auto* row = make_child<engine::HBoxContainer>("Row");
    row->set_separation(6);
    // The row, the column and the labels ignore the mouse so that a press on them counts for the
    // card itself, which holds the callback.
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    add_portrait_frame(*row, portrait, PORTRAIT_SIZE);
    auto* names = row->make_child<engine::VBoxContainer>("Names");
    names->set_separation(0);
    names->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    names->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* shown_name = names->make_child<engine::Label>("Name", name);
    shown_name->set_theme_type_variation("TicketName");
    shown_name->set_auto_translate(false);
    shown_name->set_mouse_filter(engine::MouseFilter::IGNORE);
    room_ = names->make_child<engine::Label>("Room");
    room_->set_theme_type_variation("TicketStatus");
    room_->set_auto_translate(false);
    room_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ArrivalCard::show_room(const std::string& room_line, const std::string& tooltip) {
    room_->set_text(room_line);
    set_tooltip_text(tooltip);
}

bool ArrivalCard::gui_input(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT) && pressed_) pressed_();
    // True goes back for every mouse button event, releases and other buttons included, though
    // only a left press runs the callback, and only if one was given.
    return event.type == engine::InputType::MOUSE_BUTTON;
}

}  // namespace game
