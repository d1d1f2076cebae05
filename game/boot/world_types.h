#pragma once
// The game's scene node types, so that room, panel and station scenes can place them
// with their tunable fields as properties.

namespace engine {
class TypeRegistry;
}

namespace game {

void register_world_types(engine::TypeRegistry& types);

}  // namespace game
