#include "engine/ui/range.h"

#include <cmath>
#include <cstdio>

namespace engine {

void Range::set_min(double v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    set_value(value_);
}

void Range::set_max(double v) {
    max_ = std::max(v, min_);
    set_value(value_);
}

void Range::set_step(double v) {
    step_ = std::max(0.0, v);
    set_value(value_);
}

double Range::snapped(double v) const {
    v = std::clamp(v, min_, max_);
    if (step_ > 0) v = std::clamp(min_ + std::round((v - min_) / step_) * step_, min_, max_);
    return v;
}

void Range::set_value(double v) {
    v = snapped(v);
    if (v == value_) return;
    value_ = v;
    queue_redraw();
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double v) {
    value_ = snapped(v);
    queue_redraw();
}

double Range::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

std::optional<std::string> Range::automation_property(std::string_view name) const {
    if (name != "value") return std::nullopt;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value_);
    return std::string(buf);
}

}  // namespace engine
