/*
 * Draws real text with the game's fonts and compares where its pixels end with the width the
 * layout measured. Each case lays text out with the engine's measurer, draws it on a software
 * canvas with a margin, and scans the picture for the first and last inked column. One test goes
 * through styles, faces and scripts; the other looks at the seam between an italic run and the
 * upright text after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_engine.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir ? dir : ".";
}

// Columns holding any drawn pixel, as [first, last + 1); empty when nothing was drawn.
std::pair<int, int> ink_columns(const Image& image) {
    // These starting values make a blank image give {width, 0}, so first > last tells that nothing
    // was drawn.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.get_pixel(x, y);
            // Ink is judged by colour alone, without alpha, so tests must draw in bright colours
            // on a dark ground.
            if (c.r + c.g + c.b > 0.05f) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last + 1};
}

class StyleExtentTest : public testing::Test {
  protected:
    // The engine is shared by the suite because loading fonts is slow. release() hands over
    // ownership, so the teardown has to delete it.
    static void SetUpTestSuite() { engine_ = TextEngine::from_content(content_root()).release(); }
    static void TearDownTestSuite() { delete engine_; }
    void TearDown() override { engine_->release_textures(); }

    // Draws `layout` at x = MARGIN and gives the columns its ink covers.
    static std::pair<int, int> draw(const TextLayout& layout) {
        // The margin on every side gives ink that overshoots the layout room to appear, where a
        // tight canvas would clip it and hide the error.
        test::SoftCanvas soft(static_cast<int>(layout.size.x) + 2 * MARGIN,
                              static_cast<int>(layout.size.y) + 2 * MARGIN);
        engine_->draw_layout(soft.canvas(), {MARGIN, MARGIN}, layout);
        const Image pixels = soft.pixels();
        // Must happen while `soft` is still alive: the textures belong to its renderer, which goes
        // away on return.
        engine_->release_textures();
        return ink_columns(pixels);
    }
    static constexpr int MARGIN = 40;
    static TextEngine* engine_;
};

TextEngine* StyleExtentTest::engine_ = nullptr;

struct StyleCase {
    const char* name;
    bool bold;
    bool italic;
    float embolden;
    int outline;
};

// The measured width is where the next run starts, so a run's ink must end inside it,
// or whatever follows is drawn over. One pixel of slack, plus the outline's own stroke.
TEST_F(StyleExtentTest, DrawnInkStaysInsideTheMeasuredWidthForEveryStyle) {
    const StyleCase styles[] = {
        {"plain", false, false, 0.0f, 0},      {"bold", true, false, 0.0f, 0},
        {"italic", false, true, 0.0f, 0},      {"bold italic", true, true, 0.0f, 0},
        {"emboldened", false, false, 1.5f, 0}, {"italic outline", false, true, 0.0f, 2},
        {"outline", false, false, 0.0f, 3},
    };
    const char* roles[] = {"body", "display", "handwritten", "pixel"};
    const char* texts[] = {"honey", "Mf", "\u8702\u871c", "\u521a"};  // 蜂蜜, 刚
    for (const StyleCase& s : styles) {
        for (const char* role : roles) {
            for (const char* text : texts) {
                RunStyle style;
                style.font_role = role;
                // The pixel face is a bitmap with a 12 px strike, so it is tested at that size.
                style.size = std::string(role) == "pixel" ? 12 : 28;
                style.bold = s.bold;
                style.italic = s.italic;
                style.embolden = s.embolden;
                style.outline_size = s.outline;
                style.color = Color(1, 1, 1);
                style.outline_color = Color(1, 0, 0);
                const TextLayout layout = layout_text(text, style, {}, engine_->measurer());
                const auto [first, last] = draw(layout);
                SCOPED_TRACE(std::string(s.name) + " " + role + " " + text);
                // With an outline of 3 the slack is 4: for a layout 50.2 px wide, ink may start at
                // column 36 and must end by 40 + 51 + 4 = 95.
                const int slack = 1 + s.outline;
                EXPECT_GE(first, MARGIN - slack);
                EXPECT_LE(last, MARGIN + static_cast<int>(std::ceil(layout.size.x)) + slack);
            }
        }
    }
}

// The gallery's case: a slanted run followed by upright text in the same line.
TEST_F(StyleExtentTest, SlantedRunEndsBeforeTheUprightTextAfterIt) {
    for (const char* markup : {"[i]\u8702\u871c[/i]\u521a\u597d", "[b][i]Mf[/i][/b]Mf"}) {
        SCOPED_TRACE(markup);
        RunStyle base;
        base.size = 28;
        base.color = Color(1, 1, 1);
        TextLayout layout = layout_text(parse_rich_text(markup, base), {}, engine_->measurer());
        ASSERT_EQ(layout.lines.size(), 1u);
        std::vector<LayoutGlyph>& glyphs = layout.lines[0].glyphs;
        // Finds where the upright run starts; a glyph's style is an index into layout.styles.
        const auto upright = std::find_if(glyphs.begin(), glyphs.end(), [&](const LayoutGlyph& g) {
            return !layout.styles[g.style].italic;
        });
        ASSERT_NE(upright, glyphs.end());
        // Read before the erase, which invalidates the iterator. Only the slanted glyphs are then
        // drawn, so all ink found is theirs, while layout.size keeps its full width and the canvas
        // has room for any overshoot.
        const float upright_x = upright->x;
        glyphs.erase(upright, glyphs.end());
        const auto [first, last] = draw(layout);
        // Without this check a blank picture would pass, since its `last` is 0.
        EXPECT_LT(first, last);
        // No slack here: the slanted ink must end by the column where the upright text begins,
        // rounded up.
        EXPECT_LE(last, MARGIN + static_cast<int>(std::ceil(upright_x)));
    }
}

}  // namespace
}  // namespace engine
