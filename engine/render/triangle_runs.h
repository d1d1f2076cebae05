#pragma once
// Splits a batch of triangles where it crosses the target's edge, for an
// accelerated renderer. Mesa's software GL sends a whole draw down a slow path,
// whose cost grows with the draw's length, as soon as one of its vertices lies
// past the target; SDL joins consecutive draws of one texture and blend into
// one, so the canvas sends each run reaching across the edge on its own.
// Triangles are never changed, only grouped, so every pixel comes out the same.

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TriangleRun {
    int first_index = 0;
    int index_count = 0;
    bool across = false;  // some vertex lies past the target
    bool operator==(const TriangleRun&) const = default;
};

// Consecutive triangles (three `indices` each) grouped by whether they reach
// past the target [0, size.x] x [0, size.y], in order; triangles wholly beyond
// one of its edges colour no pixel and are left out.
std::vector<TriangleRun> triangle_runs(const std::vector<SDL_Vertex>& verts,
                                       const std::vector<int>& indices, Vec2 size);

}  // namespace engine
