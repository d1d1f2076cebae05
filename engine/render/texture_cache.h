#pragma once
// Pictures by content path, loaded once: small ones are packed into shared
// atlas pages (each texture switch costs more than its pixels on the software
// path), large ones get a texture of their own.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas_packer.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;
class Content;

class TextureCache {
  public:
    // Pictures with both sides up to this go into atlas pages.
    static constexpr int SMALL_SIDE = 512;

    TextureCache(Canvas& canvas, const Content& content,
                 int page_size = AtlasPacker::MAX_PAGE_SIZE);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    bool exists(std::string_view path) const;
    // An invalid region (and one log line) for a missing or unreadable picture.
    TextureRegion get(std::string_view path);
    // The same picture mirrored left to right, for sprites flipped on the
    // software path, which flips slowly.
    TextureRegion get_mirrored(std::string_view path);
    // The decoded pixels, for opaque bounds, pixel reads and recolouring; null when missing.
    const Image* image(std::string_view path);
    // An animation set file, read once; null when missing or unreadable.
    std::shared_ptr<const SpriteFrames> sprite_frames(std::string_view path);
    // A picture made from an image (not kept by path); packed when small.
    TextureRegion from_image(const Image& image);
    // A picture made from an image on a texture of its own, freed with its last holder:
    // for pictures that come and go (photos), which would otherwise fill the pages.
    TextureRegion own_texture(const Image& image);

    int page_count() const { return static_cast<int>(pages_.size()); }
    void clear();

  private:
    struct Entry {
        bool loaded = false;  // false: looked for and missing
        Image image;
        TextureRegion region;
        TextureRegion mirrored;
    };

    Entry& entry(std::string_view path);

    Canvas& canvas_;
    const Content& content_;
    int page_size_;
    AtlasPacker packer_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<const SpriteFrames>, std::less<>> frame_sets_;
};

}  // namespace engine
