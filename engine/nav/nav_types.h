#pragma once
// Registers the navigation node types scene files may name:
// NavigationRegion2D, NavigationAgent2D and NavigationObstacle2D. The map
// itself is made in code (one per tree). Needs the scene types (Node,
// Node2D) in the same registry.

#include "engine/scene/type_registry.h"

namespace engine {

void register_nav_types(TypeRegistry& types);

}  // namespace engine
