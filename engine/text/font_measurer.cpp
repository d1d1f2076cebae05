/*
 * Answers the layout's questions about widths by picking a face for each character and asking the
 * font library about it. Advance and overhang both derive the stroke widening from embolden_px,
 * which the text engine also uses when drawing. Overhangs need a rendered glyph, so they are
 * cached; advances are asked for afresh.
 */
#include "engine/text/font_measurer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FontMeasurer::embolden_px(const RunStyle& style, const GlyphPick& pick) const {
    // Bold adds to the style's own embolden value rather than replacing it.
    const float extra = style.embolden + (style.bold ? FontLibrary::BOLD_EMBOLDEN : 0.0f);
    return fonts_.embolden_width(pick.source, style.size, extra);
}

float FontMeasurer::advance(const RunStyle& style, char32_t previous, char32_t cp,
                            char32_t face_of) {
    const GlyphPick pick = fonts_.pick(style.font_role, style.size, cp, face_of);
    float width = fonts_.advance(pick, cp, style.italic, embolden_px(style, pick));
    // A `previous` of 0 means there is no character to kern against.
    if (previous != 0) {
        // Kerning pairs only mean something inside one face.
        const GlyphPick before = fonts_.pick(style.font_role, style.size, previous);
        if (before.source == pick.source && before.font_size == pick.font_size) {
            width += fonts_.kerning(pick, previous, cp);
        }
    }
    return width;
}

float FontMeasurer::overhang(const RunStyle& style, char32_t cp, char32_t face_of) {
    if (cp == U' ') return 0.0f;
    const GlyphPick pick = fonts_.pick(style.font_role, style.size, cp, face_of);
    if (pick.source < 0) return 0.0f;
    // In eighths of a pixel, as the glyph atlas keeps them.
    const float width = embolden_px(style, pick);
    // A width of 0.3 gives 2.4, rounds to 2 eighths, and the glyph is rendered at 0.25.
    const int eighths = static_cast<int>(std::lround(width * 8.0f));
    const int scale = static_cast<int>(std::lround(pick.scale * 1024.0f));
    const auto key = std::make_tuple(pick.source, pick.font_size, scale, cp, eighths, style.italic);
    if (auto it = overhangs_.find(key); it != overhangs_.end()) return it->second;
    float reach = 0.0f;
    if (auto glyph = fonts_.render(pick, cp, style.italic, static_cast<float>(eighths) / 8.0f, 0)) {
        const float ink_right = static_cast<float>(glyph->left + glyph->image.width());
        // Ink ending at 14 with an advance of 12.5 reaches 1.5 too far; ink that ends inside the
        // advance counts as 0.
        reach = std::max(0.0f, ink_right - fonts_.advance(pick, cp, style.italic, width));
    }
    return overhangs_.emplace(key, reach).first->second;
}

RunMetrics FontMeasurer::metrics(const RunStyle& style) {
    const LineMetrics m = fonts_.line_metrics(style.font_role, style.size);
    return {m.ascent, m.descent, m.height};
}

}  // namespace engine
