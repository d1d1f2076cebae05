#pragma once
// A collider outlined by a polygon in the node's own space (walls, counters).

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node_2d.h"

namespace engine {

class CollisionPolygon2D : public Node2D {
  public:
    explicit CollisionPolygon2D(std::string name = "CollisionPolygon2D");

    // Empty, or 3 points and more; anything else is refused and the outline stays.
    bool set_polygon(std::vector<Vec2> points);
    const std::vector<Vec2>& polygon() const { return polygon_; }

    void set_disabled(bool disabled) { disabled_ = disabled; }
    bool is_disabled() const { return disabled_; }

  private:
    std::vector<Vec2> polygon_;
    bool disabled_ = false;
};

}  // namespace engine
