/*
 * Checks line breaking, alignment, line metrics and face choice in layout_text, and the UTF-8
 * conversion beneath it, without loading a font. FakeMeasurer gives round numbers: at the default
 * size a Latin letter, a space or the ellipsis is 10 px wide and a Chinese character or its
 * punctuation 20, so the expected widths can be added up by hand. Wrapping is driven by a table of
 * cases; the other layout tests read positions and sizes straight from the TextLayout.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "tests/engine/text/fake_measurer.h"

namespace engine {
namespace {

using test::fake_style;
using test::FakeMeasurer;

std::vector<std::string> lines_of(const TextLayout& layout) {
    std::vector<std::string> out;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        out.push_back(encode_utf8(layout.line_text(i)));
    return out;
}

// Zero for max_width or max_lines means no limit. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct WrapCase {
    const char* name;
    const char* text;
    float max_width;
    int max_lines;
    std::vector<std::string> lines;
};

class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksAsExpected) {
    const WrapCase& c = GetParam();
    FakeMeasurer measurer;
    LayoutOptions options;
    options.max_width = c.max_width;
    options.max_lines = c.max_lines;
    const TextLayout layout = layout_text(c.text, fake_style(), options, measurer);
    EXPECT_EQ(lines_of(layout), c.lines);
    for (const LayoutLine& line : layout.lines) {
        // A line of one glyph cannot be broken further, so it is let off the width check.
        if (c.max_width > 0 && line.glyphs.size() > 1) {
            EXPECT_LE(line.width, c.max_width);
        }
    }
}

// "tea time" is 80 px and just fits 80; spaces at a break neither count nor stay in the line. In
// "一二「三四」" the mark 「 would still fit at 60 but may not end a line, so it moves down. The ellipsis
// is put on the last line as already wrapped, and glyphs are dropped until it fits: "tea time"
// plus the mark is 90, so the "e" goes, while "three" stays alone though "three f…" would fit 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    testing::Values(
        WrapCase{"fits", "tea time", 100, 0, {"tea time"}},
        WrapCase{"word_boundary", "tea time now", 80, 0, {"tea time", "now"}},
        WrapCase{"spaces_hang_at_break", "tea    time", 40, 0, {"tea", "time"}},
        WrapCase{"long_word_forced", "abcdefghij", 40, 0, {"abcd", "efgh", "ij"}},
        WrapCase{"newlines_kept", "a\n\nb", 0, 0, {"a", "", "b"}},
        WrapCase{"no_width_no_wrap", "a long line of text", 0, 0, {"a long line of text"}},
        WrapCase{"cjk_between_chars", "我喜欢喝茶和咖啡", 60, 0, {"我喜欢", "喝茶和", "咖啡"}},
        // "，" may not start a line: the character before it moves down with it.
        WrapCase{"cjk_closing_punct", "一二三，四五", 60, 0, {"一二", "三，四", "五"}},
        WrapCase{"cjk_full_stop", "一二三。", 60, 0, {"一二", "三。"}},
        WrapCase{"cjk_opening_quote", "一二「三四」", 60, 0, {"一二", "「三", "四」"}},
        WrapCase{"mixed_latin_cjk", "tea 茶", 40, 0, {"tea", "茶"}},
        WrapCase{"ellipsis_cut", "tea time now", 80, 1, {"tea tim\xE2\x80\xA6"}},
        WrapCase{
            "ellipsis_two_lines", "one two three four", 80, 2, {"one two", "three\xE2\x80\xA6"}},
        WrapCase{"ellipsis_no_width", "a\nb\nc", 0, 2, {"a", "b\xE2\x80\xA6"}},
        WrapCase{"ellipsis_cjk", "我喜欢喝茶和咖啡", 60, 2, {"我喜欢", "喝茶\xE2\x80\xA6"}},
        WrapCase{"no_ellipsis_when_it_fits", "tea time", 80, 1, {"tea time"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(TextLayoutTest, ReportsTruncationAndKeepsEllipsisInsideWidth) {
    FakeMeasurer measurer;
    LayoutOptions options;
    // "abcd" takes 40 of the 45 px, but with the ellipsis it would need 50, so "d" is dropped and
    // the line ends at 40.
    options.max_width = 45;
    options.max_lines = 1;
    const TextLayout layout = layout_text("abcdefgh", fake_style(), options, measurer);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(encode_utf8(layout.line_text(0)), "abc\xE2\x80\xA6");
    EXPECT_LE(layout.lines[0].width, 45.0f);
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    FakeMeasurer measurer;
    LayoutOptions options;
    options.max_width = 100;
    options.align = TextAlign::CENTER;
    TextLayout centred = layout_text("ab", fake_style(), options, measurer);
    // "ab" is 20 px wide: centred it starts at (100 - 20) / 2 = 40, and at the right at 100 - 20 =
    // 80.
    EXPECT_FLOAT_EQ(centred.lines[0].x, 40.0f);
    options.align = TextAlign::RIGHT;
    TextLayout right = layout_text("ab", fake_style(), options, measurer);
    EXPECT_FLOAT_EQ(right.lines[0].x, 80.0f);
    EXPECT_FLOAT_EQ(right.size.x, 100.0f);
}

TEST(TextLayoutTest, LineHeightFollowsTheTallestRun) {
    FakeMeasurer measurer;
    // The fake's glyphs are as wide as their size and its baseline lies at 0.8 of it. The size 20
    // run sets the first line: height 20, baseline 16. The second line starts at 20 + 3 = 23, has
    // its baseline at 23 + 8 = 31 and ends at 33, with no spacing added after it.
    std::vector<TextSpan> spans{
        {"small ", fake_style(10)}, {"BIG", fake_style(20)}, {"\nnext", fake_style(10)}};
    LayoutOptions options;
    options.line_spacing = 3;
    const TextLayout layout = layout_text(spans, options, measurer);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 20.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 16.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 23.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline, 31.0f);
    EXPECT_FLOAT_EQ(layout.size.y, 33.0f);
    EXPECT_FLOAT_EQ(layout.size.x, 60.0f + 60.0f);
}

TEST(TextLayoutTest, EmptyTextHasNoLinesAndZeroWidthCharactersNoAdvance) {
    FakeMeasurer measurer;
    EXPECT_TRUE(layout_text("", fake_style(), {}, measurer).lines.empty());
    // The joiner and the variation selector add nothing, which leaves the two letters at 10 px
    // apiece.
    const TextLayout layout = layout_text("a\u200Db\uFE0F", fake_style(), {}, measurer);
    EXPECT_FLOAT_EQ(layout.size.x, 20.0f);
}

// Slanted glyphs lean 3 px past their advance (see the fake): upright text after them
// starts clear of it, slanted text may sit under it, and a line's width holds it.
// "——" in Chinese is one line drawn from the Chinese face around it; in Latin text, or
// set off by spaces, a dash keeps its own face.
TEST(TextLayoutTest, SharedPunctuationTakesTheFaceOfTheCjkTextItStandsAgainst) {
    struct Case {
        const char* text;
        std::u32string faces;  // face_of per glyph, U'.' for none
    };
    // With Chinese on both sides the text before wins, so both dashes of "台——去" follow 台. With
    // none before, the text after decides, as for the opening quote and for "…" after Latin text.
    // A space next to the dash breaks the contact.
    const Case cases[] = {
        {"台——去", U".台台."}, {"——去", U"去去."},   {"“茶”", U"茶.茶"},
        {"a—b", U"..."},       {"台 — b", U"....."}, {"tea…茶", U"...茶."},
    };
    test::FakeMeasurer measurer;
    for (const Case& c : cases) {
        const TextLayout layout = layout_text(c.text, fake_style(), {}, measurer);
        ASSERT_EQ(layout.lines.size(), 1u) << c.text;
        std::u32string faces;
        for (const LayoutGlyph& g : layout.lines[0].glyphs)
            faces.push_back(g.face_of ? g.face_of : U'.');
        EXPECT_TRUE(faces == c.faces) << c.text;
    }
}

TEST(TextLayoutTest, ItalicOverhangIsKeptClearOfTheNextStyleAndCountedInTheWidth) {
    FakeMeasurer measurer;
    RunStyle italic = fake_style();
    italic.italic = true;
    RunStyle bold_italic = italic;
    bold_italic.bold = true;
    // "ab" ends at 20 and leans to 23, so the upright "c" starts there. "d" follows at 33 with no
    // gap, and "e" sits at 43, under the lean of "d", although its style differs. The bold "e" is
    // 12 px wide and leans 3 more, which makes the width 58.
    const std::vector<TextSpan> spans{
        {"ab", italic}, {"c", fake_style()}, {"d", italic}, {"e", bold_italic}};
    const TextLayout layout = layout_text(spans, {}, measurer);
    ASSERT_EQ(layout.lines.size(), 1u);
    const std::vector<LayoutGlyph>& g = layout.lines[0].glyphs;
    ASSERT_EQ(g.size(), 5u);
    EXPECT_FLOAT_EQ(g[1].x, 10.0f);
    EXPECT_FLOAT_EQ(g[2].x, 23.0f);
    EXPECT_FLOAT_EQ(g[3].x, 33.0f);
    EXPECT_FLOAT_EQ(g[4].x, 43.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 43.0f + 12.0f + 3.0f);

    LayoutOptions options;
    // Two slanted letters need 20 px and 3 for the lean, so 23 just holds them and 22 forces a
    // break.
    options.max_width = 23.0f;
    EXPECT_EQ(lines_of(layout_text("aa", italic, options, measurer)),
              std::vector<std::string>{"aa"});
    options.max_width = 22.0f;
    EXPECT_EQ(lines_of(layout_text("aa", italic, options, measurer)),
              (std::vector<std::string>{"a", "a"}));
}

TEST(Utf8Test, MalformedBytesReadAsReplacement) {
    // The literal is split because a hex escape runs on through hex digits: written in one piece,
    // the "b" would become part of the number.
    EXPECT_EQ(decode_utf8("a\xFF"
                          "b"),
              U"a\uFFFDb");
    // One replacement stands for each rejected byte, not for the whole broken sequence: here a
    // three-byte character cut off after two.
    EXPECT_EQ(decode_utf8("\xE8\x8C"), U"\uFFFD\uFFFD");
    // An overlong form of "/", refused although its bits would decode to a plain character.
    EXPECT_EQ(decode_utf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    // The bytes spell U+D800, a surrogate, which UTF-8 does not allow.
    EXPECT_EQ(decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(encode_utf8(decode_utf8("茶☕🍰")), "茶☕🍰");
    EXPECT_TRUE(is_valid_utf8("茶☕🍰 tea"));
    // The last entry would be U+110000, one past the highest code point.
    for (const char* bad : {"a\xFF", "\xE8\x8C", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
}

}  // namespace
}  // namespace engine
