#pragma once
// A box in the theme's "panel" style whose children fill its content rect
// (the box less its padding): tiles, cards, chips and plates.

#include "engine/render/kept_drawing.h"
#include "engine/ui/container.h"

namespace engine {

class PanelContainer : public Container {
  public:
    explicit PanelContainer(std::string name = "PanelContainer");
    const char* theme_type_name() const override { return "PanelContainer"; }

    // Its flat box drawn from a kept picture, for a box drawn every frame (over a moving
    // world) on the software renderer, which pays for every shape's pixels each frame.
    void set_kept(bool on) { kept_ = on; }
    bool kept() const { return kept_; }

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;

  protected:
    void layout_children() override;

  private:
    bool kept_ = false;
    KeptDrawing drawing_;
};

}  // namespace engine
