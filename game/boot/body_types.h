#pragma once
// The scene node types of the figures in the rooms and what floats over them: the guest
// body, the avatar, the camera and the hint badge, with their tunables as properties.

namespace engine {
class TypeRegistry;
}

namespace game {

void register_body_types(engine::TypeRegistry& types);

}  // namespace game
