/*
 * Loads pictures and animation sets by path on first request and answers from memory afterwards,
 * failures included. Pictures loaded by path are packed into shared pages when small and otherwise
 * get a texture of their own. The packer's page numbers index the page list, so the two have to be
 * reset together. Regions handed out share ownership of their texture and outlive clear(), but
 * pointers from image() don't.
 */
#include "engine/render/texture_cache.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"

namespace engine {

TextureCache::TextureCache(Canvas& canvas, const Content& content, int page_size)
    : canvas_(canvas), content_(content), page_size_(page_size), packer_(page_size, 1) {}

TextureCache::~TextureCache() = default;

void TextureCache::clear() {
    frame_sets_.clear();
    entries_.clear();
    pages_.clear();
    packer_ = AtlasPacker(page_size_, 1);
}

bool TextureCache::exists(std::string_view path) const {
    return content_.exists(path);
}

TextureCache::Entry& TextureCache::entry(std::string_view path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    // Inserted before the read, so a failed load stays as an unloaded entry and is neither read
    // nor logged again. Map nodes don't move, so the reference survives later insertions.
    Entry& e = entries_[std::string(path)];
    auto bytes = content_.read_bytes(path);
    std::optional<Image> img;
    if (bytes)
        img = Image::from_png(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!img || img->empty()) {
        log_warn("TextureCache", std::string(bytes ? "unreadable picture " : "missing picture ") +
                                     std::string(path));
        return e;
    }
    e.loaded = true;
    e.image = std::move(*img);
    e.region = from_image(e.image);
    return e;
}

TextureRegion TextureCache::get(std::string_view path) {
    return entry(path).region;
}

TextureRegion TextureCache::get_mirrored(std::string_view path) {
    Entry& e = entry(path);
    if (!e.loaded) return {};
    if (!e.mirrored.valid()) e.mirrored = from_image(e.image.flipped(true, false));
    return e.mirrored;
}

const Image* TextureCache::image(std::string_view path) {
    Entry& e = entry(path);
    return e.loaded ? &e.image : nullptr;
}

std::shared_ptr<const SpriteFrames> TextureCache::sprite_frames(std::string_view path) {
    auto it = frame_sets_.find(path);
    if (it != frame_sets_.end()) return it->second;
    std::shared_ptr<const SpriteFrames> set;
    if (auto text = content_.read_text(path))
        set = std::make_shared<const SpriteFrames>(SpriteFrames::parse(*text, *this, path));
    else
        log_warn("TextureCache", "missing animation set " + std::string(path));
    // A null set is stored too, so a missing file is logged once; text that isn't valid JSON gives
    // an empty set instead of null.
    frame_sets_[std::string(path)] = set;
    return set;
}

TextureRegion TextureCache::from_image(const Image& image) {
    if (image.empty()) return {};
    // A side equal to the page size is refused: with 512 pages, a 512 wide picture gets its own
    // texture although it passes SMALL_SIDE.
    bool small = image.width() <= SMALL_SIDE && image.height() <= SMALL_SIDE &&
                 image.width() < page_size_ && image.height() < page_size_;
    if (small) {
        if (auto at = packer_.insert(image.width(), image.height())) {
            // The packer isn't told when a page can't be made, so its numbering can run ahead of
            // the list by more than one page; the loop catches up.
            while (at->page >= page_count()) {
                auto page = canvas_.create_texture(Image(page_size_, page_size_));
                if (!page) return {};
                pages_.push_back(std::move(page));
            }
            Texture& page = *pages_[at->page];
            if (!canvas_.update_texture(page, at->x, at->y, image)) return {};
            return {pages_[at->page],
                    Rect2(static_cast<float>(at->x), static_cast<float>(at->y),
                          static_cast<float>(image.width()), static_cast<float>(image.height()))};
        }
    }
    return own_texture(image);
}

TextureRegion TextureCache::own_texture(const Image& image) {
    if (image.empty()) return {};
    return TextureRegion::whole(canvas_.create_texture(image));
}

}  // namespace engine
