/*
 * Feeds batches of indexed quads to triangle_runs with a 64 by 48 target and compares the runs it
 * returns. A run is a stretch of consecutive indices, flagged by whether its triangles reach past
 * the target, and triangles wholly beyond an edge belong to no run.
 */
#include "engine/render/triangle_runs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// It stands outside the unnamed namespace, beside TriangleRun, so that GoogleTest finds it by
// argument-dependent lookup and prints readable runs on a mismatch.
void PrintTo(const TriangleRun& r, std::ostream* os) {
    *os << "{" << r.first_index << ", " << r.index_count << (r.across ? ", across}" : "}");
}

namespace {

constexpr Vec2 TARGET{64, 48};

struct Batch {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;

    // Appends four corners and two triangles split along the first-to-third diagonal. Each quad
    // takes six indices, so the third one starts at index 12; returning the batch lets calls
    // chain.
    Batch& quad(float x0, float y0, float x1, float y1) {
        const int first = static_cast<int>(verts.size());
        for (SDL_FPoint p : {SDL_FPoint{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            verts.push_back(SDL_Vertex{p, {255, 255, 255, 255}, {0, 0}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return *this;
    }
};

TEST(TriangleRunsTest, GroupsTrianglesInOrderByWhetherTheyReachPastTheTarget) {
    struct Case {
        std::string name;
        Batch batch;
        std::vector<TriangleRun> want;
    };
    // Each expected run reads first index, index count, across. With a quad at x -20 to -2 in the
    // middle, indices 6 to 11 appear in no run, so the next run starts at 12.
    const std::vector<Case> cases = {
        {"all inside, touching the edges",
         Batch().quad(0, 0, 64, 48).quad(10, 10, 20, 20),
         {{0, 12, false}}},
        {"one quad over the right edge between two inside",
         Batch().quad(2, 2, 10, 10).quad(60, 5, 70, 15).quad(20, 20, 30, 30),
         {{0, 6, false}, {6, 6, true}, {12, 6, false}}},
        {"neighbours across the edge share one run",
         Batch().quad(-5, 0, 5, 10).quad(40, 44, 50, 52).quad(1, 1, 2, 2),
         {{0, 12, true}, {12, 6, false}}},
        {"wholly beyond an edge is left out, splitting nothing",
         Batch().quad(1, 1, 5, 5).quad(-20, 5, -2, 15).quad(6, 6, 9, 9),
         {{0, 6, false}, {12, 6, false}}},
        {"larger than the target reaches across", Batch().quad(-10, -10, 100, 100), {{0, 6, true}}},
        {"outside on two sides but not beyond either",
         Batch().quad(-10, -10, 5, 5).quad(70, 2, 80, 3),
         {{0, 6, true}}},
        {"nothing", Batch(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(triangle_runs(c.batch.verts, c.batch.indices, TARGET), c.want);
    }
}

// A quad whose diagonal triangle stays inside splits at the triangle, not the quad.
TEST(TriangleRunsTest, SplitsBetweenTheTwoTrianglesOfAQuad) {
    Batch b;
    const int first = 0;
    for (SDL_FPoint p : {SDL_FPoint{10, 10}, {70, 10}, {30, 30}, {10, 30}})
        b.verts.push_back(SDL_Vertex{p, {255, 255, 255, 255}, {0, 0}});
    // The first triangle has a corner at x 70, past the width of 64; the second stays within x 10
    // to 30. The flag therefore changes at index 3, in the middle of the quad.
    b.indices = {first, first + 1, first + 2, first, first + 2, first + 3};
    const std::vector<TriangleRun> want = {{0, 3, true}, {3, 3, false}};
    EXPECT_EQ(triangle_runs(b.verts, b.indices, TARGET), want);
}

}  // namespace
}  // namespace engine
