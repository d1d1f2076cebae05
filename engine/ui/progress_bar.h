#pragma once
// A filled bar showing a value between its minimum and maximum, with an
// optional percentage text.

#include "engine/ui/range.h"

namespace engine {

class ProgressBar : public Range {
  public:
    explicit ProgressBar(std::string name = "ProgressBar");
    const char* theme_type_name() const override { return "ProgressBar"; }

    void set_show_percentage(bool on);
    bool show_percentage() const { return show_percentage_; }

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;

  private:
    bool show_percentage_ = false;
};

}  // namespace engine
