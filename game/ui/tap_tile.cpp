/*
 * Pairs a left press with its release to make one call of the subclass's `tap`; `held_` carries
 * the press between the two events and also picks the pressed look.
 */
#include "game/ui/tap_tile.h"

#include "engine/ui/gui.h"
#include "game/ui/touch_scroll.h"

namespace game {

TapTile::TapTile(std::string name, const TouchScroll& taps)
    : PanelContainer(std::move(name)), taps_(taps) {
    set_cursor_shape(engine::CursorShape::POINTING_HAND);
}

bool TapTile::gui_input(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        held_ = true;
        queue_redraw();
        // The click every button makes.
        if (gui()) gui()->button_down.emit(this);
        return true;
    }
    // A release with no press held here is left unhandled.
    if (!event.is_button_release(engine::MOUSE_LEFT) || !held_) return false;
    held_ = false;
    queue_redraw();
    // A held release counts as handled even when it is no tap.
    if (has_point(event.position) && taps_.is_tap(event)) tap();
    return true;
}

void TapTile::hover_changed(bool) {
    queue_redraw();
}

void TapTile::draw_control(engine::Canvas& canvas) {
    const char* state = held_ ? "pressed" : is_hovered() ? "hover" : "normal";
    draw_style(canvas, theme_type().style(state), {{}, size()});
}

}  // namespace game
