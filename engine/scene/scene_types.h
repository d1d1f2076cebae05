#pragma once
// Registers the engine's node types that scene files may name, with their
// properties: Node, CanvasItem, Node2D, CanvasLayer and the data-only Marker2D.
// Other layers add their own types to the same registry (the lights and
// occluders come with the drawing types).

#include "engine/scene/type_registry.h"

namespace engine {

void register_scene_types(TypeRegistry& types);

}  // namespace engine
