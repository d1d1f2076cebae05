/*
 * Turns styled UTF-8 spans into lines of positioned glyphs. The spans are flattened into one array
 * of measured items, the array is cut into paragraphs at newlines, and each paragraph is wrapped
 * greedily into index ranges that become lines. The line limit, alignment and stacking come last,
 * because they need finished widths and heights. A style is carried throughout as the index of its
 * span, so the order of the spans must not change between the steps.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {

namespace {

// Widths within this much of the limit still fit: sums of float advances drift.
constexpr float FIT_SLACK = 0.01f;

// One code point with its measurements. Newlines and zero-width characters keep an advance of 0
// but stay in the array, since they still steer line breaking.
struct Item {
    char32_t cp = 0;
    int style = 0;
    float advance = 0.0f;
    float overhang = 0.0f;
    char32_t face_of = 0;
};

bool is_space(char32_t cp) {
    return cp == U' ' || cp == U'\u3000' || cp == U'\u00A0';
}

// Needs j of at least 1. The order of the tests matters: a no-break space also counts as a space,
// and CJK brackets and stops also count as CJK, so the prohibitions must come before the
// permissions.
bool break_allowed_before(const std::vector<Item>& items, size_t j) {
    const char32_t prev = items[j - 1].cp;
    const char32_t cp = items[j].cp;
    // Refusing a break before a space leaves it at the end of the line, where emit() trims it.
    // Closing marks are refused even after a space.
    if (is_space(cp) || is_no_break_before(cp)) return false;
    if (prev == U'\u00A0') return false;
    if (is_space(prev) || prev == U'\u200B') return true;
    if (is_no_break_after(prev)) return false;
    return is_cjk(cp) || is_cjk(prev);
}

// A glyph may lean over the next one of its own style (that is how italics and a
// hooked f read), and slanted text over slanted text, but not over a change of style:
// there its overhang joins its advance.
void keep_overhangs_clear(std::vector<Item>& items, const std::vector<TextSpan>& spans) {
    // items.size() stands for "no glyph yet in this paragraph". A newline restores it, as glyphs
    // on different lines cannot touch.
    size_t last = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.cp == U'\n') last = items.size();
        // Items without an advance are passed over, so `last` stays on the glyph whose overhang
        // could really reach the next one.
        if (item.cp == U'\n' || item.advance <= 0.0f) continue;
        if (last < items.size()) {
            const RunStyle& before = spans[items[last].style].style;
            const RunStyle& here = spans[item.style].style;
            if (!(before == here) && !(before.italic && here.italic)) {
                // An italic glyph with advance 8 and overhang 2 before upright text becomes
                // advance 10, overhang 0. The overhang is cleared so that wrapping and line width
                // don't count it twice.
                items[last].advance += items[last].overhang;
                items[last].overhang = 0.0f;
            }
        }
        last = i;
    }
}

// For each run of shared punctuation, the CJK character it stands against: the one
// before it, else the one after it.
std::vector<char32_t> punctuation_faces(const std::u32string& text) {
    std::vector<char32_t> faces(text.size(), 0);
    for (size_t i = 0; i < text.size();) {
        if (!is_shared_punctuation(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && is_shared_punctuation(text[end])) ++end;
        char32_t face = 0;
        // The preceding character wins: in "好——" both dashes get 好. In "a…好" the ellipsis takes
        // the following 好, and between Latin letters the face stays 0.
        if (i > 0 && is_cjk(text[i - 1]))
            face = text[i - 1];
        else if (end < text.size() && is_cjk(text[end]))
            face = text[end];
        std::fill(faces.begin() + static_cast<std::ptrdiff_t>(i),
                  faces.begin() + static_cast<std::ptrdiff_t>(end), face);
        i = end;
    }
    return faces;
}

// Faces and kerning are worked out within one span, so neither looks at the neighbouring span's
// text.
std::vector<Item> flatten(const std::vector<TextSpan>& spans, TextMeasurer& measurer) {
    std::vector<Item> items;
    for (size_t s = 0; s < spans.size(); ++s) {
        std::u32string text;
        for (char32_t cp : decode_utf8(spans[s].text)) {
            // Dropping the carriage return makes CR LF count as a single newline.
            if (cp == U'\r') continue;
            text.push_back(cp == U'\t' ? U' ' : cp);
        }
        const std::vector<char32_t> faces = punctuation_faces(text);
        char32_t previous = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t cp = text[i];
            Item item{cp, static_cast<int>(s), 0.0f, 0.0f, faces[i]};
            if (cp != U'\n' && !is_zero_width(cp)) {
                item.advance = measurer.advance(spans[s].style, previous, cp, item.face_of);
                item.overhang = std::max(0.0f, measurer.overhang(spans[s].style, cp, item.face_of));
                // Only measured characters become `previous`, so kerning looks past a zero-width
                // character to the one before it.
                previous = cp;
            }
            items.push_back(item);
        }
    }
    // Runs after all the spans are in, because a change of style happens at the border between two
    // spans.
    keep_overhangs_clear(items, spans);
    return items;
}

// Holds references only, so the items, spans, measurer and layout must outlive it.
class LineBuilder {
  public:
    LineBuilder(const std::vector<Item>& items, const std::vector<TextSpan>& spans,
                TextMeasurer& measurer, TextLayout& out)
        : items_(items), spans_(spans), measurer_(measurer), out_(out) {}

    // `style` sizes an empty line.
    void emit(size_t begin, size_t end, int style) {
        while (end > begin && is_space(items_[end - 1].cp)) --end;
        LayoutLine line;
        float pen = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        auto take_metrics = [&](int s) {
            const RunMetrics m = measurer_.metrics(spans_[s].style);
            ascent = std::max(ascent, m.ascent);
            // Taken from the full height rather than m.descent, so the line is at least as tall as
            // each style's height.
            descent = std::max(descent, m.height - m.ascent);
        };
        // Also reached when trimming removed everything, so a blank line still gets a height.
        if (begin == end) take_metrics(style);
        int last_style = -1;
        float overhang = 0.0f;
        for (size_t i = begin; i < end; ++i) {
            const Item& item = items_[i];
            line.glyphs.push_back({item.cp, item.style, pen, item.advance, item.face_of});
            pen += item.advance;
            // A trailing zero-width item must not hide the overhang of the visible glyph before
            // it.
            if (item.advance > 0.0f) overhang = item.overhang;
            if (item.style != last_style) take_metrics(item.style);
            last_style = item.style;
        }
        line.width = pen + overhang;
        // Measured from the line's own top for now; layout_text adds the line's position later.
        line.baseline = ascent;
        line.height = ascent + descent;
        out_.lines.push_back(std::move(line));
    }

  private:
    const std::vector<Item>& items_;
    const std::vector<TextSpan>& spans_;
    TextMeasurer& measurer_;
    TextLayout& out_;
};

// Greedy wrapping of items [begin, end). With a limit of 50 and characters 10 wide, "abc defg"
// overflows at "e" (50 + 10), goes back to the opportunity before "d", and gives "abc" and "defg".
void wrap_paragraph(const std::vector<Item>& items, size_t begin, size_t end, int style,
                    float max_width, LineBuilder& builder) {
    if (begin == end) {
        builder.emit(begin, end, style);
        return;
    }
    size_t start = begin;
    while (start < end) {
        size_t line_end = end;
        // Equal to `start` means that no break has been found on this line.
        size_t opportunity = start;
        float pen = 0.0f;
        for (size_t j = start; j < end; ++j) {
            if (j > start && break_allowed_before(items, j)) opportunity = j;
            const Item& item = items[j];
            // The j > start test puts at least one item on a line, however narrow the limit, so
            // the outer loop always advances. Spaces cannot overflow, as they are trimmed at a
            // line's end.
            if (max_width > 0.0f && j > start && !is_space(item.cp) &&
                pen + item.advance + item.overhang > max_width + FIT_SLACK) {
                // Without an opportunity, a long word is cut right before the character that
                // doesn't fit.
                line_end = opportunity > start ? opportunity : j;
                break;
            }
            pen += item.advance;
        }
        builder.emit(start, line_end, items[start].style);
        // Spaces at a wrap are dropped here, while those that open a paragraph are kept as
        // indentation.
        start = line_end;
        while (start < end && is_space(items[start].cp)) ++start;
    }
}

// Cuts glyphs from the end until the ellipsis fits. With a limit of 50 and every glyph 10 wide, a
// line of five loses one: 40 + 10 fits. If nothing is left, the ellipsis stands alone even when it
// is wider than the limit.
void add_ellipsis(LayoutLine& line, const std::vector<TextSpan>& spans, int fallback_style,
                  float max_width, TextMeasurer& measurer) {
    const int style = line.glyphs.empty() ? fallback_style : line.glyphs.back().style;
    const float width = measurer.advance(spans[style].style, 0, ELLIPSIS, 0);
    const float overhang = std::max(0.0f, measurer.overhang(spans[style].style, ELLIPSIS, 0));
    auto trim_spaces = [&] {
        while (!line.glyphs.empty() && is_space(line.glyphs.back().cp)) line.glyphs.pop_back();
    };
    // Read from the last glyph each time, so it follows the removals and, after the push, includes
    // the ellipsis.
    auto pen = [&] {
        return line.glyphs.empty() ? 0.0f : line.glyphs.back().x + line.glyphs.back().advance;
    };
    trim_spaces();
    while (max_width > 0.0f && !line.glyphs.empty() &&
           pen() + width + overhang > max_width + FIT_SLACK) {
        line.glyphs.pop_back();
        trim_spaces();
    }
    line.glyphs.push_back({ELLIPSIS, style, pen(), width});
    line.width = pen() + overhang;
}

}  // namespace

// The em dash and the ellipsis are listed, so doubled ones are not split across lines.
bool is_no_break_before(char32_t cp) {
    static constexpr std::u32string_view CLOSING =
        U",.!?;:)]}%\u2019\u201D\u2026\u2014\u00BB"
        U"\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u301F\u30FC\u309D\u309E\u30FD"
        U"\u30FE"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E\uFF60";
    return CLOSING.find(cp) != std::u32string_view::npos;
}

bool is_no_break_after(char32_t cp) {
    static constexpr std::u32string_view OPENING =
        U"([{\u2018\u201C\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u301D"
        U"\uFF08\uFF3B\uFF5B\uFF5F";
    return OPENING.find(cp) != std::u32string_view::npos;
}

// These ranges take in CJK punctuation and the ideographic space as well as letters, so callers
// must test for those first.
bool is_cjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool is_zero_width(char32_t cp) {
    return cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x2060 || cp == 0xFEFF ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

bool is_shared_punctuation(char32_t cp) {
    return cp == U'\u2014' || cp == U'\u2015' || cp == U'\u2026' || cp == U'\u2018' ||
           cp == U'\u2019' || cp == U'\u201C' || cp == U'\u201D';
}

// An index past the end gives an empty string. The text is what is laid out: without trimmed
// spaces, with an added ellipsis.
std::u32string TextLayout::line_text(size_t line) const {
    std::u32string out;
    if (line >= lines.size()) return out;
    for (const LayoutGlyph& g : lines[line].glyphs) out.push_back(g.cp);
    return out;
}

TextLayout layout_text(const std::vector<TextSpan>& spans, const LayoutOptions& options,
                       TextMeasurer& measurer) {
    TextLayout layout;
    // Filled in span order, which is what makes LayoutGlyph::style a valid index.
    for (const TextSpan& span : spans) layout.styles.push_back(span.style);
    const std::vector<Item> items = flatten(spans, measurer);
    if (items.empty()) return layout;

    LineBuilder builder(items, spans, measurer, layout);
    size_t begin = 0;
    // The extra step at i == items.size() closes the last paragraph, so "a\n" gives two lines, the
    // second one empty.
    for (size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && items[i].cp != U'\n') continue;
        // An empty line takes its height from the style of its newline, or of the last item at the
        // end of the text.
        const int style = i < items.size() ? items[i].style : items.back().style;
        wrap_paragraph(items, begin, i, style, options.max_width, builder);
        begin = i + 1;
    }

    if (options.max_lines > 0 && static_cast<int>(layout.lines.size()) > options.max_lines) {
        layout.lines.resize(static_cast<size_t>(options.max_lines));
        layout.truncated = true;
        add_ellipsis(layout.lines.back(), spans, items.back().style, options.max_width, measurer);
    }

    float widest = 0.0f;
    for (const LayoutLine& line : layout.lines) widest = std::max(widest, line.width);
    const float box = options.max_width > 0.0f ? options.max_width : widest;
    float top = 0.0f;
    for (LayoutLine& line : layout.lines) {
        if (options.align == TextAlign::CENTER) line.x = (box - line.width) * 0.5f;
        if (options.align == TextAlign::RIGHT) line.x = box - line.width;
        line.top = top;
        line.baseline += top;
        top += line.height + options.line_spacing;
    }
    // The loop added spacing after the last line too, so one is taken back.
    layout.size = {box, top - options.line_spacing};
    return layout;
}

TextLayout layout_text(std::string_view utf8, const RunStyle& style, const LayoutOptions& options,
                       TextMeasurer& measurer) {
    return layout_text(std::vector<TextSpan>{{std::string(utf8), style}}, options, measurer);
}

}  // namespace engine
