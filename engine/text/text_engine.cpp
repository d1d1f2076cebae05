/*
 * Draws and measures text by joining the layout, the font library and the glyph atlases. Plain
 * strings go through a cache of finished layouts, which drawing and measuring share; a layout made
 * by the caller can be drawn directly. Drawing walks the glyphs twice, outlines before fills, and
 * takes one of two paths: at an output scale of 1 it uses the layout's positions, otherwise it
 * sets the glyphs again at the scaled size. Both paths end in draw_glyph, which picks the face and
 * fetches the picture from the atlas of the canvas's renderer.
 */
#include "engine/text/text_engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {

FontManifest read_manifest(const std::filesystem::path& content_root) {
    const Content content(content_root);
    std::optional<std::string> text = content.read_text(FontManifest::CONTENT_PATH);
    std::optional<FontManifest> manifest = text ? FontManifest::parse(*text) : std::nullopt;
    // A manifest that cannot be read or parsed is logged and replaced by an empty one, so the
    // engine is still built, only without declared faces.
    if (!manifest) {
        log_error("TextEngine", std::string("cannot read ") + FontManifest::CONTENT_PATH);
        return {};
    }
    return *manifest;
}

}  // namespace

TextEngine::TextEngine(const FontManifest& manifest, const FontLocator& locator)
    : fonts_(manifest, locator), measurer_(fonts_) {}

std::unique_ptr<TextEngine> TextEngine::from_content(const std::filesystem::path& content_root) {
    const FontLocator locator(content_root);
    return std::make_unique<TextEngine>(read_manifest(content_root), locator);
}

// Bold and italic keep RunStyle's defaults, since nothing in this conversion sets them. A field
// added to TextStyle that affects drawing has to be copied here and also enter the key in
// cached_layout.
RunStyle TextEngine::run_style(const TextStyle& style) {
    RunStyle run;
    run.font_role = style.font_role;
    run.size = style.size;
    run.color = style.color;
    run.embolden = style.embolden;
    run.outline_size = style.outline_size;
    run.outline_color = style.outline_color;
    return run;
}

TextLayout TextEngine::layout(std::string_view utf8, const TextStyle& style,
                              const LayoutOptions& options) {
    return layout_text(utf8, run_style(style), options, measurer_);
}

void TextEngine::draw_text(Canvas& canvas, Vec2 pos, std::string_view utf8,
                           const TextStyle& style) {
    draw_layout(canvas, pos, cached_layout(utf8, style));
}

Vec2 TextEngine::measure(std::string_view utf8, const TextStyle& style) {
    return cached_layout(utf8, style).size;
}

// The reference points into the cache, so it holds only until a later miss finds the cache full
// and clears it. Use it at once, as draw_text and measure do.
const TextLayout& TextEngine::cached_layout(std::string_view utf8, const TextStyle& style) {
    std::string key;
    // With 4-byte floats the eleven numbers take 44 bytes and the two separators 2, so 48 leaves
    // room for the whole key without growing.
    key.reserve(utf8.size() + style.font_role.size() + 48);
    key.append(utf8).push_back('\0');
    key.append(style.font_role).push_back('\0');
    const float numbers[] = {
        float(style.size),     style.color.r,         style.color.g,
        style.color.b,         style.color.a,         float(style.outline_size),
        style.outline_color.r, style.outline_color.g, style.outline_color.b,
        style.outline_color.a, style.embolden};
    // The raw bytes of the floats go into the key, so styles share a layout only when their
    // numbers are bitwise equal. A missed match costs just another layout.
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    // The whole cache is dropped at the limit, with no order of use to maintain.
    if (layouts_.size() >= LAYOUT_CACHE_LIMIT) layouts_.clear();
    return layouts_.emplace(std::move(key), layout(utf8, style, {})).first->second;
}

const GlyphAtlas* TextEngine::atlas(SDL_Renderer* renderer) const {
    auto it = atlases_.find(renderer);
    return it == atlases_.end() ? nullptr : it->second.get();
}

GlyphAtlas& TextEngine::atlas_for(Canvas& canvas) {
    // Textures belong to one renderer, so each renderer gets its own atlas. The lookup creates an
    // empty slot on first use, which the next line fills.
    std::unique_ptr<GlyphAtlas>& atlas = atlases_[canvas.renderer()];
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(fonts_);
    return *atlas;
}

// All outlines are drawn before the first fill; in a single pass the outline of one glyph could
// cover the fill of its left neighbour.
void TextEngine::draw_layout(Canvas& canvas, Vec2 pos, const TextLayout& layout) {
    draw_glyphs(canvas, pos, layout, true);
    draw_glyphs(canvas, pos, layout, false);
}

void TextEngine::draw_glyphs(Canvas& canvas, Vec2 pos, const TextLayout& layout, bool outlines) {
    if (canvas.output_scale() != 1.0f) {
        draw_glyphs_at_output(canvas, pos, layout, outlines);
        return;
    }
    GlyphAtlas& atlas = atlas_for(canvas);
    for (const LayoutLine& line : layout.lines) {
        // Whole-pixel pens keep glyph pixels on the canvas's pixels.
        const float baseline = std::round(pos.y + line.baseline);
        for (const LayoutGlyph& g : line.glyphs)
            draw_glyph(canvas, atlas, layout.styles[g.style], g,
                       {std::round(pos.x + line.x + g.x), baseline}, outlines);
    }
}

namespace {

RunStyle scaled_style(RunStyle style, float scale) {
    // The size stays at least 1, while an outline may round away: an outline of 1 at scale 0.4
    // becomes 0, and draw_glyph then skips it.
    style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * scale)));
    style.outline_size =
        static_cast<int>(std::lround(static_cast<float>(style.outline_size) * scale));
    return style;
}

}  // namespace

// A frame drawn at the window's resolution gets glyphs rasterised at their size times
// its scale, one glyph pixel to one output pixel. Lines keep the logical layout's breaks
// and alignment, but pens advance and baselines sit as the larger size's own metrics
// say, so a label reads as if it had been set at that size.
void TextEngine::draw_glyphs_at_output(Canvas& canvas, Vec2 pos, const TextLayout& layout,
                                       bool outlines) {
    GlyphAtlas& atlas = atlas_for(canvas);
    const float scale = canvas.output_scale();
    const Transform2D local = canvas.transform();
    // Undoes the output scale inside the current transform, so one unit here is 1/scale of a
    // logical unit and positions below are multiplied by `scale`.
    const Transform2D glyph_space = local * Transform2D::make({}, 0.0f, {1 / scale, 1 / scale});
    const Vec2 on_screen = local.xform(pos);
    // The start is rounded after the transform and then mapped back, so it falls on a whole pixel.
    // With a scale of 2 and a transform that only doubles, x = 10.3 becomes 20.6, rounds to 21,
    // and glyph_space, here the identity, keeps it at 21.
    const Vec2 origin =
        glyph_space.affine_inverse().xform({std::round(on_screen.x), std::round(on_screen.y)});
    std::vector<RunStyle> styles;
    styles.reserve(layout.styles.size());
    for (const RunStyle& style : layout.styles) styles.push_back(scaled_style(style, scale));

    canvas.set_transform(glyph_space);
    char32_t previous = 0;
    int previous_style = -1;
    for (const LayoutLine& line : layout.lines) {
        float ascent = 0.0f;
        // The tallest ascent among the line's scaled styles places the baseline. With a top of 20,
        // a scale of 1.5 and an ascent of 14.3, it lies round(44.3) = 44 below the origin.
        for (const LayoutGlyph& g : line.glyphs)
            ascent = std::max(ascent, measurer_.metrics(styles[g.style]).ascent);
        const float baseline = origin.y + std::round(line.top * scale + ascent);
        float pen = 0.0f;
        for (const LayoutGlyph& g : line.glyphs) {
            const RunStyle& style = styles[g.style];
            // No kerning is applied across a change of style.
            if (g.style != previous_style) previous = 0;
            previous_style = g.style;
            draw_glyph(canvas, atlas, style, g,
                       {origin.x + std::round(line.x * scale + pen), baseline}, outlines);
            // A glyph without an advance, such as a combining mark, is drawn but neither moves the
            // pen nor becomes the kerning partner of the next one.
            if (g.advance <= 0.0f) continue;
            // What the layout added beyond the glyph's own advance (an overhang kept
            // clear of the next style) grows with the text.
            const RunStyle& logical = layout.styles[g.style];
            // Measured with the same `previous`, so kerning cancels out of the difference. If the
            // layout gave 10, the glyph's own advance is 9 and the scaled one 18.5, then at scale
            // 2 the pen moves 18.5 + 1 * 2 = 20.5.
            const float own = measurer_.advance(logical, previous, g.cp, g.face_of);
            pen += measurer_.advance(style, previous, g.cp, g.face_of) + (g.advance - own) * scale;
            previous = g.cp;
        }
    }
    // The outline and fill passes each read the canvas's transform on entry, so it has to be put
    // back before the next one starts.
    canvas.set_transform(local);
}

void TextEngine::draw_glyph(Canvas& canvas, GlyphAtlas& atlas, const RunStyle& style,
                            const LayoutGlyph& g, Vec2 pen, bool outlines) {
    if (g.cp == U' ' || is_zero_width(g.cp)) return;
    if (outlines && style.outline_size <= 0) return;
    const GlyphPick pick = fonts_.pick(style.font_role, style.size, g.cp, g.face_of);
    if (pick.source < 0) return;
    // The fill asks for outline 0 and the outline pass for the style's size. These are separate
    // atlas entries, each with its own offset from the pen.
    const AtlasGlyph& glyph =
        atlas.glyph(canvas, pick, g.cp, style.italic, measurer_.embolden_px(style, pick),
                    outlines ? style.outline_size : 0);
    if (!glyph.region.valid()) return;
    Color tint = outlines ? style.outline_color : style.color;
    // Colour glyphs such as emoji keep their own colours: a white tint leaves them unchanged, and
    // only the alpha of the chosen colour applies.
    if (glyph.color) tint = Color(1.0f, 1.0f, 1.0f, tint.a);
    const Vec2 at{pen.x + glyph.offset.x, pen.y + glyph.offset.y};
    canvas.draw_texture_rect(glyph.region, {at, glyph.region.size()}, tint);
}

}  // namespace engine
