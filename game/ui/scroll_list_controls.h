#pragma once
// Which controls sit inside a scrolling list, and letting them pass the pointer on
// so a drag that begins on a row still scrolls the list.

namespace engine {
class Control;
class Node;
}  // namespace engine

namespace game {

// A scroll container among the control's ancestors, at any depth.
bool inside_scroll_list(const engine::Control& control);
// Sliders and other ranges and text fields need the pointer for themselves.
bool keeps_own_pointer(const engine::Control& control);
// Switches a stopping control inside a list to pass; true when the node is a
// control inside a list that does not keep its own pointer.
bool pass_pointer_in_list(engine::Node& node);

}  // namespace game
