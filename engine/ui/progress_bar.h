#pragma once
// A filled bar showing a value between its minimum and maximum, with an
// optional percentage text.

#include <optional>

#include "engine/ui/range.h"

namespace engine {

class ProgressBar : public Range {
  public:
    explicit ProgressBar(std::string name = "ProgressBar");
    const char* theme_type_name() const override { return "ProgressBar"; }

    void set_show_percentage(bool on);
    bool show_percentage() const { return show_percentage_; }
    // The fill in this colour instead of the style's: a flat fill is painted in it, a
    // pictured one tinted from the style's own colour towards it, so the picture keeps
    // its light and shade.
    void set_fill_color(Color c);
    void clear_fill_color();
    std::optional<Color> fill_color() const { return fill_color_; }

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;

  private:
    void draw_fill(Canvas& canvas, const StyleBox& fill, Rect2 r) const;

    bool show_percentage_ = false;
    std::optional<Color> fill_color_;
};

}  // namespace engine
