#pragma once
// A node that draws on a canvas layer: visibility and modulate inherited by its
// children, a z-index, a light mask, a redraw flag and an optional draw hook.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

class Canvas;
class CanvasLayer;

class CanvasItem : public Node {
  public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    explicit CanvasItem(std::string name = "CanvasItem");

    void set_visible(bool visible);
    bool is_visible() const { return visible_; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and under no hidden canvas item or canvas layer.
    bool is_visible_in_tree() const;

    void set_modulate(const Color& c);
    const Color& modulate() const { return modulate_; }
    // Own modulate times every canvas item's above it, up to the canvas layer.
    Color global_modulate() const;

    // Relative to the nearest canvas item above; clamped to [Z_MIN, Z_MAX].
    void set_z_index(int z);
    int z_index() const { return z_index_; }
    int global_z_index() const;

    void set_light_mask(uint32_t mask) { light_mask_ = mask; }
    uint32_t light_mask() const { return light_mask_; }

    // Asks the renderer to call draw() again; the renderer clears the flag.
    void queue_redraw() { redraw_ = true; }
    bool needs_redraw() const { return redraw_; }
    void clear_redraw() { redraw_ = false; }

    // Placement in the parent's space; Node2D and controls define it.
    virtual Transform2D get_transform() const { return {}; }
    // Placement on its canvas layer (the layer's own transform not included).
    // Cached until a transform on the way up changes.
    const Transform2D& get_global_transform() const;
    // The placement of the nearest canvas item above on its layer; identity under a layer.
    Transform2D parent_global_transform() const;
    // The canvas layer this item draws on; null for the world layer.
    CanvasLayer* canvas_layer() const;

    // Drawn in the item's global space. Nothing by default.
    virtual void draw(Canvas& canvas) { (void)canvas; }

    Signal<> visibility_changed;

  protected:
    // Subclasses call this when their own transform changes.
    void transform_changed();
    void invalidate_global_transform() override;

  private:
    Color modulate_;
    uint32_t light_mask_ = 1;
    int z_index_ = 0;
    bool visible_ = true;
    bool redraw_ = true;
    mutable bool global_dirty_ = true;
    mutable Transform2D global_;
};

}  // namespace engine
