#pragma once
// Fixed advances so layout cases can be worked out by hand: Latin 10 px, CJK 20 px,
// bold adds 2 px, italic glyphs lean 3 px past their advance; a line is the style's
// size high with its baseline at 80 %.

#include "engine/text/text_layout.h"

namespace engine::test {

class FakeMeasurer : public TextMeasurer {
  public:
    float advance(const RunStyle& style, char32_t, char32_t cp, char32_t) override {
        const float base = is_cjk(cp) ? 20.0f : 10.0f;
        return base * static_cast<float>(style.size) / 10.0f + (style.bold ? 2.0f : 0.0f);
    }
    float overhang(const RunStyle& style, char32_t, char32_t) override {
        return style.italic ? 3.0f : 0.0f;
    }
    RunMetrics metrics(const RunStyle& style) override {
        const float size = static_cast<float>(style.size);
        return {size * 0.8f, size * 0.2f, size};
    }
};

inline RunStyle fake_style(int size = 10) {
    RunStyle style;
    style.size = size;
    return style;
}

}  // namespace engine::test
