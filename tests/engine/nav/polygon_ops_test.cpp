#include <gtest/gtest.h>

#include <limits>

#include "engine/nav/polygon_ops.h"
#include "engine/render/triangulate.h"
#include "tests/engine/nav/nav_fixtures.h"

namespace engine {
namespace {

using test::box;
using test::Outline;
using test::total_area;

TEST(MergePolygons, ThreeOverlappingObstaclesMakeOneOutline) {
    // The first and the third do not touch; the second joins them.
    const Outline a = box({0, 0}, {10, 10}), b = box({15, 0}, {10, 10}), c = box({30, 5}, {10, 10});
    auto ab = merge_polygons(a, b);
    ASSERT_EQ(ab.size(), 1u);
    auto abc = merge_polygons(ab[0], c);
    ASSERT_EQ(abc.size(), 1u);
    // 20×20 each, less the 5×20 the first pair share and the 5×15 the second pair share.
    EXPECT_NEAR(total_area(abc), 3 * 400 - 100 - 75, 0.01f);
    EXPECT_EQ(merge_polygons(a, c).size(), 2u);
}

struct MergeCase {
    const char* name;
    Outline a, b;
    size_t rings;
    float area;  // of the union, holes taken off
};

class MergeCases : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeCases, UnionRingsAndArea) {
    const auto& c = GetParam();
    auto rings = merge_polygons(c.a, c.b);
    EXPECT_EQ(rings.size(), c.rings);
    EXPECT_NEAR(total_area(rings), c.area, 0.01f);
}

// A "C" of width 30 whose opening the second outline closes, so together they enclose a hole.
const Outline C_SHAPE = {{0, 0},   {30, 0},  {30, 10}, {10, 10},
                         {10, 20}, {30, 20}, {30, 30}, {0, 30}};
// A bow tie: its two halves cross in the middle.
const Outline BOW_TIE = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};

INSTANTIATE_TEST_SUITE_P(
    Polygons, MergeCases,
    testing::Values(
        MergeCase{"apart", box({0, 0}, {5, 5}), box({20, 0}, {5, 5}), 2, 200},
        MergeCase{"nested", box({0, 0}, {10, 10}), box({2, 1}, {3, 3}), 1, 400},
        // 1000 inside the outer ring, less the 15×10 hole.
        MergeCase{"closing_a_hole", C_SHAPE, test::rect(25, 5, 35, 25), 2, 850},
        MergeCase{
            "reversed_winding", {{10, 0}, {0, 0}, {0, 10}, {10, 10}}, box({10, 5}, {5, 5}), 1, 150},
        MergeCase{"self_crossing", BOW_TIE, {}, 2, 50},
        MergeCase{"too_few_points", {{0, 0}, {5, 5}}, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergePolygons, AHoleWindsAgainstItsOuterRing) {
    auto rings = merge_polygons(C_SHAPE, test::rect(25, 5, 35, 25));
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_LT(signed_area(rings[0]) * signed_area(rings[1]), 0);
}

TEST(OffsetPolygon, GrowsWithRoundCorners) {
    for (bool reversed : {false, true}) {
        Outline square = box({0, 0}, {5, 5});
        if (reversed) std::reverse(square.begin(), square.end());
        auto grown = offset_polygon(square, 6);
        ASSERT_EQ(grown.size(), 1u);
        // The square, four 10×6 sides and a disc of radius 6 at the corners, whose
        // chords cut up to a quarter pixel off the arcs.
        EXPECT_NEAR(total_area(grown), 100 + 4 * 60 + PI * 36, 2 * PI * 6 * 0.25f);
        for (Vec2 p : grown[0]) {
            float d = test::distance_to_outline(p, square);
            EXPECT_GT(d, 5.7f);
            EXPECT_LT(d, 6.01f);
        }
    }
}

TEST(OffsetPolygon, ShrinkingSplitsOrRemoves) {
    EXPECT_TRUE(offset_polygon(box({0, 0}, {5, 5}), -6).empty());
    // A dumbbell: two 20×20 rooms joined by a 4 px neck, which shrinking by 3 cuts.
    const Outline dumbbell = {{0, 0},   {20, 0},  {20, 8},  {40, 8},  {40, 0},  {60, 0},
                              {60, 20}, {40, 20}, {40, 12}, {20, 12}, {20, 20}, {0, 20}};
    EXPECT_EQ(offset_polygon(dumbbell, -3).size(), 2u);
    EXPECT_TRUE(offset_polygon({{0, 0}, {1, 1}}, 4).empty());
    EXPECT_TRUE(
        offset_polygon(box({0, 0}, {5, 5}), std::numeric_limits<float>::quiet_NaN()).empty());
}

TEST(PointInPolygon, InsideOnTheEdgeAndOutside) {
    // An "L": the notch at its top right is outside.
    const Outline l_shape = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 20}};
    EXPECT_TRUE(is_point_in_polygon({5, 5}, l_shape));
    EXPECT_TRUE(is_point_in_polygon({15, 15}, l_shape));
    EXPECT_FALSE(is_point_in_polygon({15, 5}, l_shape));
    EXPECT_TRUE(is_point_in_polygon({10, 5}, l_shape));  // on an edge
    EXPECT_TRUE(is_point_in_polygon({0, 0}, l_shape));   // on a corner
    EXPECT_FALSE(is_point_in_polygon({-0.01f, 5}, l_shape));
    EXPECT_FALSE(is_point_in_polygon({0, 0}, {{0, 0}, {4, 4}}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(is_point_in_polygon({nan, 5}, l_shape));
}

}  // namespace
}  // namespace engine
