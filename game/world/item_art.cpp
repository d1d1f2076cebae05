/*
 * Serves item scenes through its own loader and pictures through a borrowed texture cache. Every
 * picture getter passes the same check first, so a missing cache, an empty path or an unknown file
 * gives an invalid region or null.
 */
#include "game/world/item_art.h"

#include "engine/render/texture_cache.h"

#include <utility>

namespace game {

ItemArt::ItemArt(const engine::TypeRegistry& types, engine::SceneLoader::ReadText read,
                 engine::TextureCache* textures)
    : loader_(types, std::move(read)), textures_(textures) {}

std::optional<engine::StoredScene> ItemArt::stored(std::string_view path) {
    return loader_.stored(path);
}

// The loader reads the stored scene first and builds the tree from it; the caller owns the result.
std::unique_ptr<engine::Node> ItemArt::instance(std::string_view path) {
    std::optional<engine::StoredScene> scene = loader_.stored(path);
    return scene ? loader_.instance(*scene) : nullptr;
}

// The cache pointer is tested first because it may be null.
bool ItemArt::has_picture(std::string_view path) const {
    return textures_ && !path.empty() && textures_->exists(path);
}

engine::TextureRegion ItemArt::picture(std::string_view path) {
    return has_picture(path) ? textures_->get(path) : engine::TextureRegion{};
}

engine::TextureRegion ItemArt::mirrored(std::string_view path) {
    return has_picture(path) ? textures_->get_mirrored(path) : engine::TextureRegion{};
}

const engine::Image* ItemArt::image(std::string_view path) {
    return has_picture(path) ? textures_->image(path) : nullptr;
}

}  // namespace game
