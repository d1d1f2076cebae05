/*
 * Builds the dialog's controls once and reports the user's choice through signals. The OK button
 * and Return both end in confirm(), while dismissing the layer ends in cancel(), so hiding and
 * signalling are each decided in one place. ConfirmationDialog adds a second button to the same
 * row and, when destructive, changes the opening focus and the handling of Return.
 */
#include "engine/ui/accept_dialog.h"

#include <SDL_keycode.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace engine {

AcceptDialog::AcceptDialog(std::string name) : ModalLayer(std::move(name)) {
    auto* center = make_child<CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    // The centring container spans the whole layer, so it must not take mouse input itself.
    center->set_mouse_filter(MouseFilter::IGNORE);
    plate_ = center->make_child<PanelContainer>("Plate");
    plate_->set_theme_type_variation("CafePlate");
    column_ = plate_->make_child<VBoxContainer>("Column");
    title_ = column_->make_child<Label>("Title");
    title_->set_theme_type_variation("BoardTitle");
    title_->hide();
    text_ = column_->make_child<Label>("Text");
    text_->set_theme_type_variation("CafeSub");
    text_->set_autowrap(true);
    // Keeps the wrapped text from being squeezed into a narrow column.
    text_->set_custom_minimum_size({MIN_TEXT_WIDTH, 0});
    buttons_ = column_->make_child<HBoxContainer>("Buttons");
    buttons_->set_alignment(BoxAlignment::CENTER);
    ok_ = buttons_->make_child<Button>("OK", "OK");
    ok_->set_theme_type_variation("PrimaryButton");
    ok_->pressed.connect(this, [this] { confirm(); });
    dismissed.connect(this, [this] { cancel(); });
    // Stays hidden until popup_centered().
    hide();
}

void AcceptDialog::set_title(std::string title) {
    // Tested before the string is moved from on the next line. An empty title hides its label.
    title_->set_visible(!title.empty());
    title_->set_text(std::move(title));
}

void AcceptDialog::set_text(std::string text) {
    text_->set_text(std::move(text));
}

const std::string& AcceptDialog::text() const {
    return text_->text();
}

const std::string& AcceptDialog::title() const {
    return title_->text();
}

const std::string& AcceptDialog::ok_text() const {
    return ok_->text();
}

void AcceptDialog::set_ok_text(std::string text) {
    ok_->set_text(std::move(text));
}

void AcceptDialog::popup_centered() {
    // Comes first, so that OK is already showing when it takes the focus.
    popup();
    ok_->grab_focus();
}

void AcceptDialog::confirm() {
    // Hiding before the signal lets a handler open the dialog again without it being closed right
    // after.
    if (hide_on_ok_) hide();
    confirmed.emit();
}

// Hides whatever hide_on_ok_ says; that flag concerns confirm() only.
void AcceptDialog::cancel() {
    hide();
    canceled.emit();
}

bool AcceptDialog::gui_input(const InputEvent& e) {
    // Key repeats are left out, so a Return still held down from before the dialog opened doesn't
    // confirm it.
    if (e.type == InputType::KEY && e.pressed && !e.repeat &&
        (e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER)) {
        confirm();
        return true;
    }
    return ModalLayer::gui_input(e);
}

std::string AcceptDialog::automation_text() const {
    return text_->shown_text();
}

ConfirmationDialog::ConfirmationDialog(std::string name) : AcceptDialog(std::move(name)) {
    cancel_ = button_row()->make_child<Button>("Cancel", "Cancel");
    cancel_->set_theme_type_variation("IconButton");
    // make_child ran after the base constructor had added OK, so Cancel is moved to the front of
    // the row.
    button_row()->move_child(cancel_, 0);
    // Shares the path of a dismissal, so listeners to `canceled` hear both alike.
    cancel_->pressed.connect(this, [this] { cancel(); });
}

void ConfirmationDialog::set_cancel_text(std::string text) {
    cancel_->set_text(std::move(text));
}

const std::string& ConfirmationDialog::cancel_text() const {
    return cancel_->text();
}

void ConfirmationDialog::popup_centered() {
    AcceptDialog::popup_centered();
    // Must follow the base call, which puts the focus on OK.
    if (destructive_) cancel_->grab_focus();
}

// A destructive dialog swallows Return here, repeats included, by returning true without
// confirming. Other input, and Return in an ordinary dialog, goes on to the base class.
bool ConfirmationDialog::gui_input(const InputEvent& e) {
    // The focused OK has taken its own Return before this; what arrives here came
    // with the focus elsewhere.
    if (destructive_ && e.type == InputType::KEY && e.pressed &&
        (e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER))
        return true;
    return AcceptDialog::gui_input(e);
}

}  // namespace engine
