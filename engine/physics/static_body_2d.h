#pragma once
// A body that never moves: furniture, walls, counters. Its colliders are its
// CollisionShape2D and CollisionPolygon2D children.

#include <string>

#include "engine/core/node_2d.h"

namespace engine {

class StaticBody2D : public Node2D {
  public:
    explicit StaticBody2D(std::string name = "StaticBody2D");
};

}  // namespace engine
