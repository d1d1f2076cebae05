/*
 * Inserts rectangles into an AtlasPacker and checks the page and position it returns for overlap,
 * padding and size limits.
 */
#include "engine/render/atlas_packer.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

struct Placed {
    AtlasPacker::Placement at;
    int w, h;
};

// Rectangles that merely touch don't overlap, and those on different pages never do.
bool overlap(const Placed& a, const Placed& b) {
    return a.at.page == b.at.page && a.at.x < b.at.x + b.w && b.at.x < a.at.x + a.w &&
           a.at.y < b.at.y + b.h && b.at.y < a.at.y + a.h;
}

TEST(AtlasPackerTest, ManyRectanglesNeverOverlapAndStayOnTheirPage) {
    AtlasPacker packer(256, 1);
    std::vector<Placed> placed;
    // A fixed seed makes each run place the same sizes. The unsigned arithmetic wraps by design,
    // and the shift drops the low bits, which vary least in such a generator.
    uint32_t state = 12345;
    auto next = [&](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + static_cast<int>((state >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    for (int i = 0; i < 400; ++i) {
        int w = next(1, 90), h = next(1, 90);
        auto at = packer.insert(w, h);
        ASSERT_TRUE(at) << i;
        EXPECT_GE(at->x, 0);
        EXPECT_GE(at->y, 0);
        EXPECT_LE(at->x + w, 256);
        EXPECT_LE(at->y + h, 256);
        placed.push_back({*at, w, h});
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            ASSERT_FALSE(overlap(placed[i], placed[j])) << i << " and " << j;
    EXPECT_GT(packer.page_count(), 1);
    // Shelves should use a fair share of each full page.
    std::map<int, long> used;
    for (const Placed& p : placed) used[p.at.page] += long(p.w) * p.h;
    EXPECT_GT(used[0], 256L * 256 / 2);
}

TEST(AtlasPackerTest, PaddingSeparatesNeighbours) {
    AtlasPacker packer(64, 2);
    auto a = packer.insert(10, 10), b = packer.insert(10, 10);
    ASSERT_TRUE(a && b);
    // Side by side, the origins differ by the width of 10 plus the padding of 2.
    EXPECT_GE(std::abs(b->x - a->x) + std::abs(b->y - a->y), 12);
}

TEST(AtlasPackerTest, SizeLimits) {
    AtlasPacker packer;
    EXPECT_EQ(packer.page_size(), 2048);
    EXPECT_FALSE(packer.insert(2049, 10));
    EXPECT_FALSE(packer.insert(0, 10));
    EXPECT_FALSE(packer.insert(10, -1));
    // A picture as large as the page still fits, so padding is not demanded at the page's edge. It
    // fills page 0, which pushes even a 1 × 1 insert to page 1.
    auto full = packer.insert(2048, 2048);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->page, 0);
    auto next = packer.insert(1, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 1);
    // Larger page sizes are cut down to 2048.
    EXPECT_EQ(AtlasPacker(4096).page_size(), 2048);
}

}  // namespace
}  // namespace engine
