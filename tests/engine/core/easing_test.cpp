/*
 * Checks the easing functions at three levels: single points from a table of cases, properties
 * that hold along a whole curve, and the Ease wrapper that hides which kind of curve it holds.
 * Named curves go through ease() with an EaseType, while CubicBezier objects are called directly
 * with x and solve for y. Both kinds clamp progress outside 0 to 1.
 */
#include "engine/core/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseCase {
    EaseType type;
    double t;
    double expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, Value) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(ease(c.type, c.t), c.expected, 1e-6) << static_cast<int>(c.type) << " @ " << c.t;
}

// The expected values come from the closed forms: QUAD_OUT at 0.5 is 1 - 0.5^2 = 0.75, and
// CUBIC_IN_OUT at 0.25 is 4 * 0.25^3 = 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(
        EaseCase{EaseType::LINEAR, 0.3, 0.3}, EaseCase{EaseType::QUAD_IN, 0.5, 0.25},
        EaseCase{EaseType::QUAD_OUT, 0.5, 0.75}, EaseCase{EaseType::CUBIC_IN, 0.5, 0.125},
        EaseCase{EaseType::CUBIC_OUT, 0.5, 0.875}, EaseCase{EaseType::CUBIC_IN_OUT, 0.25, 0.0625},
        EaseCase{EaseType::SINE_IN, 0.5, 1.0 - std::sqrt(0.5)},
        EaseCase{EaseType::SINE_OUT, 0.5, std::sqrt(0.5)},
        EaseCase{EaseType::SINE_IN_OUT, 0.5, 0.5},
        // Back overshoots: dips below 0 going in, past 1 coming out.
        EaseCase{EaseType::BACK_IN, 0.3, -0.0801995}, EaseCase{EaseType::BACK_OUT, 0.7, 1.0801995},
        EaseCase{EaseType::BOUNCE_OUT, 0.5, 0.765625},
        // Out of range progress is clamped.
        EaseCase{EaseType::QUAD_IN, -1.0, 0.0}, EaseCase{EaseType::BACK_OUT, 2.0, 1.0}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on BOUNCE_OUT being the last enumerator and on the values running from 0 without
    // gaps. A curve added after it would not be covered here.
    for (int i = 0; i <= static_cast<int>(EaseType::BOUNCE_OUT); ++i) {
        auto type = static_cast<EaseType>(i);
        EXPECT_NEAR(ease(type, 0.0), 0.0, 1e-9) << i;
        EXPECT_NEAR(ease(type, 1.0), 1.0, 1e-9) << i;
    }
}

TEST(Ease, BackOutPeaksAboutTenPercentOver) {
    double peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ease(EaseType::BACK_OUT, i / 1000.0));
    EXPECT_NEAR(peak, 1.1, 0.005);
}

TEST(CubicBezier, MatchesCssTimingCurves) {
    // Reference values of CSS `ease` (0.25, 0.1, 0.25, 1).
    CubicBezier css = CubicBezier::css_ease();
    EXPECT_NEAR(css(0.25), 0.4094, 1e-3);
    EXPECT_NEAR(css(0.5), 0.8024, 1e-3);
    EXPECT_NEAR(css(0.75), 0.9604, 1e-3);
    // Control points at the two corners make y equal x, so the solver's own error is all that is
    // measured.
    CubicBezier linear(0.0, 0.0, 1.0, 1.0);
    for (double x : {0.1, 0.37, 0.9}) EXPECT_NEAR(linear(x), x, 1e-7);
    EXPECT_EQ(css(-0.5), 0.0);
    EXPECT_EQ(css(1.5), 1.0);
    // Symmetric ease-in-out passes through the middle.
    EXPECT_NEAR(CubicBezier::css_ease_in_out()(0.5), 0.5, 1e-7);
}

TEST(CubicBezier, OvershootingControlPointsAndFlatStretchesStillSolve) {
    // y beyond [0, 1] overshoots like back easing; x stays a function.
    CubicBezier over(0.34, 1.56, 0.64, 1.0);
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, over(i / 100.0));
    EXPECT_GT(peak, 1.05);
    // Control x outside [0, 1] is clamped; a flat start where Newton stalls.
    CubicBezier flat(1.5, 0.0, 1.0, 1.0);
    double last = 0;
    for (int i = 1; i < 100; ++i) {
        double y = flat(i / 100.0);
        ASSERT_TRUE(std::isfinite(y));
        // Output must never fall as x grows; the 1e-9 slack allows for rounding in the solver.
        ASSERT_GE(y, last - 1e-9);
        last = y;
    }
}

TEST(Ease, WrapsNamedAndBezierCurvesForTweens) {
    // Both kinds convert implicitly to Ease and are then called the same way.
    Ease named = EaseType::QUAD_IN;
    Ease bez = CubicBezier(0.0, 0.0, 1.0, 1.0);
    EXPECT_NEAR(named(0.5), 0.25, 1e-12);
    EXPECT_NEAR(bez(0.5), 0.5, 1e-7);
}

}  // namespace
}  // namespace engine
