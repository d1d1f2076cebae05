/*
 * Maps linear progress to eased progress, by one formula per EaseType or along a cubic Bezier
 * curve. ease() clamps its input and gets the elastic and bounce IN curves by mirroring the OUT
 * helpers. CubicBezier reduces its control points to polynomial coefficients once; each call then
 * solves x(t) for t and evaluates y there.
 */
#include "engine/core/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double PI_D = 3.14159265358979323846;
constexpr double BACK_C1 = 1.70158;
constexpr double BACK_C2 = BACK_C1 * 1.525;
constexpr double BACK_C3 = BACK_C1 + 1.0;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1: at t = 1/2.75 the first
// gives 1 and the second 0.25 + 0.75.
double bounce_out(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double elastic_out(double t) {
    // The formula ends near 1.0005 at t = 1, so both ends are pinned to land exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * PI_D / 3.0)) + 1.0;
}

}  // namespace

double ease(EaseType type, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1.0 - t;
    switch (type) {
        case EaseType::LINEAR:
            return t;
        case EaseType::QUAD_IN:
            return t * t;
        case EaseType::QUAD_OUT:
            return 1.0 - u * u;
        case EaseType::QUAD_IN_OUT:
            return t < 0.5 ? 2 * t * t : 1.0 - 2 * u * u;
        case EaseType::CUBIC_IN:
            return t * t * t;
        case EaseType::CUBIC_OUT:
            return 1.0 - u * u * u;
        case EaseType::CUBIC_IN_OUT:
            return t < 0.5 ? 4 * t * t * t : 1.0 - 4 * u * u * u;
        case EaseType::SINE_IN:
            return 1.0 - std::cos(t * PI_D / 2);
        case EaseType::SINE_OUT:
            return std::sin(t * PI_D / 2);
        case EaseType::SINE_IN_OUT:
            return -(std::cos(PI_D * t) - 1.0) / 2;
        case EaseType::BACK_IN:
            // The factors differ by 1, so the curve ends at 1, but the squared term wins early: t
            // = 0.5 gives about -0.088.
            return BACK_C3 * t * t * t - BACK_C1 * t * t;
        case EaseType::BACK_OUT:
            return 1.0 - (BACK_C3 * u * u * u - BACK_C1 * u * u);
        case EaseType::BACK_IN_OUT: {
            if (t < 0.5) {
                double s = 2 * t;
                return s * s * ((BACK_C2 + 1) * s - BACK_C2) / 2;
            }
            double s = 2 * t - 2;
            return (s * s * ((BACK_C2 + 1) * s + BACK_C2) + 2) / 2;
        }
        case EaseType::ELASTIC_IN:
            return 1.0 - elastic_out(u);
        case EaseType::ELASTIC_OUT:
            return elastic_out(t);
        case EaseType::BOUNCE_IN:
            return 1.0 - bounce_out(u);
        case EaseType::BOUNCE_OUT:
            return bounce_out(t);
    }
    // Reached only by a value outside the enum, which eases linearly.
    return t;
}

CubicBezier::CubicBezier(double x1, double y1, double x2, double y2) {
    x1 = std::clamp(x1, 0.0, 1.0);
    x2 = std::clamp(x2, 0.0, 1.0);
    // Coefficients for the samplers' nested form. With x1 = x2 = 0.25, c = 0.75, b = -0.75 and a =
    // 1, which sum to 1 as the end point needs.
    cx_ = 3.0 * x1;
    bx_ = 3.0 * (x2 - x1) - cx_;
    ax_ = 1.0 - cx_ - bx_;
    cy_ = 3.0 * y1;
    by_ = 3.0 * (y2 - y1) - cy_;
    ay_ = 1.0 - cy_ - by_;
}

double CubicBezier::solve_t(double x) const {
    constexpr double EPS = 1e-9;
    double t = x;
    for (int i = 0; i < 8; ++i) {
        double err = sample_x(t) - x;
        if (std::fabs(err) < EPS) return t;
        double d = slope_x(t);
        // Dividing by a slope this small would throw t far outside the curve.
        if (std::fabs(d) < 1e-7) break;
        t -= err / d;
    }
    // Newton stalls on flat stretches; x(t) is monotonic, so bisection always ends.
    double lo = 0.0, hi = 1.0;
    // Starts over from x, since Newton's last t may lie outside [0, 1].
    t = x;
    for (int i = 0; i < 64 && lo < hi; ++i) {
        double v = sample_x(t);
        if (std::fabs(v - x) < EPS) return t;
        (x > v ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return t;
}

double CubicBezier::operator()(double x) const {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return sample_y(solve_t(x));
}

}  // namespace engine
