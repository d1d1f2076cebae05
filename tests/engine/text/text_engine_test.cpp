/*
 * Draws and measures real text through one TextEngine and judges the result by counting pixels in
 * a software canvas. The fixture loads the engine once for its suite. A test builds a SoftCanvas,
 * makes the engine its text backend, draws, then reads the picture back, and TearDown drops the
 * glyph textures so the next canvas starts with none. Expected positions come from the engine's
 * own measuring or layout, so drawing and measuring are checked against each other. The last test
 * stands outside the fixture and builds an engine with no content behind it.
 */
#include "engine/text/text_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/text/font_library.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

// Falls back to the working directory when BW_CONTENT_DIR is unset, so a run without it has to
// start where the content lies.
std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir ? dir : ".";
}

// Counts pixels of the picture inside `area` that pass `test`.
template <typename Test>
int count_pixels(const Image& image, PixelRect area, Test test) {
    // The right and bottom edges are exclusive, so an area with no width or height counts 0.
    // Nothing clips the area to the picture; callers pass rectangles inside it.
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (test(image.get_pixel(x, y))) ++n;
        }
    }
    return n;
}

// Sums the channels, so a dim grey of 0.05 gives 0.15 and is ignored, while 0.2 gives 0.6 and
// counts. This tells text from background only when the text is lighter than a dark ground.
bool lit(Color c) {
    return c.r + c.g + c.b > 0.3f;
}
// Grey and white have equal channels, so antialiased edges of white text do not count. Red and
// blue are not compared directly: (0.5, 0.35, 0.2) passes as uncoloured because both neighbouring
// gaps are 0.15.
bool coloured(Color c) {
    return std::abs(c.r - c.g) > 0.2f || std::abs(c.g - c.b) > 0.2f;
}

class TextEngineTest : public testing::Test {
  protected:
    // release() gives up the smart pointer's ownership, so the static pointer owns the engine
    // until TearDownTestSuite deletes it.
    static void SetUpTestSuite() { engine_ = TextEngine::from_content(content_root()).release(); }
    static void TearDownTestSuite() { delete engine_; }
    // Each test draws on its own renderer; its glyph pages go with it.
    void TearDown() override { engine_->release_textures(); }

    static TextStyle style(int size = 20, Color color = {}) {
        TextStyle s;
        s.size = size;
        s.color = color;
        return s;
    }
    static TextEngine* engine_;
};

TextEngine* TextEngineTest::engine_ = nullptr;

TEST_F(TextEngineTest, DrawsEnglishChineseAndEmojiWhereMeasured) {
    test::SoftCanvas soft(360, 40);
    soft.canvas().set_text_backend(engine_);
    // Both texts end in a space, so the measured boundaries fall in blank pixels and rounding a
    // width down to a whole pixel does not cut into a letter.
    const std::string latin = "Tea time ";
    const std::string chinese = "\u559d\u8336 ";   // 喝茶
    const std::string emoji = "\U0001F370\u2615";  // 🍰☕
    const float latin_w = engine_->measure(latin, style()).x;
    const float chinese_w = engine_->measure(chinese, style()).x;
    const Vec2 all = engine_->measure(latin + chinese + emoji, style());
    EXPECT_GT(chinese_w, 30.0f);
    EXPECT_LT(all.y, 32.0f);

    soft.canvas().draw_string({10, 5}, latin + chinese + emoji, style());
    const Image image = soft.pixels();
    const int x_cjk = 10 + static_cast<int>(latin_w);
    const int x_emoji = x_cjk + static_cast<int>(chinese_w);
    const int bottom = 5 + static_cast<int>(all.y);
    EXPECT_GT(count_pixels(image, {10, 5, x_cjk - 10, bottom - 5}, lit), 40);
    EXPECT_GT(count_pixels(image, {x_cjk, 5, x_emoji - x_cjk, bottom - 5}, lit), 40);
    // Runs from the left edge and over the full height, so an emoji drawn left of its measured
    // place fails here even if enough of it lands in the emoji area.
    EXPECT_EQ(count_pixels(image, {0, 0, x_emoji, 40}, coloured), 0);
    EXPECT_GT(count_pixels(image, {x_emoji, 5, 360 - x_emoji, bottom - 5}, coloured), 40);
    // Looks at the 20 columns that start 2 px past the measured end. The 2 px absorb the rounding
    // down and a soft last edge.
    EXPECT_EQ(count_pixels(image, {static_cast<int>(10 + all.x) + 2, 0, 20, 40}, lit), 0);

    const char* out = std::getenv("BW_BUILD_DIR");
    if (out) image.save_png((std::filesystem::path(out) / "text_sample.png").string());
}

TEST_F(TextEngineTest, GlyphsAreRenderedOnceIntoSharedPages) {
    test::SoftCanvas soft(200, 40);
    soft.canvas().set_text_backend(engine_);
    soft.canvas().draw_string({0, 0}, "abcabc", style(16));
    // The atlas is looked up by renderer, after a first draw has given it glyphs. The pointer is
    // kept across the later draws.
    const GlyphAtlas* atlas = engine_->atlas(soft.canvas().renderer());
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->glyph_count(), 3u);
    soft.canvas().draw_string({0, 20}, "cab", style(16));
    EXPECT_EQ(atlas->glyph_count(), 3u);
    // Size and embolden both tell glyphs apart: the three letters at 16, one "a" at 17 and one
    // emboldened "a" at 16 make 5.
    soft.canvas().draw_string({0, 20}, "a", style(17));
    TextStyle bold = style(16);
    bold.embolden = 1.0f;
    soft.canvas().draw_string({0, 20}, "a", bold);
    EXPECT_EQ(atlas->glyph_count(), 5u);
    EXPECT_EQ(atlas->page_count(), 1);
}

TEST_F(TextEngineTest, OutlineDrawsBehindTheFill) {
    test::SoftCanvas soft(120, 50);
    soft.canvas().set_text_backend(engine_);
    TextStyle s = style(32, Color(1, 1, 1));
    s.outline_size = 3;
    s.outline_color = Color(1, 0, 0);
    soft.canvas().draw_string({10, 5}, "Ho", s);
    const Image image = soft.pixels();
    const PixelRect all{0, 0, 120, 50};
    // An edge pixel blended from fill and outline, such as (1, 0.5, 0.5), matches neither test, so
    // just the solid parts of each colour are counted.
    auto red = [](Color c) { return c.r > 0.8f && c.g < 0.2f; };
    auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    EXPECT_GT(count_pixels(image, all, red), 60);
    EXPECT_GT(count_pixels(image, all, white), 60);
}

// The display face has a dash of its own, narrower than a Chinese character and with
// a gap each side; between Chinese characters the pair must come from the Chinese face
// and read as one unbroken line.
TEST_F(TextEngineTest, ADoubleDashInChineseIsOneUnbrokenLine) {
    TextStyle s = style(16, Color(1, 1, 1));
    s.font_role = "display";
    const TextLayout layout = engine_->layout("台——去", s, {});
    ASSERT_EQ(layout.lines.size(), 1u);
    const std::vector<LayoutGlyph>& glyphs = layout.lines[0].glyphs;
    FontLibrary& fonts = engine_->fonts();
    // glyphs[1] is the first dash, and its face_of names the character whose face it borrows.
    // Passing that to pick() must lead to the same font source as 台 itself.
    EXPECT_EQ(fonts.pick("display", 16, U'—', glyphs[1].face_of).source,
              fonts.pick("display", 16, U'台').source);

    test::SoftCanvas soft(120, 30);
    soft.canvas().set_text_backend(engine_);
    soft.canvas().draw_string({4, 4}, "台——去", s);
    const Image image = soft.pixels();
    // Starts at the first dash, shifted by the drawing origin of 4, and trims 3 px from both ends,
    // where the stroke may stop short of its cell.
    const int from = 4 + static_cast<int>(std::ceil(glyphs[1].x)) + 3;
    const int to = 4 + static_cast<int>(glyphs[2].x + glyphs[2].advance) - 3;
    // More than 16 px at size 16 means the range is wider than one dash and so crosses the join.
    // It also keeps the loop below from passing with no columns to look at.
    ASSERT_GT(to - from, 16);
    for (int x = from; x < to; ++x)
        EXPECT_GT(count_pixels(image, {x, 0, 1, 30}, lit), 0) << "a gap at " << x;
}

TEST_F(TextEngineTest, MeasuresLinesAndBoldWidth) {
    EXPECT_EQ(engine_->measure("", style()), Vec2{});
    const Vec2 one = engine_->measure("tea", style(20));
    const Vec2 two = engine_->measure("tea\ntea", style(20));
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    TextStyle bold = style(20);
    bold.embolden = FontLibrary::BOLD_EMBOLDEN;
    // Emboldening widens each letter's advance by the size times EMBOLDEN_PER_SIZE, hence three
    // letters times 20.
    EXPECT_NEAR(engine_->measure("tea", bold).x, one.x + 3 * 20 * FontLibrary::EMBOLDEN_PER_SIZE,
                0.01f);
}

TEST(TextEngineStandaloneTest, WithoutAManifestItDrawsNothingAndDoesNotFail) {
    test::SoftCanvas soft(40, 20);
    // A missing folder still yields an engine that can be called. It is released by hand below
    // because this test has no fixture to do it.
    auto engine = TextEngine::from_content("/nonexistent/content");
    soft.canvas().set_text_backend(engine.get());
    TextStyle s;
    soft.canvas().draw_string({0, 0}, "tea", s);
    EXPECT_EQ(count_pixels(soft.pixels(), {0, 0, 40, 20}, lit), 0);
    engine->release_textures();
}

}  // namespace
}  // namespace engine
