#pragma once
// Where the pictures of furniture and decoration pieces come from: item scenes, made
// or only read, and picture files by content path. The world builds one over the
// game's scene types and texture cache; tests build one over their own.

#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Image;
class Node;
class TextureCache;
class TypeRegistry;
}  // namespace engine

namespace game {

class ItemArt {
  public:
    // Scene files are read through `read`; pictures come from `textures` (none: the
    // pieces that need one fall back to the placeholder). Both must outlive this.
    ItemArt(const engine::TypeRegistry& types, engine::SceneLoader::ReadText read,
            engine::TextureCache* textures);

    // The scene's nodes and values without making it; empty when it cannot be read.
    std::optional<engine::StoredScene> stored(std::string_view path);
    // A new tree of the scene; null when it cannot be read.
    std::unique_ptr<engine::Node> instance(std::string_view path);

    bool has_picture(std::string_view path) const;
    // Invalid for a missing picture.
    engine::TextureRegion picture(std::string_view path);
    // The same picture mirrored left to right, for sprites flipped on the software path.
    engine::TextureRegion mirrored(std::string_view path);
    // The decoded pixels; null for a missing picture.
    const engine::Image* image(std::string_view path);

  private:
    engine::SceneLoader loader_;
    engine::TextureCache* textures_;
};

}  // namespace game
