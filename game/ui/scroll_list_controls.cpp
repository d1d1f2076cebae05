/*
 * Decides by type and ancestry whether a control should let the pointer through to the list around
 * it, and changes its filter if so.
 */
#include "game/ui/scroll_list_controls.h"

#include "engine/ui/line_edit.h"
#include "engine/ui/range.h"
#include "engine/ui/scroll_container.h"

namespace game {

bool inside_scroll_list(const engine::Control& control) {
    // The walk starts at the parent, so a scroll container does not count as inside itself.
    for (const engine::Node* n = control.get_parent(); n; n = n->get_parent())
        if (dynamic_cast<const engine::ScrollContainer*>(n)) return true;
    return false;
}

bool keeps_own_pointer(const engine::Control& control) {
    return dynamic_cast<const engine::Range*>(&control) ||
           dynamic_cast<const engine::LineEdit*>(&control);
}

bool pass_pointer_in_list(engine::Node& node) {
    auto* control = dynamic_cast<engine::Control*>(&node);
    if (!control || keeps_own_pointer(*control) || !inside_scroll_list(*control)) return false;
    // A control set to IGNORE keeps that filter, and the result is still true.
    if (control->mouse_filter() == engine::MouseFilter::STOP)
        control->set_mouse_filter(engine::MouseFilter::PASS);
    return true;
}

}  // namespace game
