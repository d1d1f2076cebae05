/*
 * Bakes a walkable region in two stages: Clipper cuts the obstructions out of the floor and erodes
 * the rest, then Recast turns the remaining rings into convex polygons and a Detour tile. bake()
 * is the one place that fills baked_, and copies of the polygon share that result unchanged.
 */
#include "engine/nav/navigation_polygon.h"

#include <cmath>

#include "engine/nav/clipper_paths.h"
#include "engine/nav/recast_bake.h"

namespace engine {

struct NavigationPolygon::Baked {
    std::vector<std::vector<Vec2>> polygons;
    std::vector<unsigned char> tile;
};

namespace {

// The floor minus the union of the obstructions, kept `radius` clear of
// both, as outer rings and holes. Clipper erodes exactly (round corners
// where the true clearance is round); Recast's own erosion counts in cells.
std::vector<std::vector<Vec2>> walkable_rings(const std::vector<Vec2>& floor,
                                              const std::vector<std::vector<Vec2>>& obstructions,
                                              float radius) {
    ClipperLib::Clipper clipper;
    ClipperLib::Paths ground = clipper_paths::covered(floor);
    if (ground.empty()) return {};
    clipper.AddPaths(ground, ClipperLib::ptSubject, true);
    for (const auto& obstruction : obstructions)
        clipper.AddPaths(clipper_paths::covered(obstruction), ClipperLib::ptClip, true);
    ClipperLib::Paths open;
    // Non-zero filling makes overlapping obstructions one; even-odd would open the floor again
    // where two of them overlap.
    clipper.Execute(ClipperLib::ctDifference, open, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Shrinking pulls outer rings in and widens holes: a gap of 50 pixels at radius 10 keeps 30.
    return clipper_paths::from_paths(radius > 0 ? clipper_paths::grown(open, -radius) : open);
}

}  // namespace

NavigationPolygon NavigationPolygon::bake(std::vector<Vec2> floor,
                                          std::vector<std::vector<Vec2>> obstructions,
                                          float agent_radius) {
    NavigationPolygon out;
    // A negative, infinite or NaN radius counts as 0.
    out.agent_radius_ = std::isfinite(agent_radius) && agent_radius > 0 ? agent_radius : 0;
    auto rings = walkable_rings(floor, obstructions, out.agent_radius_);
    // Moved only now, since walkable_rings reads both.
    out.floor_ = std::move(floor);
    out.obstructions_ = std::move(obstructions);
    // The outlines stay readable though the result is empty.
    if (rings.empty()) return out;
    auto tile = bake_recast_tile(rings, out.agent_radius_, CELL_SIZE);
    if (!tile) return out;
    out.baked_ =
        std::make_shared<const Baked>(Baked{std::move(tile->polygons), std::move(tile->data)});
    return out;
}

const std::vector<std::vector<Vec2>>& NavigationPolygon::polygons() const {
    static const std::vector<std::vector<Vec2>> NONE;
    return baked_ ? baked_->polygons : NONE;
}

const std::vector<unsigned char>& NavigationPolygon::tile_data() const {
    static const std::vector<unsigned char> NONE;
    return baked_ ? baked_->tile : NONE;
}

}  // namespace engine
