#pragma once
// Badges over characters and objects (chat bubbles, emotes, hint badges): a node
// carries at most one of each kind, as a child found by the kind's name, and a new one
// replaces the present one.

#include <string_view>

namespace engine {
class Node;
}

namespace game {

// The node leaves at once: hidden, out of its groups and renamed, so a new badge can
// take its name in the same frame. Inside a tree it is freed at the end of the frame (a
// press it is handling may still be on its way); outside one it is freed now.
void retire_node(engine::Node& node);
// Retires the node's child of that name, when it has one.
void retire_badge(engine::Node& node, std::string_view name);

}  // namespace game
