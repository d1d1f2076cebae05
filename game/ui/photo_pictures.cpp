/*
 * Finds a photo's texture by its record's "file", loading it through PhotoSystem on the first
 * request.
 */
#include "game/ui/photo_pictures.h"

#include "game/progress/photo_system.h"

namespace game {

engine::TextureRegion PhotoPictures::get(const Record& entry, engine::TextureCache* textures) {
    // Returning before the lookup stores nothing, so a later call with `textures` can still load
    // the picture.
    if (!textures) return {};
    const std::string file = record_text(entry, "file");
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
    return pictures_[file] = photos_.load_texture(entry, *textures);
}

}  // namespace game
