/*
 * Works out what a drawable node inherits from its ancestors: visibility, colour, depth and
 * transform. The first three are found by walking up the tree on each call, while the global
 * transform is cached and recomputed only when stale. Colour, depth and transform stop at the
 * nearest canvas layer; visibility looks past it.
 */
#include "engine/core/canvas_item.h"

#include <algorithm>

#include "engine/core/canvas_layer.h"

namespace engine {

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {
    kind_ |= KIND_CANVAS_ITEM;
}

void CanvasItem::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    redraw_ = true;
    // Emitted last, so listeners already see the new state. It reports this item's own flag, not a
    // change inherited from an ancestor.
    visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->get_parent()) {
        if (n->is_canvas_item() && !static_cast<const CanvasItem*>(n)->visible_) return false;
        if (n->is_canvas_layer() && !static_cast<const CanvasLayer*>(n)->is_visible()) return false;
    }
    return true;
}

void CanvasItem::set_modulate(const Color& c) {
    if (modulate_ == c) return;
    modulate_ = c;
    redraw_ = true;
}

// Multiplies the item's colour with that of each canvas item above it; other nodes in between are
// skipped.
Color CanvasItem::global_modulate() const {
    Color c = modulate_;
    for (const Node* n = get_parent(); n && !n->is_canvas_layer(); n = n->get_parent())
        if (n->is_canvas_item()) c = c * static_cast<const CanvasItem*>(n)->modulate_;
    return c;
}

void CanvasItem::set_z_index(int z) {
    z_index_ = std::clamp(z, Z_MIN, Z_MAX);
}

int CanvasItem::global_z_index() const {
    int z = z_index_;
    for (const Node* n = get_parent(); n && !n->is_canvas_layer(); n = n->get_parent())
        if (n->is_canvas_item()) z += static_cast<const CanvasItem*>(n)->z_index_;
    // Clamped once, after summing: 3 under 5 under -2 gives 6.
    return std::clamp(z, Z_MIN, Z_MAX);
}

CanvasLayer* CanvasItem::canvas_layer() const {
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (n->is_canvas_layer()) return static_cast<CanvasLayer*>(n);
    return nullptr;
}

// Plain nodes do not break the chain: the nearest canvas item above them still counts. Below a
// layer, or with no such ancestor, the result is the identity.
Transform2D CanvasItem::parent_global_transform() const {
    const Node* up = get_parent();
    while (up && !up->is_canvas_item() && !up->is_canvas_layer()) up = up->get_parent();
    if (up && up->is_canvas_item())
        return static_cast<const CanvasItem*>(up)->get_global_transform();
    return {};
}

const Transform2D& CanvasItem::get_global_transform() const {
    if (!global_dirty_) return global_;
    // The parent's getter refreshes its own cache first, so every canvas item this depends on is
    // clean before this one is marked clean.
    global_ = parent_global_transform() * get_transform();
    global_dirty_ = false;
    return global_;
}

void CanvasItem::transform_changed() {
    redraw_ = true;
    invalidate_global_transform();
}

void CanvasItem::invalidate_global_transform() {
    // A clean item only sits under clean items, so a stale one has stale children.
    if (global_dirty_) return;
    global_dirty_ = true;
    // The base class carries the call on to the children. Skipping this would leave them with
    // clean flags over outdated transforms.
    Node::invalidate_global_transform();
}

}  // namespace engine
