#pragma once
// Measures text for layout with the real fonts: advances along the fallback chain,
// kerning within one face, synthetic bold included.

#include <map>
#include <tuple>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace engine {

class FontMeasurer : public TextMeasurer {
  public:
    explicit FontMeasurer(FontLibrary& fonts) : fonts_(fonts) {}

    float advance(const RunStyle& style, char32_t previous, char32_t cp, char32_t face_of) override;
    RunMetrics metrics(const RunStyle& style) override;
    // Taken from the glyph picture the atlas draws, so measuring cannot disagree with it.
    float overhang(const RunStyle& style, char32_t cp, char32_t face_of) override;

    // Stroke widening in text pixels for a run's glyphs drawn from `pick`'s face.
    float embolden_px(const RunStyle& style, const GlyphPick& pick) const;

  private:
    FontLibrary& fonts_;
    // Keyed as the glyph atlas keys its pictures: each is rendered once.
    std::map<std::tuple<int, int, int, char32_t, int, bool>, float> overhangs_;
};

}  // namespace engine
