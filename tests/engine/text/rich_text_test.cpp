/*
 * Covers the way from markup to spans to a scrolled box. The parser tests compare text, weight,
 * slant and colour of each span with a hand-written list, starting from the plain fake style. The
 * box tests use FakeMeasurer's fixed advances, so that line breaks, heights and scroll limits can
 * be worked out on paper.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "tests/engine/text/fake_measurer.h"

namespace engine {
namespace {

using test::fake_style;
using test::FakeMeasurer;

struct Expected {
    std::string text;
    bool bold;
    bool italic;
    Color color;
};

// The size check must come first, since the loop indexes both lists. A failed ASSERT leaves only
// this helper, and the calling test carries on.
void expect_spans(const std::vector<TextSpan>& spans, const std::vector<Expected>& expected) {
    ASSERT_EQ(spans.size(), expected.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].text, expected[i].text);
        EXPECT_EQ(spans[i].style.bold, expected[i].bold);
        EXPECT_EQ(spans[i].style.italic, expected[i].italic);
        EXPECT_EQ(spans[i].style.color, expected[i].color);
    }
}

// The default colour, which text outside any colour tag keeps from fake_style().
const Color WHITE{};
const Color RED = Color::rgba8(255, 0, 0);
const Color GREEN = Color::rgba8(0, 0x80, 0);

TEST(RichTextParseTest, NestedTagsCombine) {
    // Three closing tags in a row must not leave empty spans between "red" and "c".
    expect_spans(parse_rich_text("a[b]b[i]bi[color=#ff0000]red[/color][/i][/b]c", fake_style()),
                 {{"a", false, false, WHITE},
                  {"b", true, false, WHITE},
                  {"bi", true, true, WHITE},
                  {"red", true, true, RED},
                  {"c", false, false, WHITE}});
}

TEST(RichTextParseTest, InnerColourWinsAndOuterComesBack) {
    expect_spans(parse_rich_text("[color=#ff0000]r[color=#008000]g[/color]r[/color]", fake_style()),
                 {{"r", false, false, RED}, {"g", false, false, GREEN}, {"r", false, false, RED}});
}

TEST(RichTextParseTest, UnclosedTagsRunToTheEnd) {
    expect_spans(
        parse_rich_text("x[b]bold [i]both", fake_style()),
        {{"x", false, false, WHITE}, {"bold ", true, false, WHITE}, {"both", true, true, WHITE}});
}

TEST(RichTextParseTest, ClosingAnOuterTagClosesTheInnerOnes) {
    expect_spans(parse_rich_text("[b]a[i]b[/b]c", fake_style()),
                 {{"a", true, false, WHITE}, {"b", true, true, WHITE}, {"c", false, false, WHITE}});
}

TEST(RichTextParseTest, WhatIsNotMarkupShowsAsWritten) {
    // Unknown names, colours not in six-digit hex, unfinished or empty brackets and capital
    // letters all stay as text, in one single span.
    const char* cases[] = {"[wave]hi[/wave]", "[color=red]x", "[color=#12]x",
                           "a [b c",          "[]",           "[B]x"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        expect_spans(parse_rich_text(text, fake_style()), {{text, false, false, WHITE}});
    }
}

TEST(RichTextParseTest, StrayClosingTagsAreDropped) {
    // The text on both sides of a dropped tag joins into one span, "ab", as its style never
    // changed.
    expect_spans(parse_rich_text("a[/b]b[/color]", fake_style()), {{"ab", false, false, WHITE}});
}

TEST(RichTextParseTest, KeepsTheBaseStyle) {
    RunStyle base = fake_style(14);
    base.font_role = "handwritten";
    const auto spans = parse_rich_text("[b]x[/b]", base);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].style.font_role, "handwritten");
    EXPECT_EQ(spans[0].style.size, 14);
}

TEST(RichTextBoxTest, ContentHeightFollowsWrappedLines) {
    FakeMeasurer measurer;
    RichTextBox box;
    box.set_base_style(fake_style(10));
    // "three" is 5 x 10 = 50 px and fills the width exactly, which must still fit.
    box.set_size({50, 15});
    box.set_text("[b]one[/b] two three");
    // "one" is bold (3 x 12 px); lines: "one", "two", "three" at 10 px each.
    EXPECT_FLOAT_EQ(box.content_height(measurer), 30.0f);
    // All on one line now: 36 + 10 + 30 + 10 + 50 = 136 px.
    box.set_size({200, 15});
    EXPECT_FLOAT_EQ(box.content_height(measurer), 10.0f);
    box.set_text("");
    EXPECT_FLOAT_EQ(box.content_height(measurer), 0.0f);
}

TEST(RichTextBoxTest, ScrollStaysWithinTheContent) {
    FakeMeasurer measurer;
    RichTextBox box;
    box.set_base_style(fake_style(10));
    // Each word is 40 px wide and takes a line of its own: 5 lines make 50 px. With 20 px visible,
    // the offset can go no further than 30.
    box.set_size({40, 20});
    box.set_text("aaaa bbbb cccc dddd eeee");
    ASSERT_FLOAT_EQ(box.content_height(measurer), 50.0f);
    box.set_scroll_offset(25, measurer);
    EXPECT_FLOAT_EQ(box.scroll_offset(), 25.0f);
    box.set_scroll_offset(1000, measurer);
    EXPECT_FLOAT_EQ(box.scroll_offset(), 30.0f);
    box.set_scroll_offset(-5, measurer);
    EXPECT_FLOAT_EQ(box.scroll_offset(), 0.0f);
    // Starts at the furthest offset, then shortens the text. Once layout() has run, the old 30
    // must have been pulled back to 0, or the box would show empty space.
    box.set_scroll_offset(30, measurer);
    box.set_text("short");
    box.layout(measurer);
    EXPECT_FLOAT_EQ(box.scroll_offset(), 0.0f);
}

}  // namespace
}  // namespace engine
