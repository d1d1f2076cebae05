/*
 * Turns a left press followed by a left release inside the box into one action, while a script's
 * "tap" calls the same action directly.
 */
#include "game/ui/journal/journal_tap.h"

#include "engine/ui/gui.h"
#include "game/ui/touch_scroll.h"

namespace game {

JournalTap::JournalTap(std::string name, const TouchScroll& taps, std::function<void()> action)
    : Control(std::move(name)), taps_(taps), action_(std::move(action)) {
    set_clip_contents(true);
    set_cursor_shape(engine::CursorShape::POINTING_HAND);
}

bool JournalTap::gui_input(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        held_ = true;
        return true;
    }
    if (!event.is_button_release(engine::MOUSE_LEFT) || !held_) return false;
    // Cleared whatever the release turns out to be, so a drag or a release outside can't leave the
    // box armed.
    held_ = false;
    if (has_point(event.position) && taps_.is_tap(event) && action_) action_();
    return true;
}

bool JournalTap::automation_call(std::string_view action, std::string_view) {
    // A script can't press what a player couldn't see: a hidden or zero-sized box answers false.
    if (action != "tap" || !is_visible_in_tree() || size().x <= 0 || size().y <= 0) return false;
    if (action_) action_();
    return true;
}

}  // namespace game
