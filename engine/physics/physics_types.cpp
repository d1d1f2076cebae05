/*
 * Binds the type and property names used in scenes to the node classes and their accessors.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/static_body_2d.h"

namespace engine {

void register_physics_types(TypeRegistry& types) {
    // The two bodies expose no properties of their own; a velocity is set from code.
    types.add<StaticBody2D>("StaticBody2D", "Node2D");
    types.add<KinematicBody2D>("KinematicBody2D", "Node2D");
    types.add<Area2D>("Area2D", "Node2D")
        .prop("pickable", &Area2D::set_pickable, &Area2D::is_pickable);
    // The shape goes through its name, not the enum. The setters for shape, size, radius, height
    // and polygon return false and keep the old value when they refuse one, while those for
    // pickable and disabled accept either value.
    types.add<CollisionShape2D>("CollisionShape2D", "Node2D")
        .prop("shape", &CollisionShape2D::set_shape_name, &CollisionShape2D::shape_name)
        .prop("size", &CollisionShape2D::set_size, &CollisionShape2D::size)
        .prop("radius", &CollisionShape2D::set_radius, &CollisionShape2D::radius)
        .prop("height", &CollisionShape2D::set_height, &CollisionShape2D::height)
        .prop("disabled", &CollisionShape2D::set_disabled, &CollisionShape2D::is_disabled);
    types.add<CollisionPolygon2D>("CollisionPolygon2D", "Node2D")
        .prop("polygon", &CollisionPolygon2D::set_polygon, &CollisionPolygon2D::polygon)
        .prop("disabled", &CollisionPolygon2D::set_disabled, &CollisionPolygon2D::is_disabled);
}

}  // namespace engine
