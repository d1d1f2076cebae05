/*
 * Tags the node's kind as a canvas layer and emits visibility_changed only when the flag really
 * changes.
 */
#include "engine/core/canvas_layer.h"

namespace engine {

CanvasLayer::CanvasLayer(std::string name) : Node(std::move(name)) {
    kind_ |= KIND_CANVAS_LAYER;
}

void CanvasLayer::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    visibility_changed.emit();
}

}  // namespace engine
