#pragma once
// A horizontal slider: press or drag on the track to set the value, or the
// arrow keys by one step while focused.

#include "engine/ui/range.h"

namespace engine {

class Slider : public Range {
  public:
    explicit Slider(std::string name = "Slider");
    const char* theme_type_name() const override { return "Slider"; }

    bool is_dragging() const { return dragging_; }

    Vec2 get_minimum_size() const override;
    bool gui_input(const InputEvent& event) override;
    void press_cancelled() override { dragging_ = false; }
    void draw_control(Canvas& canvas) override;

    // The drag ended (the settings panel stores the value then).
    Signal<> drag_ended;

  private:
    float grabber_radius() const;
    void set_from_x(float x);

    bool dragging_ = false;
};

}  // namespace engine
