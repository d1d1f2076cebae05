/*
 * Serves thumbnails from a map keyed by the record's "file"; on a miss it loads the image, runs it
 * through cover() and stores the result, valid or not. After forget() the next get() reads the
 * file again.
 */
#include "game/ui/photo_thumbs.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/photo_system.h"

#include <algorithm>

namespace game {

engine::Image PhotoThumbs::cover(const engine::Image& picture, int width, int height) {
    if (picture.empty() || width <= 0 || height <= 0) return {};
    // Only the source part of the placement is used. A 400x200 picture for a 210x158 box is scaled
    // by 0.79, so the part is about 266 wide and 200 high, starting at x = 67.
    const engine::Rect2 part =
        engine::TextureRect::place(
            engine::Vec2(static_cast<float>(picture.width()), static_cast<float>(picture.height())),
            engine::Vec2(static_cast<float>(width), static_cast<float>(height)),
            engine::StretchMode::KEEP_ASPECT_COVERED)
            .src;
    // At least one pixel each way, as a very thin part could round to 0.
    const engine::Image cut =
        picture.region({static_cast<int>(engine::round_half_away(part.position.x)),
                        static_cast<int>(engine::round_half_away(part.position.y)),
                        std::max(1, static_cast<int>(engine::round_half_away(part.size.x))),
                        std::max(1, static_cast<int>(engine::round_half_away(part.size.y)))});
    return cut.resized_lanczos(width, height);
}

engine::TextureRegion PhotoThumbs::get(const Record& entry, engine::TextureCache* textures) {
    const std::string file = record_text(entry, "file");
    if (auto it = thumbs_.find(file); it != thumbs_.end()) return it->second;
    engine::TextureRegion thumb;
    // Counts attempts, so a file that fails to load is included.
    ++files_read_;
    if (auto picture = photos_.load_image(entry); picture && textures)
        thumb = textures->own_texture(cover(*picture, WIDTH, HEIGHT));
    thumbs_[file] = thumb;
    return thumb;
}

}  // namespace game
