#pragma once
// A body that never moves: furniture, walls, counters. Its colliders are its
// CollisionShape2D and CollisionPolygon2D children.

#include <string>

#include "engine/core/node_2d.h"

namespace engine {

class StaticBody2D : public Node2D {
  public:
    // Every static body joins it, so moving bodies find what is in their way.
    static constexpr const char* GROUP = "static_bodies";

    explicit StaticBody2D(std::string name = "StaticBody2D");
};

}  // namespace engine
