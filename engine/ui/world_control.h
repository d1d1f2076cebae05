#pragma once
// Controls that float over a moving world node (a guest's chat bubble, an
// object's badge): a container placed each frame so that a chosen point of
// it sits on the node's anchor point, upright and unscaled whatever the
// node's scale and flip, on whole pixels. It hit-tests where it is drawn.

#include <memory>

#include "engine/ui/container.h"

namespace engine {

class Node2D;

class WorldControl : public Container {
  public:
    explicit WorldControl(std::string name = "WorldControl");
    const char* theme_type_name() const override { return "WorldControl"; }

    // The node followed; without one, the nearest Node2D above.
    void set_target(Node2D* target);
    Node2D* target() const;
    // In the target's own space, so a flipped node flips where the badge sits.
    void set_anchor_point(Vec2 p);
    Vec2 anchor_point() const { return anchor_point_; }
    // The point of this control, as a fraction of its size, put on the anchor:
    // (0.5, 1) is the middle of the bottom edge.
    void set_attach(Vec2 fraction);
    Vec2 attach() const { return attach_; }

    // Keeps the control inside the canvas, `margin` from its edges, sliding it off its
    // anchor where the anchor is too near an edge; a negative margin (the default) lets
    // it run off.
    void set_canvas_margin(float margin);
    // How far that keeping slid the control from its anchor, in its own units.
    Vec2 slide() const;

    // Where the control's top-left corner lands in the target's parent space
    // (the world, for a node on the world layer).
    Vec2 placed_position() const;

    Transform2D get_transform() const override;
    void process(double dt) override;
    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;

  private:
    // Placement on the layer: where the anchor point lands, rounded.
    Transform2D placement() const;
    // The corner on the anchor, before any sliding.
    Vec2 anchored_corner() const;
    Vec2 kept_on_canvas(Vec2 corner) const;
    const CanvasItem* placed_under() const;

    Node2D* target_ = nullptr;
    std::weak_ptr<void> target_life_;
    Vec2 anchor_point_;
    Vec2 attach_{0.5f, 1.0f};
    float canvas_margin_ = -1.0f;
    Transform2D last_placement_;
};

}  // namespace engine
