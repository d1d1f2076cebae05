#pragma once
// The Recast side of a bake: a flat walkable area, given as rings (outer
// rings and holes, even-odd) already kept clear by the agent's radius,
// rasterised on a grid of square cells and turned into Detour's convex
// polygons. There is no height, so Recast's detail mesh is skipped (Detour
// fans each polygon).

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RecastTile {
    std::vector<unsigned char> data;          // for dtNavMesh::addTile
    std::vector<std::vector<Vec2>> polygons;  // the same polygons, in world points
};

// Cells are `cell_size` pixels square; an edge of the result lies within
// about a cell of the rings' edges. `agent_radius` is recorded in the tile.
// Nothing when no cell is walkable.
std::optional<RecastTile> bake_recast_tile(const std::vector<std::vector<Vec2>>& walkable_rings,
                                           float agent_radius, float cell_size);

}  // namespace engine
