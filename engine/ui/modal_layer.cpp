/*
 * Keeps the Gui's list of modal layers in step with this layer's visibility and its place in the
 * tree. Input that reaches the layer itself is swallowed or reported as `dismissed`; hiding the
 * layer is left to whoever listens.
 */
#include "engine/ui/modal_layer.h"

#include <SDL_keycode.h>

#include "engine/render/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

ModalLayer::ModalLayer(std::string name) : Control(std::move(name)) {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    visibility_changed.connect(this, [this] { sync_registration(); });
}

void ModalLayer::enter_tree() {
    Control::enter_tree();
    sync_registration();
}

// Leaves the list before the base class takes the layer out of the tree, while the Gui can still
// be reached.
void ModalLayer::exit_tree() {
    if (gui()) gui()->remove_modal(this);
    Control::exit_tree();
}

void ModalLayer::sync_registration() {
    if (!gui()) return;
    if (is_visible() && is_inside_tree())
        gui()->push_modal(this);
    else
        gui()->remove_modal(this);
}

void ModalLayer::popup() {
    // Index -1 makes it the last child, which is drawn over its siblings.
    if (Node* p = get_parent()) p->move_child(this, -1);
    show();
    sync_registration();
}

void ModalLayer::set_dim_color(Color c) {
    dim_ = c;
    has_dim_ = true;
    queue_redraw();
}

Color ModalLayer::dim_color() const {
    return has_dim_ ? dim_ : theme_type().color("dim", Color(0.16f, 0.1f, 0.08f, 0.45f));
}

bool ModalLayer::gui_input(const InputEvent& e) {
    // A held Escape repeats its press; only the first one dismisses.
    if (e.type == InputType::KEY && e.pressed && !e.repeat && e.keycode == SDLK_ESCAPE) {
        dismissed.emit();
        return true;
    }
    if (e.type == InputType::MOUSE_BUTTON && e.pressed && close_on_backdrop_) {
        dismissed.emit();
        return true;
    }
    return e.type == InputType::MOUSE_BUTTON || e.type == InputType::WHEEL;
}

void ModalLayer::draw_control(Canvas& canvas) {
    Color c = dim_color();
    if (c.a > 0) canvas.draw_rect({{}, size()}, c);
}

}  // namespace engine
