/*
 * Adds up how far the pointer travels during a press and notes the frame in which a list button
 * fires; `is_tap` weighs both when a row asks about a release. `start` opens the existing lists to
 * dragging and hooks the button signal, and needs the tree.
 */
#include "game/ui/touch_scroll.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/ui/scroll_list_controls.h"

#include <vector>

namespace game {

TouchScroll::TouchScroll(Services& services) : GlobalService(services, "TouchScroll") {
    // Taps in lists on a paused screen (the settings panel) count as well.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_process_input(true);
}

void TouchScroll::start() {
    if (!tree()) return;
    watch_controls();
    gui_hook_.watch(*tree(), [this](engine::Gui& gui) {
        gui.button_activated.connect(this, [this](engine::Control* c) { button_activated(c); });
    });
}

void TouchScroll::watch_controls() {
    // The walk reaches the nodes already in the tree; the connection below takes those added
    // later.
    std::vector<engine::Node*> stack{tree()->root()};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        pass_pointer_in_list(*n);
        for (const auto& child : n->children()) stack.push_back(child.get());
    }
    tree()->node_added.connect(this, [](engine::Node* n) { pass_pointer_in_list(*n); });
}

void TouchScroll::button_activated(engine::Control* control) {
    if (dynamic_cast<engine::Button*>(control) && inside_scroll_list(*control))
        button_press_frame_ = current_frame();
}

void TouchScroll::input(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        travel_ = 0.0f;
        press_seen_ = true;
    } else if (press_seen_ && event.type == engine::InputType::MOUSE_MOTION &&
               (event.button_mask & engine::mouse_button_bit(engine::MOUSE_LEFT))) {
        travel_ += event.relative.length();
    }
}

// Travel is path length, not distance: 10 right and 10 back make 20, over the limit of 16, so that
// release is no tap. A list button firing in the same frame also rules it out, so one click does
// not count twice.
bool TouchScroll::is_tap(const engine::InputEvent& event) const {
    if (!event.is_button_release(engine::MOUSE_LEFT)) return false;
    if (!(travel_ <= TAP_MAX_TRAVEL)) return false;
    return button_press_frame_ != current_frame();
}

int64_t TouchScroll::current_frame() const {
    return tree() ? static_cast<int64_t>(tree()->frame_count()) : 0;
}

}  // namespace game
