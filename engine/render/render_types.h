#pragma once
// Registers the drawing node types scene files may name: Sprite,
// AnimatedSprite, Camera2D, ScreenTint, PointLight2D, LightOccluder2D, Label2D
// and Shape2D. Pictures and animation sets named by content path come through
// `textures`, which must outlive the registry. Needs the scene types (Node2D)
// in the same registry.

#include "engine/scene/type_registry.h"

namespace engine {

class TextureCache;

void register_render_types(TypeRegistry& types, TextureCache& textures);

}  // namespace engine
