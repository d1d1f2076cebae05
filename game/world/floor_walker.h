#pragma once
// The avatar as a room's floor geometry sees it: the diamond it keeps to when the room
// gives no outline, where its feet stand, the outline the room hands it after each
// bake, and the jump to where the room is entered. The avatar implements it; a room without one
// bakes round the default diamond with the feet at the origin.

#include "engine/core/math.h"
#include "game/world/floor_diamond.h"

#include <vector>

namespace game {

class FloorWalker {
  public:
    virtual ~FloorWalker() = default;

    virtual FloorDiamond floor_diamond() const = 0;
    // From the diamond's space (the walker's parent) to world points.
    virtual engine::Transform2D floor_space() const = 0;
    // From the walker's origin to its collision shape; zero without one.
    virtual engine::Vec2 get_feet_offset() const = 0;
    // The outline the walker must stay in, in world points.
    virtual void set_floor_polygon(std::vector<engine::Vec2> outline) = 0;
    // Stands at the world point at once, its walk and held keys dropped.
    virtual void teleport_to(engine::Vec2 world_point) = 0;
};

}  // namespace game
