#pragma once
// The text service the canvas draws with: fonts by role from the manifest, layout,
// and glyphs from the atlas drawn as textured quads. The app owns one and installs
// it on its canvas.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_backend.h"
#include "engine/text/font_library.h"
#include "engine/text/font_measurer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

class TextEngine : public TextBackend {
  public:
    TextEngine(const FontManifest& manifest, const FontLocator& locator);

    // Reads assets/fonts/fonts.json under `content_root` and finds its faces. A missing
    // or unreadable manifest is logged and gives an engine without faces (it draws nothing).
    static std::unique_ptr<TextEngine> from_content(const std::filesystem::path& content_root);

    void draw_text(Canvas& canvas, Vec2 pos, std::string_view utf8,
                   const TextStyle& style) override;
    Vec2 measure(std::string_view utf8, const TextStyle& style) override;

    // Laid-out text with the layout's top-left corner at `pos`: outlines first, then fills.
    void draw_layout(Canvas& canvas, Vec2 pos, const TextLayout& layout);
    TextLayout layout(std::string_view utf8, const TextStyle& style, const LayoutOptions& options);

    FontLibrary& fonts() { return fonts_; }
    TextMeasurer& measurer() { return measurer_; }
    // Glyph pages of one renderer; empty until text is drawn on it.
    const GlyphAtlas* atlas(SDL_Renderer* renderer) const;
    // Frees the glyph pages; call before destroying a renderer the engine has drawn on.
    void release_textures() { atlases_.clear(); }

    static RunStyle run_style(const TextStyle& style);

    // Plain one-line texts laid out lately, kept so a label drawn every frame is
    // shaped once; the whole cache is dropped when it grows past this.
    static constexpr size_t LAYOUT_CACHE_LIMIT = 2048;

  private:
    const TextLayout& cached_layout(std::string_view utf8, const TextStyle& style);
    GlyphAtlas& atlas_for(Canvas& canvas);
    void draw_glyphs(Canvas& canvas, Vec2 pos, const TextLayout& layout, bool outlines);
    void draw_glyphs_at_output(Canvas& canvas, Vec2 pos, const TextLayout& layout, bool outlines);
    void draw_glyph(Canvas& canvas, GlyphAtlas& atlas, const RunStyle& style, const LayoutGlyph& g,
                    Vec2 pen, bool outlines);

    FontLibrary fonts_;
    FontMeasurer measurer_;
    std::map<SDL_Renderer*, std::unique_ptr<GlyphAtlas>> atlases_;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace engine
