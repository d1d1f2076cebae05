#pragma once
// Children fill the rect less four margins: the theme's "margin_left",
// "margin_top", "margin_right" and "margin_bottom", unless set here.

#include "engine/ui/container.h"

namespace engine {

class MarginContainer : public Container {
  public:
    explicit MarginContainer(std::string name = "MarginContainer");
    const char* theme_type_name() const override { return "MarginContainer"; }

    // Negative: the theme's value.
    void set_margin(Side side, float value);
    float margin(Side side) const;
    void set_margin_all(float value);

    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;

  private:
    float margins_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
