/*
 * Removes a badge so that its name and groups are free at once, even when deletion itself has to
 * wait for the tree.
 */
#include "game/ui/world_badge.h"

#include "engine/core/canvas_item.h"
#include "engine/core/node.h"

#include <string>
#include <vector>

namespace game {

void retire_node(engine::Node& node) {
    if (!node.is_inside_tree()) {
        if (engine::Node* parent = node.get_parent()) parent->remove_child(&node);
        return;
    }
    // A second call must not add the suffix to the name again.
    if (node.is_queued_for_deletion()) return;
    if (node.is_canvas_item()) static_cast<engine::CanvasItem&>(node).hide();
    // The names are copied so that the loop does not walk a list the removals may change.
    const std::vector<std::string> groups = node.groups();
    for (const std::string& group : groups) node.remove_from_group(group);
    node.set_name(node.name() + "Retired");
    node.queue_free();
}

void retire_badge(engine::Node& node, std::string_view name) {
    if (engine::Node* badge = node.find_child(name)) retire_node(*badge);
}

}  // namespace game
