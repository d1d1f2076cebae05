#pragma once
// A value between a minimum and a maximum, snapped to a step: what sliders
// and progress bars show.

#include "engine/ui/control.h"

namespace engine {

class Range : public Control {
  public:
    explicit Range(std::string name = "Range") : Control(std::move(name)) {}

    void set_min(double v);
    void set_max(double v);
    void set_step(double v);
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    // Clamped and snapped; announced through `value_changed` when it changes.
    void set_value(double v);
    void set_value_no_signal(double v);
    double value() const { return value_; }
    // Where the value lies from 0 (minimum) to 1 (maximum).
    double ratio() const;
    void set_ratio(double r) { set_value(min_ + r * (max_ - min_)); }

    std::optional<std::string> automation_property(std::string_view name) const override;

    Signal<double> value_changed;

  private:
    double snapped(double v) const;

    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double value_ = 0;
};

}  // namespace engine
