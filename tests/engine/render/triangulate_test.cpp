/*
 * Triangulates outlines with and without holes and checks the result by geometry, not by an exact
 * list of triangles, so a different but valid split still passes. The shared check compares the
 * summed triangle area with the outline's area less its holes, and tests where each triangle's
 * centroid lies. Shapes are also passed with their points reversed, since either winding must
 * work.
 */
#include "engine/render/triangulate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Even-odd test: it counts the edges crossed by a ray from p towards larger x, and an odd count
// means inside. An empty polygon gives false because the loop never runs.
bool inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Comparing one end with > on each side counts a corner shared by two edges consistently,
        // and skips level edges, so the division by b.y - a.y never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

float tri_area(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((b - a).cross(c - a)) * 0.5f;
}

// Every triangle lies in the filled region and together they cover its area.
void expect_covers(const Triangulation& t, const std::vector<Vec2>& outer,
                   const std::vector<std::vector<Vec2>>& holes) {
    // Checked first because the loop below reads indices in threes and would run past the end on a
    // partial triangle.
    ASSERT_EQ(t.indices.size() % 3, 0u);
    // Absolute areas make the sum independent of the winding of the outline and the holes. Holes
    // must lie inside the outline and apart from each other for this subtraction to hold.
    float expected = std::fabs(signed_area(outer));
    for (const auto& h : holes) expected -= std::fabs(signed_area(h));
    float sum = 0.0f;
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        Vec2 a = t.points[t.indices[i]], b = t.points[t.indices[i + 1]],
             c = t.points[t.indices[i + 2]];
        float area = tri_area(a, b, c);
        sum += area;
        // A sliver's centroid can sit on an edge, where rounding decides the inside test, so it
        // adds to the area but skips the position checks.
        if (area < 1e-4f) continue;
        Vec2 centroid = (a + b + c) / 3.0f;
        EXPECT_TRUE(inside(outer, centroid)) << "triangle " << i / 3 << " leaves the outline";
        for (const auto& h : holes)
            EXPECT_FALSE(inside(h, centroid)) << "triangle " << i / 3 << " covers a hole";
    }
    // The tolerance grows with the shape: an area of 400 allows a difference of 0.041. Overlapping
    // triangles push the sum too high, gaps too low.
    EXPECT_NEAR(sum, expected, expected * 1e-4f + 1e-3f);
}

TEST(TriangulateTest, ConcaveShapesInBothWindings) {
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}},                          // arrow head
        {{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}},  // U shape
        {{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {0, 8}},                      // L shape
        {{5, 0}, {6, 4}, {10, 5}, {6, 6}, {5, 10}, {4, 6}, {0, 5}, {4, 4}},    // star
        {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}},  // straight-through points
    };
    for (const auto& shape : shapes) {
        expect_covers(triangulate_with_holes(shape, {}), shape, {});
        auto reversed = shape;
        std::reverse(reversed.begin(), reversed.end());
        expect_covers(triangulate_with_holes(reversed, {}), reversed, {});
    }
}

TEST(TriangulateTest, SpiralWithManyReflexCorners) {
    // A zigzag between y 0 and y 10 forms the lower boundary, closed by a straight edge at y 20.
    // Its ten points at y 10 poke into the shape and are the reflex corners. The area is 800 - 200
    // = 600.
    std::vector<Vec2> comb;
    for (int i = 0; i < 10; ++i) {
        comb.push_back({i * 4.0f, 0});
        comb.push_back({i * 4.0f + 2, 10});
    }
    comb.push_back({40, 0});
    comb.push_back({40, 20});
    comb.push_back({0, 20});
    std::reverse(comb.begin(), comb.end());
    expect_covers(triangulate_with_holes(comb, {}), comb, {});
}

TEST(TriangulateTest, Holes) {
    const std::vector<Vec2> square = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const std::vector<Vec2> centre = {{8, 8}, {12, 8}, {12, 12}, {8, 12}};
    const std::vector<Vec2> left = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    const std::vector<Vec2> right = {{14, 3}, {17, 10}, {14, 17}};
    const std::vector<Vec2> level = {
        {2, 14}, {6, 14}, {6, 18}, {2, 18}};  // level with nothing on its right
    expect_covers(triangulate_with_holes(square, {centre}), square, {centre});
    // The holes take 16 and 21 from the square's 400, so the triangles must add up to 363.
    expect_covers(triangulate_with_holes(square, {left, right}), square, {left, right});
    expect_covers(triangulate_with_holes(square, {left, centre, right, level}), square,
                  {left, centre, right, level});
    auto reversed = centre;
    std::reverse(reversed.begin(), reversed.end());
    expect_covers(triangulate_with_holes(square, {reversed}), square, {reversed});
}

TEST(TriangulateTest, HoleInConcaveOutline) {
    const std::vector<Vec2> u = {{0, 0},  {6, 0},  {6, 14},  {14, 14},
                                 {14, 0}, {20, 0}, {20, 20}, {0, 20}};
    // This hole runs along the base of the U, below both arms, while the post stands in the left
    // arm.
    const std::vector<Vec2> hole = {{2, 16}, {18, 16}, {18, 18}, {2, 18}};
    const std::vector<Vec2> post = {{2, 3}, {4, 3}, {4, 12}, {2, 12}};
    expect_covers(triangulate_with_holes(u, {hole, post}), u, {hole, post});
}

TEST(TriangulateTest, DegenerateInput) {
    EXPECT_TRUE(triangulate({}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
    // Points on one line enclose no area, so no triangle is expected.
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {0, 0}, {0, 0}, {0, 0}}).empty());
    // Dropping the doubled {4, 0} and the closing {0, 0} leaves four corners, hence two triangles
    // and six indices.
    auto repeated = triangulate({{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    EXPECT_EQ(repeated.size(), 6u);
}

}  // namespace
}  // namespace engine
