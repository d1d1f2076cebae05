#pragma once
// Registers the user-interface controls as scene node types, so panels can
// be scene files. Needs the scene types (CanvasItem) in the same registry.
// Enumerations are spelt as lower-case names ("expand_fill", "pass").

#include "engine/scene/type_registry.h"

namespace engine {

void register_ui_types(TypeRegistry& types);

}  // namespace engine
