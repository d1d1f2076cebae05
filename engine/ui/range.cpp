#include "engine/ui/range.h"

#include <algorithm>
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

namespace {

// Decimal places of `v` up to nine; a step such as 0.05 has no exact double.
int decimals_of(double v) {
    double scale = 1;
    for (int places = 0; places < 9; ++places, scale *= 10) {
        double scaled = v * scale;
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * scale) return places;
    }
    return 9;
}

}  // namespace

double Range::snapped(double v) const {
    v = std::clamp(v, min_, max_);
    if (step_ <= 0) return v;
    v = min_ + std::round((v - min_) / step_) * step_;
    // Seven steps of 0.05 sum to 0.35000000000000003: held at the step's own decimals,
    // the value is the 0.35 a player set (and a settings file stores).
    const double scale = std::pow(10.0, std::max(decimals_of(step_), decimals_of(min_)));
    return std::clamp(std::round(v * scale) / scale, min_, max_);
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
