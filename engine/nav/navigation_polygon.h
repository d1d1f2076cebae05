#pragma once
// A baked walkable region: where an agent of the given radius may stand on a
// flat floor outline, clear of every obstruction outline. The obstructions
// may overlap, nest, cross each other or the floor's edge and wind either
// way; the bake sees only the ground they cover together. Outlines are in
// world points.

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class NavigationPolygon {
  public:
    // Cells of the bake's grid, in pixels: the region's edges lie within
    // about two cells of the true outline kept clear by the agent's radius.
    static constexpr float CELL_SIZE = 3.0f;

    // Empty: no walkable ground.
    NavigationPolygon() = default;

    // The floor minus the obstructions, eroded by the agent's radius. A floor
    // of fewer than 3 points, or one the obstructions cover, bakes empty.
    static NavigationPolygon bake(std::vector<Vec2> floor,
                                  std::vector<std::vector<Vec2>> obstructions, float agent_radius);

    const std::vector<Vec2>& floor() const { return floor_; }
    const std::vector<std::vector<Vec2>>& obstructions() const { return obstructions_; }
    float agent_radius() const { return agent_radius_; }

    bool empty() const { return !baked_; }
    // The walkable region as convex polygons (at most 6 corners each).
    const std::vector<std::vector<Vec2>>& polygons() const;
    // Detour's tile, which the navigation map copies when a region joins it.
    const std::vector<unsigned char>& tile_data() const;

  private:
    struct Baked;

    std::vector<Vec2> floor_;
    std::vector<std::vector<Vec2>> obstructions_;
    float agent_radius_ = 0;
    // Shared: copies of a region's polygon are cheap and never change.
    std::shared_ptr<const Baked> baked_;
};

}  // namespace engine
