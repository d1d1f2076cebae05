#include "engine/text/font_measurer.h"

namespace engine {

float FontMeasurer::embolden_px(const RunStyle& style, const GlyphPick& pick) const {
    const float extra = style.embolden + (style.bold ? FontLibrary::BOLD_EMBOLDEN : 0.0f);
    return fonts_.embolden_width(pick.source, style.size, extra);
}

float FontMeasurer::advance(const RunStyle& style, char32_t previous, char32_t cp) {
    const GlyphPick pick = fonts_.pick(style.font_role, style.size, cp);
    float width = fonts_.advance(pick, cp, style.italic, embolden_px(style, pick));
    if (previous != 0) {
        // Kerning pairs only mean something inside one face.
        const GlyphPick before = fonts_.pick(style.font_role, style.size, previous);
        if (before.source == pick.source && before.font_size == pick.font_size) {
            width += fonts_.kerning(pick, previous, cp);
        }
    }
    return width;
}

RunMetrics FontMeasurer::metrics(const RunStyle& style) {
    const LineMetrics m = fonts_.line_metrics(style.font_role, style.size);
    return {m.ascent, m.descent, m.height};
}

}  // namespace engine
