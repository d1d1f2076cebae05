#pragma once
// A box in the theme's "panel" style whose children fill its content rect
// (the box less its padding): tiles, cards, chips and plates.

#include "engine/ui/container.h"

namespace engine {

class PanelContainer : public Container {
  public:
    explicit PanelContainer(std::string name = "PanelContainer");
    const char* theme_type_name() const override { return "PanelContainer"; }

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;

  protected:
    void layout_children() override;
};

}  // namespace engine
