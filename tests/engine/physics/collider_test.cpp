/*
 * Checks the collider nodes by themselves, with no scene tree: the bounds each shape kind reports
 * around its own origin, and the setters' promise that a refused value returns false and leaves
 * the stored one as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace engine {
namespace {

TEST(CollisionShape2D, BoundsOfEachShapeAroundTheNode) {
    CollisionShape2D shape;
    ASSERT_TRUE(shape.set_size({18, 10}));
    EXPECT_EQ(shape.local_bounds(), (Rect2{-9, -5, 18, 10}));
    shape.set_shape(ShapeKind::CIRCLE);
    ASSERT_TRUE(shape.set_radius(6));
    EXPECT_EQ(shape.local_bounds(), (Rect2{-6, -6, 12, 12}));
    shape.set_shape(ShapeKind::CAPSULE);
    // The radius of 6 set for the circle still holds, so the capsule is 12 wide; its height of 30
    // includes the caps and runs from -15 to 15.
    ASSERT_TRUE(shape.set_height(30));
    EXPECT_EQ(shape.local_bounds(), (Rect2{-6, -15, 12, 30}));
    // Shorter than its two caps: the capsule is a circle.
    ASSERT_TRUE(shape.set_height(4));
    EXPECT_EQ(shape.local_bounds(), (Rect2{-6, -6, 12, 12}));
}

TEST(CollisionShape2D, RefusedValuesKeepTheOldOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CollisionShape2D shape;
    EXPECT_FALSE(shape.set_shape_name("hexagon"));
    EXPECT_EQ(shape.shape(), ShapeKind::RECTANGLE);
    EXPECT_TRUE(shape.set_shape_name("capsule"));
    EXPECT_EQ(shape.shape_name(), "capsule");
    for (float bad : {-1.0f, nan, std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(shape.set_radius(bad)) << bad;
        EXPECT_FALSE(shape.set_height(bad)) << bad;
        EXPECT_FALSE(shape.set_size({4, bad})) << bad;
    }
    // No size setter above succeeded, so these are the defaults; even the valid 4 in set_size was
    // dropped along with its bad partner.
    EXPECT_EQ(shape.radius(), 10);
    EXPECT_EQ(shape.height(), 20);
    EXPECT_EQ(shape.size(), (Vec2{20, 20}));
}

TEST(CollisionPolygon2D, AnOutlineNeedsThreePoints) {
    CollisionPolygon2D poly;
    ASSERT_TRUE(poly.set_polygon({{0, 0}, {4, 0}, {4, 4}}));
    EXPECT_FALSE(poly.set_polygon({{0, 0}, {1, 1}}));
    EXPECT_EQ(poly.polygon().size(), 3u);
    // No points at all is accepted, unlike two, and clears the outline.
    EXPECT_TRUE(poly.set_polygon({}));
    EXPECT_TRUE(poly.polygon().empty());
}

}  // namespace
}  // namespace engine
