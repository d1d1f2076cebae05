#pragma once
// Children left to right at their minimum sizes, wrapping onto a new line
// when the next one would cross the right edge; lines are `v_separation`
// apart and as tall as their tallest child, and may each be centred.

#include "engine/ui/container.h"

namespace engine {

class FlowContainer : public Container {
  public:
    explicit FlowContainer(std::string name = "FlowContainer");
    const char* theme_type_name() const override { return "FlowContainer"; }

    // Negative: the theme's "h_separation" / "v_separation".
    void set_h_separation(float s);
    void set_v_separation(float s);
    float h_separation() const;
    float v_separation() const;
    void set_centered(bool on);
    bool centered() const { return centered_; }

    // How tall the lines run at `width`, before any layout has happened there.
    float height_at(float width) const { return arrange(width, nullptr); }

    // As wide as the widest child; as tall as the lines at the present width.
    Vec2 get_minimum_size() const override;

  protected:
    void layout_children() override;

  private:
    // The rects at `width`; returns the height used.
    float arrange(float width, std::vector<Rect2>* out) const;

    float h_sep_ = -1.0f;
    float v_sep_ = -1.0f;
    float laid_width_ = 0.0f;
    bool centered_ = false;
};

}  // namespace engine
