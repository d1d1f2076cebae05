/*
 * Builds a dimmed pop-up holding one titled note, once, in the constructor; showing a note only
 * swaps the two texts and opens it. The close button and the layer's own dismissal both end in
 * hide(), so the same widgets serve the next note.
 */
#include "game/ui/journal/journal_note_popup.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace game {

namespace {

constexpr float BOARD_MIN_WIDTH = 440;
constexpr float BODY_MIN_WIDTH = 408;

}  // namespace

JournalNotePopup::JournalNotePopup() : ModalLayer("NotePopup") {
    set_dim_color({0, 0, 0, 0.4f});
    set_close_on_backdrop(true);
    auto* center = make_child<engine::CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // This container fills the whole layer, so it must ignore the mouse or it would catch the taps
    // meant for the backdrop.
    center->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* board = center->make_child<engine::PanelContainer>("Board");
    board->set_theme_type_variation("CafePlate");
    board->set_custom_minimum_size({BOARD_MIN_WIDTH, 0});
    auto* column = board->make_child<engine::VBoxContainer>("Column");
    column->set_separation(10);
    auto* head_plate = column->make_child<engine::PanelContainer>("HeadPlate");
    head_plate->set_theme_type_variation("BoardHead");
    auto* head = head_plate->make_child<engine::HBoxContainer>("Head");
    title_ = head->make_child<engine::Label>("Title");
    title_->set_auto_translate(false);
    title_->set_theme_type_variation("BoardTitle");
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_button_ = head->make_child<engine::Button>("Close", "✕");
    close_button_->set_auto_translate(false);
    close_button_->set_theme_type_variation("IconButton");
    close_button_->pressed.connect(this, [this] { hide(); });
    body_ = column->make_child<engine::Label>("Body");
    body_->set_auto_translate(false);
    body_->set_theme_type_variation("CafeSub");
    body_->set_autowrap(true);
    // A wrapping label needs a width to wrap against; without this floor it could shrink to a
    // narrow column.
    body_->set_custom_minimum_size({BODY_MIN_WIDTH, 0});
    dismissed.connect(this, [this] { hide(); });
    hide();
}

// A second call replaces the note on show, as nothing is queued.
void JournalNotePopup::show_note(const std::string& title, const std::string& text) {
    title_->set_text(title);
    body_->set_text(text);
    popup();
}

}  // namespace game
