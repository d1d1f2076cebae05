#pragma once
// Glyph pictures rendered once per face, size, style and character into shared atlas
// pages, so a line of text draws as textured quads from a handful of textures.

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/atlas_packer.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"

namespace engine {

class Canvas;

struct AtlasGlyph {
    TextureRegion region;  // empty for a glyph with no picture (a space)
    // The picture's top-left corner from the pen on the baseline, in text pixels.
    Vec2 offset;
    bool color = false;
};

class GlyphAtlas {
  public:
    // Not PAGE_SIZE: the web build's C library defines that as a macro.
    static constexpr int ATLAS_PAGE_SIZE = 1024;

    explicit GlyphAtlas(FontLibrary& fonts, int page_size = ATLAS_PAGE_SIZE);

    // Renders the glyph on first use; pages belong to the canvas's renderer.
    const AtlasGlyph& glyph(Canvas& canvas, const GlyphPick& pick, char32_t cp, bool italic,
                            float embolden_px, int outline);

    int page_count() const { return static_cast<int>(pages_.size()); }
    size_t glyph_count() const { return glyphs_.size(); }

  private:
    // Embolden widths are kept in eighths of a pixel: closer ones look the same.
    using Key = std::tuple<int, int, int, char32_t, bool, int, int>;

    AtlasGlyph place(Canvas& canvas, const GlyphBitmap& bitmap, bool color);

    FontLibrary& fonts_;
    AtlasPacker packer_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<Key, AtlasGlyph> glyphs_;
};

}  // namespace engine
