#pragma once
// Easing curves for tweens and keyframe tracks: the usual named curves and
// CSS-style cubic-bezier() timing functions.

namespace engine {

enum class EaseType {
    LINEAR,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    BACK_IN,
    BACK_OUT,
    BACK_IN_OUT,
    ELASTIC_IN,
    ELASTIC_OUT,
    BOUNCE_IN,
    BOUNCE_OUT,
};

// Progress t in [0, 1] to eased progress (back and elastic leave [0, 1] on the way).
double ease(EaseType type, double t);

// A timing curve through (0,0), (x1,y1), (x2,y2), (1,1), solved for x like CSS
// does. x1 and x2 are clamped to [0, 1] so that the curve stays a function of x.
class CubicBezier {
  public:
    CubicBezier(double x1, double y1, double x2, double y2);
    double operator()(double x) const;

    static CubicBezier css_ease() { return {0.25, 0.1, 0.25, 1.0}; }
    static CubicBezier css_ease_in() { return {0.42, 0.0, 1.0, 1.0}; }
    static CubicBezier css_ease_out() { return {0.0, 0.0, 0.58, 1.0}; }
    static CubicBezier css_ease_in_out() { return {0.42, 0.0, 0.58, 1.0}; }

  private:
    double sample_x(double t) const { return ((ax_ * t + bx_) * t + cx_) * t; }
    double sample_y(double t) const { return ((ay_ * t + by_) * t + cy_) * t; }
    double slope_x(double t) const { return (3.0 * ax_ * t + 2.0 * bx_) * t + cx_; }
    double solve_t(double x) const;

    double ax_, bx_, cx_, ay_, by_, cy_;
};

// Either a named curve or a cubic-bezier one; what a tween step takes.
class Ease {
  public:
    Ease(EaseType type = EaseType::LINEAR) : type_(type), bezier_(0, 0, 1, 1) {}
    Ease(CubicBezier curve) : type_(EaseType::LINEAR), bezier_(curve), is_bezier_(true) {}

    double operator()(double t) const { return is_bezier_ ? bezier_(t) : ease(type_, t); }

  private:
    EaseType type_;
    CubicBezier bezier_;
    bool is_bezier_ = false;
};

}  // namespace engine
