#pragma once
// Album photos at their own size as textures, each file read once while the owner lives,
// for the pages that show a photo again and again (a frame, a piece held on the spread).
// A file that cannot be read is remembered as such, so it is not read again either.

#include "engine/render/texture.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>

namespace engine {
class TextureCache;
}

namespace game {

class PhotoSystem;

class PhotoPictures {
  public:
    explicit PhotoPictures(const PhotoSystem& photos) : photos_(photos) {}

    // Invalid when the picture is unavailable; nothing is kept without `textures`.
    engine::TextureRegion get(const Record& entry, engine::TextureCache* textures);

  private:
    const PhotoSystem& photos_;
    std::map<std::string, engine::TextureRegion> pictures_;
};

}  // namespace game
