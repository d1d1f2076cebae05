/*
 * Fills a TypeRegistry with the basic node types, tying each property name to a setter and a
 * getter. Bases are named by string and looked up only when a type is queried, so Node2D offers
 * visible or z_index without listing them, and a base need not be registered before its derived
 * types. The process mode goes through two free functions that translate between the enum and its
 * text.
 */
#include "engine/scene/scene_types.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/scene/nodes/marker_2d.h"

namespace engine {
namespace {

// The setter and the getter both read this table, so a mode added here can be written and read
// back at once.
constexpr std::pair<ProcessMode, std::string_view> PROCESS_MODES[] = {
    {ProcessMode::INHERIT, "inherit"},
    {ProcessMode::PAUSABLE, "pausable"},
    {ProcessMode::ALWAYS, "always"},
    {ProcessMode::DISABLED, "disabled"}};

// The match is exact, case included. TypeBuilder::prop turns a false result into
// SetResult::BAD_VALUE, so "Always" is refused and the node keeps its mode.
bool set_process_mode_name(Node& node, const std::string& name) {
    for (const auto& [mode, text] : PROCESS_MODES) {
        if (name == text) {
            node.set_process_mode(mode);
            return true;
        }
    }
    return false;
}

std::string process_mode_name(const Node& node) {
    for (const auto& [mode, text] : PROCESS_MODES)
        if (node.process_mode() == mode) return std::string(text);
    return "inherit";
}

void register_core(TypeRegistry& types) {
    types.add<Node>("Node").prop("process_mode", set_process_mode_name, process_mode_name);
    types.add<CanvasItem>("CanvasItem", "Node")
        .prop("visible", &CanvasItem::set_visible, &CanvasItem::is_visible)
        .prop("modulate", &CanvasItem::set_modulate, &CanvasItem::modulate)
        .prop("z_index", &CanvasItem::set_z_index, &CanvasItem::z_index)
        .prop("light_mask", &CanvasItem::set_light_mask, &CanvasItem::light_mask);
    types.add<Node2D>("Node2D", "CanvasItem")
        .prop("position", &Node2D::set_position, &Node2D::position)
        .prop("rotation", &Node2D::set_rotation, &Node2D::rotation)
        .prop("scale", &Node2D::set_scale, &Node2D::scale)
        .prop("y_sort_enabled", &Node2D::set_y_sort_enabled, &Node2D::is_y_sort_enabled);
    // Derives from Node, not CanvasItem, so its visible, rotation and scale are entries of its own
    // and nothing like z_index is inherited.
    types.add<CanvasLayer>("CanvasLayer", "Node")
        .prop("layer", &CanvasLayer::set_layer, &CanvasLayer::layer)
        .prop("visible", &CanvasLayer::set_visible, &CanvasLayer::is_visible)
        .prop("offset", &CanvasLayer::set_offset, &CanvasLayer::offset)
        .prop("rotation", &CanvasLayer::set_rotation, &CanvasLayer::rotation)
        .prop("scale", &CanvasLayer::set_scale, &CanvasLayer::scale);
}

void register_data_nodes(TypeRegistry& types) {
    types.add<Marker2D>("Marker2D", "Node2D")
        .prop("facing", &Marker2D::set_facing, &Marker2D::facing);
}

}  // namespace

void register_scene_types(TypeRegistry& types) {
    register_core(types);
    register_data_nodes(types);
}

}  // namespace engine
