/*
 * Checks the meter's bands, its reset rules and the geometry it draws from, without painting
 * anything. Bands are kept in meter values from 0 to 100, and layout_for and band_span turn them
 * into pixels for a given control size. The two ways to set it up differ in what they clear, so a
 * caller that switches between them has to know which one leaves the ghost standing.
 */
#include "game/ui/brew_meter.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(BrewMeter, TheGoldCoreIsTheThreeStarStretch) {
    struct Case {
        double perfect;
        double core;
    };
    // The core is the half-width in which the accuracy still reaches the perfect mark. The band 60
    // to 84 has a half-width of 12, so 0.85 gives 0.15 * 12 = 1.8 and 0.5 gives 6.
    for (const Case& c : {Case{0.85, 1.8}, Case{0.5, 6.0}}) {
        BrewMeter meter;
        meter.set_perfect_accuracy([&c] { return c.perfect; });
        meter.configure(60, 84);
        const std::vector<MeterBand> bands = meter.shown_bands();
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].state, "pending");
        EXPECT_NEAR(bands[0].core, c.core, 1e-9);
    }
}

TEST(BrewMeter, BeforeAnySetUpItDrawsTheDefaultBandAndAFreeSetUpKeepsItsOwn) {
    BrewMeter meter;
    ASSERT_EQ(meter.shown_bands().size(), 1u);
    EXPECT_EQ(meter.shown_bands()[0].lo, 62.0);
    EXPECT_EQ(meter.shown_bands()[0].hi, 82.0);
    meter.configure(70, 74);
    meter.set_ghost(30);
    meter.set_fill(0.5);
    meter.configure_prep({}, "tempo", "slow", "fast");
    EXPECT_TRUE(meter.shown_bands().empty());
    EXPECT_EQ(meter.style(), "tempo");
    EXPECT_EQ(meter.captions()[1], "fast");
    EXPECT_EQ(meter.ghost(), 30.0);  // the caller's to clear
    // The plain set-up brings back the temperature style and captions and turns ghost and fill
    // off, for which any negative value stands.
    meter.configure(62, 82);
    EXPECT_EQ(meter.style(), "temperature");
    EXPECT_EQ(meter.captions()[0], "cold");
    EXPECT_LT(meter.ghost(), 0.0);
    EXPECT_LT(meter.fill(), 0.0);
    // Unknown style and state names fall back to a known look instead of failing.
    EXPECT_EQ(BrewMeter::style_stops("sparkly"), BrewMeter::style_stops("temperature"));
    EXPECT_EQ(BrewMeter::state_color("late"), BrewMeter::state_color("pending"));
}

TEST(BrewMeter, BandsAreCutToTheBarAndTheirCoreCentredOnWhatShows) {
    // At 700 pixels one meter value is 7 pixels wide, so 60 to 84 spans 420 to 588, and a core of
    // 1.8 reaches 12.6 to either side of the middle at 504.
    const auto layout = BrewMeter::layout_for({700, 78});
    ASSERT_TRUE(layout);
    EXPECT_FLOAT_EQ(layout->unit, 10.0f);
    EXPECT_FLOAT_EQ(layout->bar.size.y, 34.0f);
    struct Case {
        MeterBand band;
        bool shows;
        float left, right, core_left, core_right;
    };
    const Case cases[] = {
        {{60, 84, "pending", 1.8}, true, 420, 588, 491.4f, 516.6f},
        {{-20, 20, "good", 2}, true, 0, 140, 56, 84},      // core on the cut span, not at 0
        {{90, 130, "miss", 1}, true, 630, 700, 658, 672},  // min half-width 0.5 u
        {{40, 40, "pending", 0}, false, 0, 0, 0, 0},
        {{50, 30, "pending", 0}, false, 0, 0, 0, 0},
        {{110, 120, "pending", 0}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band.lo);
        const auto span = BrewMeter::band_span(c.band, *layout);
        ASSERT_EQ(span.has_value(), c.shows);
        if (!span) continue;
        EXPECT_FLOAT_EQ(span->left, c.left);
        EXPECT_FLOAT_EQ(span->right, c.right);
        EXPECT_TRUE(span->has_core);
        EXPECT_NEAR(span->core_left, c.core_left, 1e-3);
        EXPECT_NEAR(span->core_right, c.core_right, 1e-3);
    }
}

TEST(BrewMeter, ATinyMeterDrawsNothingButKeepsItsState) {
    EXPECT_FALSE(BrewMeter::layout_for({7, 40}));
    EXPECT_FALSE(BrewMeter::layout_for({300, 7.5f}));
    BrewMeter meter;
    meter.set_size({6, 6});
    meter.set_value(120);
    meter.set_stopped(true);
    // The value is kept as given, even past 100.
    EXPECT_EQ(meter.value(), 120.0);
    EXPECT_EQ(meter.automation_property("stopped"), "true");
}

}  // namespace
}  // namespace game::test
