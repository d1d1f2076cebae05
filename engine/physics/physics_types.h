#pragma once
// Registers the physics node types scene files may name: StaticBody2D,
// KinematicBody2D, Area2D and their colliders, CollisionShape2D and
// CollisionPolygon2D. Needs the scene types (Node2D) in the same registry.

#include "engine/scene/type_registry.h"

namespace engine {

void register_physics_types(TypeRegistry& types);

}  // namespace engine
