#pragma once
// The world's scene node types, so that room, panel and station scenes can place them
// with their tunable fields as properties. The world makes its rooms' item pictures with
// these types and `textures`, which must outlive the registry; without textures the
// pieces show as placeholders and backdrops keep their scene colour.

namespace engine {
class TextureCache;
class TypeRegistry;
}  // namespace engine

namespace game {

void register_world_types(engine::TypeRegistry& types, engine::TextureCache* textures = nullptr);

}  // namespace game
