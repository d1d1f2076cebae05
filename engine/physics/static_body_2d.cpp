/*
 * Joins its group on construction and adds no other behaviour.
 */
#include "engine/physics/static_body_2d.h"

namespace engine {

StaticBody2D::StaticBody2D(std::string name) : Node2D(std::move(name)) {
    add_to_group(GROUP);
}

}  // namespace engine
