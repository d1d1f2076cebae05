/*
 * Turns the walkable rings into the polygons and tile data of one flat Detour tile. The rings are
 * drawn as cells into a heightfield one span deep, and Recast's stages follow in fixed order:
 * compact field, distance field, regions, contours, polygon mesh. World x and y become Recast's x
 * and z, while its y stays at the constant floor height. A stage that fails, or a mesh without
 * polygons, gives nullopt, and the smart pointers free what was built.
 */
#include "engine/nav/recast_bake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/nav/detour_points.h"

namespace engine {

namespace {

using detour_points::FLOOR_Y;

constexpr float CELL_HEIGHT = 1.0f;
// A span is one cell tall, standing on FLOOR_Y - CELL_HEIGHT, so its top is the floor.
constexpr unsigned short SPAN_TOP = 1;
constexpr int WALKABLE_HEIGHT = 2;  // cells of clearance a span needs; nothing stands above ours
// Walkable specks smaller than this many cells are dropped; regions smaller
// than the merge size join a neighbour, so a room gives few, large polygons.
constexpr int MIN_ISLAND_CELLS = 9;
// At 3 pixels a cell this is 3600 square pixels, such as 60 by 60.
constexpr int MERGE_REGION_CELLS = 400;
// At 3 pixels a cell, a simplified edge may stray 3.9 pixels from the cells' outline.
constexpr float CONTOUR_ERROR_CELLS = 1.3f;
constexpr unsigned short WALK_FLAG = 1;  // Detour's default filter passes only flagged polygons

// Recast's objects come from its own allocator and need its own free functions.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

struct Grid {
    float min_x = 0, min_y = 0;  // world corner of cell (0, 0)
    int width = 0, height = 0;
};

// One empty cell all round, so the outline never touches the grid's edge.
std::optional<Grid> grid_around(const std::vector<std::vector<Vec2>>& rings, float cs) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& ring : rings)
        for (Vec2 p : ring) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    // Without points the infinities remain and fail this test, as does a shape with no width or
    // height.
    if (!(x1 > x0 && y1 > y0)) return std::nullopt;
    Grid g;
    // With 3-pixel cells, x from 10 to 20 gives min_x 6 and width 6: the cells reach from 6 to 24,
    // and the first and last stay empty.
    g.min_x = (std::floor(x0 / cs) - 1) * cs;
    g.min_y = (std::floor(y0 / cs) - 1) * cs;
    g.width = static_cast<int>(std::ceil((x1 - g.min_x) / cs)) + 1;
    g.height = static_cast<int>(std::ceil((y1 - g.min_y) / cs)) + 1;
    // Detour keeps vertices as 16-bit cell numbers.
    if (g.width >= 0xffff || g.height >= 0xffff) return std::nullopt;
    return g;
}

// Each row's cells whose centres lie inside the rings (even-odd), by
// crossing the row's centre line with every edge.
void add_walkable_spans(rcContext& ctx, rcHeightfield& hf, const Grid& g,
                        const std::vector<std::vector<Vec2>>& rings, float cs) {
    std::vector<float> crossings;
    for (int row = 0; row < g.height; ++row) {
        const float y = g.min_y + (row + 0.5f) * cs;
        crossings.clear();
        for (const auto& ring : rings) {
            for (size_t i = 0, n = ring.size(); i < n; ++i) {
                Vec2 a = ring[i], b = ring[(i + 1) % n];
                // Only edges with one end past the line count. A ring that passes through the line
                // at a corner is thus counted once, flat edges never divide by zero, and each
                // closed ring gives an even number of crossings.
                if ((a.y <= y) == (b.y <= y)) continue;
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Cells whose centre x lies in [left, right).
            int first = static_cast<int>(std::ceil((crossings[i] - g.min_x) / cs - 0.5f));
            // With min_x 6 and cs 3, crossings at 10 and 20 give cells 1 to 4, centres 10.5 to
            // 19.5. A strip that holds no centre gives last below first and adds nothing.
            int last = static_cast<int>(std::ceil((crossings[i + 1] - g.min_x) / cs - 0.5f)) - 1;
            first = std::max(first, 0);
            last = std::min(last, g.width - 1);
            for (int col = first; col <= last; ++col)
                rcAddSpan(&ctx, hf, col, row, 0, SPAN_TOP, RC_WALKABLE_AREA, 0);
        }
    }
}

std::vector<std::vector<Vec2>> world_polygons(const rcPolyMesh& mesh) {
    std::vector<std::vector<Vec2>> out;
    out.reserve(mesh.npolys);
    for (int i = 0; i < mesh.npolys; ++i) {
        // Each polygon takes twice nvp numbers: its corners, padded with RC_MESH_NULL_IDX, then
        // its neighbours.
        const unsigned short* poly = &mesh.polys[i * mesh.nvp * 2];
        std::vector<Vec2> ring;
        for (int j = 0; j < mesh.nvp && poly[j] != RC_MESH_NULL_IDX; ++j) {
            const unsigned short* v = &mesh.verts[poly[j] * 3];
            ring.emplace_back(mesh.bmin[0] + v[0] * mesh.cs, mesh.bmin[2] + v[2] * mesh.cs);
        }
        out.push_back(std::move(ring));
    }
    return out;
}

std::vector<unsigned char> detour_data(rcPolyMesh& mesh, float agent_radius) {
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = WALK_FLAG;
    dtNavMeshCreateParams params;
    // The zeros also mean no detail mesh, no off-mesh links and tile (0, 0) on layer 0; the map
    // sets the layer as the tile joins.
    std::memset(&params, 0, sizeof(params));
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = WALKABLE_HEIGHT * CELL_HEIGHT;
    // Only recorded in the tile; the rings already keep this distance.
    params.walkableRadius = agent_radius;
    params.walkableClimb = 0;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Copied so that callers hold a plain vector and Detour's memory goes back to Detour.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace

std::optional<RecastTile> bake_recast_tile(const std::vector<std::vector<Vec2>>& walkable_rings,
                                           float agent_radius, float cell_size) {
    const float cs = cell_size;
    auto grid = grid_around(walkable_rings, cs);
    if (!grid) return std::nullopt;
    rcContext ctx(false);
    const float bmin[3] = {grid->min_x, FLOOR_Y - CELL_HEIGHT, grid->min_y};
    const float bmax[3] = {grid->min_x + grid->width * cs, FLOOR_Y + CELL_HEIGHT,
                           grid->min_y + grid->height * cs};

    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, grid->width, grid->height, bmin, bmax, cs, CELL_HEIGHT))
        return std::nullopt;
    add_walkable_spans(ctx, *hf, *grid, walkable_rings, cs);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    // All spans have the same height, so a climb of 0 still links neighbours.
    if (!chf || !rcBuildCompactHeightfield(&ctx, WALKABLE_HEIGHT, 0, *hf, *chf))
        return std::nullopt;
    hf.reset();
    // Regions grow from the distance field, which must be built first.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, MIN_ISLAND_CELLS, MERGE_REGION_CELLS))
        return std::nullopt;

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, CONTOUR_ERROR_CELLS, 0, *contours))
        return std::nullopt;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    // No polygon is left when, for example, the ground was too thin to hold a cell centre or only
    // specks that were dropped.
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *mesh) ||
        mesh->npolys == 0)
        return std::nullopt;

    RecastTile tile;
    tile.polygons = world_polygons(*mesh);
    tile.data = detour_data(*mesh, agent_radius);
    if (tile.data.empty()) return std::nullopt;
    return tile;
}

}  // namespace engine
