#pragma once
// The album's thumbnails: each photo file read once, cut to fill the thumbnail's box
// with its aspect kept, and kept as a small texture of its own while the album lives.
// A file that cannot be read is remembered as such, so it is not read again either.

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>

namespace engine {
class TextureCache;
}

namespace game {

class PhotoSystem;

class PhotoThumbs {
  public:
    static constexpr int WIDTH = 210;
    static constexpr int HEIGHT = 158;

    explicit PhotoThumbs(const PhotoSystem& photos) : photos_(photos) {}

    // Invalid when the picture is unavailable (or there is nothing to make textures with).
    engine::TextureRegion get(const Record& entry, engine::TextureCache* textures);
    // The photo files read so far.
    int files_read() const { return files_read_; }
    void forget(const std::string& file) { thumbs_.erase(file); }

    // The middle of `picture` in the box's aspect, scaled to the box.
    static engine::Image cover(const engine::Image& picture, int width, int height);

  private:
    const PhotoSystem& photos_;
    std::map<std::string, engine::TextureRegion> thumbs_;
    int files_read_ = 0;
};

}  // namespace game
