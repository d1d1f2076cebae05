/*
 * Sorts each triangle by where its vertices fall against the target's edges and merges neighbours
 * of one kind into index ranges, closing the open range whenever the kind changes.
 */
#include "engine/render/triangle_runs.h"

namespace engine {

namespace {

enum class Reach { INSIDE, ACROSS, BEYOND };

// One bit per edge passed; a point exactly on an edge gives 0 and counts as inside.
unsigned outcode(const SDL_FPoint& p, Vec2 size) {
    return (p.x < 0.0f ? 1u : 0u) | (p.x > size.x ? 2u : 0u) | (p.y < 0.0f ? 4u : 0u) |
           (p.y > size.y ? 8u : 0u);
}

}  // namespace

std::vector<TriangleRun> triangle_runs(const std::vector<SDL_Vertex>& verts,
                                       const std::vector<int>& indices, Vec2 size) {
    std::vector<TriangleRun> runs;
    const int count = static_cast<int>(indices.size()) / 3 * 3;
    Reach run = Reach::INSIDE;
    int start = 0;
    auto end_run = [&](int end) {
        if (end > start && run != Reach::BEYOND)
            runs.push_back({start, end - start, run == Reach::ACROSS});
        start = end;
    };
    for (int i = 0; i < count; i += 3) {
        const unsigned a = outcode(verts[indices[i]].position, size),
                       b = outcode(verts[indices[i + 1]].position, size),
                       c = outcode(verts[indices[i + 2]].position, size);
        // A bit common to all three codes puts the triangle past one edge. Codes 1, 4 and 2 share
        // none, so that triangle is ACROSS.
        const Reach here = (a | b | c) == 0   ? Reach::INSIDE
                           : (a & b & c) != 0 ? Reach::BEYOND
                                              : Reach::ACROSS;
        if (here != run) {
            end_run(i);
            run = here;
        }
    }
    end_run(count);
    return runs;
}

}  // namespace engine
