/*
 * Checks contact, sweep and hull building for convex shapes given as points plus a rounding
 * radius. The parameterized cases measure each shape against one sharp-cornered square, where the
 * gap is the distance left after the radius is taken off and the normal points from the square
 * towards the other shape. The sweeps then move circles and expect the fraction of the motion
 * travelled before contact.
 */
#include <gtest/gtest.h>

#include "engine/physics/rounded_hull.h"

namespace engine {
namespace {

const RoundedHull SQUARE{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0};

RoundedHull circle(Vec2 at, float r) {
    return {{at}, r};
}

struct ContactCase {
    const char* name;
    RoundedHull a;
    float gap;
    Vec2 normal;
};

class HullContacts : public testing::TestWithParam<ContactCase> {};

TEST_P(HullContacts, GapAndTheWayOut) {
    const auto& c = GetParam();
    auto contact = hull_contact(c.a, SQUARE);
    ASSERT_TRUE(contact);
    EXPECT_NEAR(contact->gap, c.gap, 1e-4f);
    EXPECT_NEAR(contact->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(contact->normal.y, c.normal.y, 1e-4f);
}

// Off the corner, centre (13, 14) is (3, 4) away from (10, 10): distance 5 less radius 1 gives 4,
// along (0.6, 0.8). A negative gap is depth: a centre 2 inside the side with radius 1 gives -3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HullContacts,
    testing::Values(ContactCase{"circle_above", circle({5, -8}, 3), 5, {0, -1}},
                    ContactCase{"circle_off_a_corner", circle({13, 14}, 1), 4, {0.6f, 0.8f}},
                    ContactCase{"circle_sunk_in_the_side", circle({11, 5}, 3), -2, {1, 0}},
                    // Its centre inside: out through the nearer side.
                    ContactCase{"circle_centre_inside", circle({8, 5}, 1), -3, {1, 0}},
                    ContactCase{"capsule_beside", {{{14, 2}, {14, 8}}, 2}, 2, {1, 0}},
                    ContactCase{"segment_on_one_line_apart", {{{13, 10}, {20, 10}}, 0}, 3, {1, 0}},
                    ContactCase{
                        "box_overlapping", {{{8, 2}, {16, 2}, {16, 6}, {8, 6}}, 0}, -2, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepHull, StopsAtTheMarginAndNotWhenLeaving) {
    // Falling onto the square's top from 20 above: contact after 15 of the 20.
    auto hit = sweep_hull(circle({5, -20}, 5), {0, 20}, SQUARE, 0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->fraction, 0.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, -1, 1e-4f);
    auto kept = sweep_hull(circle({5, -20}, 5), {0, 20}, SQUARE, 1);
    ASSERT_TRUE(kept);
    // The margin of 1 shortens the 15 of free travel to 14, and 14 / 20 is 0.7.
    EXPECT_NEAR(kept->fraction, 0.7f, 1e-3f);
    // Glancing past the corner, and moving away while touching.
    EXPECT_FALSE(sweep_hull(circle({-6, -20}, 5), {0, 40}, SQUARE, 0));
    EXPECT_FALSE(sweep_hull(circle({5, -5}, 5), {0, -10}, SQUARE, 0.1f));
    // Fast enough to pass right through in one step: still stopped on the near side.
    auto fast =
        sweep_hull(circle({-50, 5}, 1), {200, 0}, {{{4, 0}, {6, 0}, {6, 10}, {4, 10}}, 0}, 0);
    ASSERT_TRUE(fast);
    EXPECT_NEAR(-50 + 200 * fast->fraction, 3, 1e-2f);
}

TEST(ConvexHull, DropsInnerAndRepeatedPoints) {
    auto hull = convex_hull({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}, {4, 4}, {2, 2}});
    EXPECT_EQ(hull.size(), 4u);
    // Points on one line keep just their two ends, and coincident points collapse to one.
    EXPECT_EQ(convex_hull({{0, 0}, {1, 1}, {2, 2}}).size(), 2u);
    EXPECT_EQ(convex_hull({{3, 3}, {3, 3}}).size(), 1u);
}

}  // namespace
}  // namespace engine
