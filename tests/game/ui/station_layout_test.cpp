#include "game/ui/station_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace game {
namespace {

using engine::Rect2;
using engine::Vec2;

constexpr Vec2 BACKDROP{749, 396};   // stage.png
constexpr Vec2 APPLIANCE{200, 140};  // every station's picture

struct StageCase {
    const char* name;
    Vec2 panel;
    Vec2 backdrop;
    Rect2 stage;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.name;
}

class StageRect : public testing::TestWithParam<StageCase> {};

TEST_P(StageRect, IsTheBackdropAtAWholeFractionCentredInThePanel) {
    const StageCase& c = GetParam();
    EXPECT_EQ(layout_station(c.panel, {c.backdrop, {}, {}}).stage, c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageRect,
    testing::Values(
        StageCase{"no_backdrop_is_the_panel", {500, 300}, {}, {0, 0, 500, 300}},
        StageCase{"full_size_in_its_own_frame", {749, 396}, BACKDROP, {0, 0, 749, 396}},
        // 749 / 1.06 = 706.6 and 396 / 1.06 = 373.6: still drawn whole, over the edges.
        StageCase{"six_percent_larger_overlaps", {707, 374}, BACKDROP, {-21, -11, 749, 396}},
        StageCase{"beyond_six_percent_is_halved", {706, 374}, BACKDROP, {166, 88, 374.5f, 198}},
        StageCase{"too_tall_is_halved_too", {749, 373}, BACKDROP, {187, 88, 374.5f, 198}},
        StageCase{"eight_times_larger_overflows_at_an_eighth",
                  {80, 40},
                  BACKDROP,
                  {-7, -5, 93.625f, 49.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnitCase {
    const char* name;
    Vec2 panel;
    Vec2 appliance;
    float art_scale;
    float box_unit;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxUnit : public testing::TestWithParam<UnitCase> {};

TEST_P(BoxUnit, FollowsThePictureAtAWholeFractionOrElseTheStage) {
    const UnitCase& c = GetParam();
    const StationLayout l = layout_station(c.panel, {{}, c.appliance, {}});
    EXPECT_FLOAT_EQ(l.art_scale, c.art_scale);
    EXPECT_FLOAT_EQ(l.box_unit, c.box_unit);
    EXPECT_FLOAT_EQ(l.box_rect().size.x, 30 * c.box_unit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxUnit,
    testing::Values(
        UnitCase{"picture_at_full_size", {760, 400}, APPLIANCE, 1, 20.0f / 3},
        UnitCase{"picture_wider_than_the_panel", {199, 400}, APPLIANCE, 0.5f, 10.0f / 3},
        UnitCase{"picture_taller_than_the_panel", {760, 139}, APPLIANCE, 0.5f, 10.0f / 3},
        UnitCase{"picture_beyond_eight_times", {10, 10}, APPLIANCE, 0.125f, 2.5f / 3},
        // The stage unit is min(600 / 60, 228 / 22.8) = 10.
        UnitCase{"no_picture_follows_the_stage", {600, 228}, {}, 1, 8.8f},
        UnitCase{"no_picture_in_a_wide_panel", {1200, 228}, {}, 1, 8.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// On the board's tall screen the backdrop is halved; an appliance that would fit whole
// is halved with it, so that it keeps its size in the kitchen.
TEST(StationLayout, TheApplianceIsNeverDrawnLargerThanItsKitchen) {
    const StationLayout tall = layout_station({652, 220}, {BACKDROP, APPLIANCE, {}});
    EXPECT_FLOAT_EQ(tall.stage.size.x, 374.5f);
    EXPECT_FLOAT_EQ(tall.art_scale, 0.5f);
    EXPECT_FLOAT_EQ(tall.box_unit, 10.0f / 3);
    const StationLayout wide = layout_station({749, 396}, {BACKDROP, APPLIANCE, {}});
    EXPECT_FLOAT_EQ(wide.art_scale, 1.0f);
}

TEST(StationLayout, TheBoxStandsCentredOnTheCounterWhereTheArtExpectsIt) {
    // The art stands every appliance on y 348 of the backdrop.
    const StationLayout l = layout_station({760, 400}, {BACKDROP, APPLIANCE, {}});
    EXPECT_EQ(l.stage, (Rect2{6, 2, 749, 396}));
    EXPECT_EQ(l.box_origin, (Vec2{281, 210}));  // 280.5 and 210.48, rounded
    EXPECT_FLOAT_EQ(l.box_rect().end().y - l.stage.position.y, 348);
    EXPECT_EQ(l.at({15, 6.4f}), (Vec2{381, 210 + 6.4f * 20 / 3}));
}

TEST(StationLayout, TheBoxNeverStandsAboveTheStage) {
    // 21 box units (140) are taller than 88% of the stage in both.
    EXPECT_EQ(layout_station({760, 150}, {{}, APPLIANCE, {}}).box_origin.y, 0);
    // A low backdrop drawn whole: 88% of its 150 is 132.
    const StationLayout framed = layout_station({760, 160}, {{749, 150}, APPLIANCE, {}});
    EXPECT_EQ(framed.stage, (Rect2{6, 5, 749, 150}));
    EXPECT_EQ(framed.box_origin.y, framed.stage.position.y);
}

TEST(StationLayout, AnAnchorStandsTheBoxBottomCentreOnItInTheFittedDesignFrame) {
    const Vec2 anchor{414, 348};
    EXPECT_EQ(layout_station({749, 396}, {{}, APPLIANCE, anchor}).box_origin, (Vec2{314, 208}));
    // Twice the design frame: the anchor moves with the fit, the picture keeps its size.
    EXPECT_EQ(layout_station({1498, 792}, {{}, APPLIANCE, anchor}).box_origin, (Vec2{728, 556}));
    // A backdrop over the panel's edges takes the frame with it.
    EXPECT_EQ(layout_station({707, 374}, {BACKDROP, APPLIANCE, anchor}).box_origin,
              (Vec2{293, 197}));
    // A wide stage centres the frame across and stands it on the stage's bottom.
    const DesignFit fit = fit_design_frame({10, 20, 1498, 396});
    EXPECT_FLOAT_EQ(fit.fit, 1);
    EXPECT_EQ(fit.offset, (Vec2{384.5f, 20}));
}

TEST(StationLayout, AnswersForAPanelWithNoRoomAtAll) {
    const StationLayout l = layout_station({0, 0}, {BACKDROP, APPLIANCE, {}});
    EXPECT_FLOAT_EQ(l.art_scale, 0.125f);
    EXPECT_EQ(layout_station({0, 0}, {}).box_unit, 0);
}

}  // namespace
}  // namespace game
