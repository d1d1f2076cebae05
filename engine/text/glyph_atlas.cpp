/*
 * Looks a glyph up by its key and, on a miss, renders it, packs it into a page and uploads it. The
 * packer decides page and position, while pages_ holds the matching textures under the same page
 * numbers.
 */
#include "engine/text/glyph_atlas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"

namespace engine {

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int page_size) : fonts_(fonts), packer_(page_size, 1) {}

const AtlasGlyph& GlyphAtlas::glyph(Canvas& canvas, const GlyphPick& pick, char32_t cp, bool italic,
                                    float embolden_px, int outline) {
    const int eighths = static_cast<int>(std::lround(embolden_px * 8.0f));
    const int scale = static_cast<int>(std::lround(pick.scale * 1024.0f));
    const Key key{pick.source, pick.font_size, scale, cp, italic, eighths, outline};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph entry;
    // The check on `source` comes first because a negative one cannot index sources().
    const bool color = pick.source >= 0 && fonts_.sources()[pick.source].color;
    if (auto bitmap =
            fonts_.render(pick, cp, italic, static_cast<float>(eighths) / 8.0f, outline)) {
        entry = place(canvas, *bitmap, color);
    }
    // Entries without a picture are stored too, so a glyph that failed or has no ink is not
    // rendered again. References to map entries stay valid as more glyphs are added.
    return glyphs_.emplace(key, std::move(entry)).first->second;
}

AtlasGlyph GlyphAtlas::place(Canvas& canvas, const GlyphBitmap& bitmap, bool color) {
    AtlasGlyph entry;
    entry.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
    entry.color = color;
    const auto spot = packer_.insert(bitmap.image.width(), bitmap.image.height());
    if (!spot) {
        log_warn("GlyphAtlas", "glyph too large for a page");
        return entry;
    }
    // Creates textures until the packer's page number exists: page 1 with one texture so far adds
    // one.
    while (spot->page >= page_count()) {
        const int side = packer_.page_size();
        pages_.push_back(canvas.create_texture(Image(side, side)));
    }
    const std::shared_ptr<Texture>& page = pages_[spot->page];
    if (!page || !canvas.update_texture(*page, spot->x, spot->y, bitmap.image)) return entry;
    // The region is filled in only after the upload succeeded, so a failed one leaves it without a
    // texture.
    entry.region.texture = page;
    entry.region.src = {static_cast<float>(spot->x), static_cast<float>(spot->y),
                        static_cast<float>(bitmap.image.width()),
                        static_cast<float>(bitmap.image.height())};
    return entry;
}

}  // namespace engine
