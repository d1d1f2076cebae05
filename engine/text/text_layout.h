#pragma once
// Lines of styled text: measuring per run, wrapping at word boundaries and between
// CJK characters, a line limit ending in an ellipsis, alignment and line heights.
// Pure logic over a `TextMeasurer`, so tests can measure with a fake.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RunStyle {
    std::string font_role = "body";
    int size = 16;
    Color color;
    bool bold = false;
    bool italic = false;
    float embolden = 0.0f;
    int outline_size = 0;
    Color outline_color{0, 0, 0, 1};
    bool operator==(const RunStyle&) const = default;
};

struct TextSpan {
    std::string text;  // UTF-8
    RunStyle style;
};

struct RunMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Pen advance of `cp`, with the kerning after `previous` (0 at a run's start), drawn
    // from the face that draws `face_of` when that face has it (0: `cp`'s own face).
    virtual float advance(const RunStyle& style, char32_t previous, char32_t cp,
                          char32_t face_of) = 0;
    virtual RunMetrics metrics(const RunStyle& style) = 0;
    // How far the drawn glyph reaches right of its advance (a slanted glyph leans over
    // the next one). Layout keeps it clear before a change of style and at a line's end.
    virtual float overhang(const RunStyle& style, char32_t cp, char32_t face_of) {
        (void)style;
        (void)cp;
        (void)face_of;
        return 0.0f;
    }
};

enum class TextAlign { LEFT, CENTER, RIGHT };

struct LayoutOptions {
    // 0: lines break only at newlines.
    float max_width = 0.0f;
    // 0: no limit; otherwise the last shown line ends in "…" when text is cut.
    int max_lines = 0;
    TextAlign align = TextAlign::LEFT;
    // Extra pixels between lines.
    float line_spacing = 0.0f;
};

struct LayoutGlyph {
    char32_t cp = 0;
    int style = 0;   // index into TextLayout::styles
    float x = 0.0f;  // pen position from the line's left edge
    float advance = 0.0f;
    // Shared punctuation beside CJK text: the character whose face draws it (0: its own).
    char32_t face_of = 0;
};

struct LayoutLine {
    std::vector<LayoutGlyph> glyphs;
    float x = 0.0f;  // left edge after alignment
    float top = 0.0f;
    float baseline = 0.0f;  // from the layout's top
    float width = 0.0f;     // up to the last glyph's ink
    float height = 0.0f;
};

struct TextLayout {
    std::vector<RunStyle> styles;
    std::vector<LayoutLine> lines;
    Vec2 size;  // width of the widest line (or max_width when set), total height
    bool truncated = false;

    std::u32string line_text(size_t line) const;
};

constexpr char32_t ELLIPSIS = U'\u2026';

// Characters that never start a line (closing punctuation) or end one (opening).
bool is_no_break_before(char32_t cp);
bool is_no_break_after(char32_t cp);
// Ideographs, kana, hangul and full-width forms: a line may break between any two.
bool is_cjk(char32_t cp);
// Drawn with no width and no picture (joiners, variation selectors).
bool is_zero_width(char32_t cp);
// Dashes, the ellipsis and curly quotes, which Chinese and Latin text both use: in
// Chinese text they come from the Chinese face, so "——" is one unbroken line.
bool is_shared_punctuation(char32_t cp);

TextLayout layout_text(const std::vector<TextSpan>& spans, const LayoutOptions& options,
                       TextMeasurer& measurer);
TextLayout layout_text(std::string_view utf8, const RunStyle& style, const LayoutOptions& options,
                       TextMeasurer& measurer);

}  // namespace engine
