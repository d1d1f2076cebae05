/*
 * Checks font lookup from the manifest to the finished glyph. The GameFontsTest cases load the
 * real manifest, build one locator and one library for the whole suite, and follow a role through
 * its fallback chain to a picked face, its metrics and its rendered image. The remaining tests
 * need no game fonts: they feed tiny images to the coverage helpers, JSON text to the manifest
 * parser and a temporary folder to the locator.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/io/content.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Without BW_CONTENT_DIR the content is looked for in the working directory, so these tests depend
// on where they are started.
std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir ? dir : ".";
}

// A manifest that can't be read or parsed turns into an empty one instead of stopping the suite
// set-up. The first test asserts that there are faces, which is where such a failure shows
// clearly.
FontManifest game_manifest() {
    const Content content(content_root());
    auto text = content.read_text(FontManifest::CONTENT_PATH);
    if (!text) return {};
    return FontManifest::parse(*text).value_or(FontManifest{});
}

// One library for the suite: opening every face again per test costs seconds.
class GameFontsTest : public testing::Test {
  protected:
    // The locator comes first because the library is built from it; teardown deletes the two in
    // reverse order.
    static void SetUpTestSuite() {
        locator_ = new FontLocator(content_root());
        library_ = new FontLibrary(game_manifest(), *locator_);
    }
    static void TearDownTestSuite() {
        delete library_;
        delete locator_;
    }
    // A negative source means that no face was picked. It must be caught before indexing
    // sources(), and gives an empty role that matches no expected face.
    static std::string role_of(const GlyphPick& pick) {
        return pick.source < 0 ? "" : library_->sources()[pick.source].face.role;
    }
    static FontLocator* locator_;
    static FontLibrary* library_;
};

FontLocator* GameFontsTest::locator_ = nullptr;
FontLibrary* GameFontsTest::library_ = nullptr;

TEST_F(GameFontsTest, EveryFaceOfTheManifestIsFound) {
    const FontManifest manifest = game_manifest();
    ASSERT_FALSE(manifest.faces().empty());
    EXPECT_EQ(locator_->missing_faces(manifest), std::vector<std::string>{});
    EXPECT_EQ(library_->missing_faces(), std::vector<std::string>{});
    EXPECT_EQ(library_->sources().size(), manifest.faces().size());
    for (const FontSource& source : library_->sources()) {
        SCOPED_TRACE(source.face.role);
        // Only the face with the role "emoji" may be marked as colour; every other source must be
        // plain coverage.
        EXPECT_EQ(source.color, source.face.role == "emoji");
    }
}

// Emoji, symbols, then Chinese: the display face behind titles only, the body face
// behind everything.
TEST_F(GameFontsTest, EveryBaseFaceHasItsFallbacksInOrder) {
    // For "body" the full chain is body, emoji, symbols, symbols2, zh_display, zh_body. The order
    // matters because pick() takes the first face that has the character.
    const std::vector<std::string> symbols{"emoji", "symbols", "symbols2"};
    for (const char* role : {"body", "display", "handwritten", "pixel"}) {
        std::vector<std::string> expected{role};
        expected.insert(expected.end(), symbols.begin(), symbols.end());
        expected.push_back("zh_display");
        expected.push_back("zh_body");
        EXPECT_EQ(library_->chain(role), expected);
    }
    // An unknown role gets the body chain, so text with a mistyped role still has faces to draw
    // with.
    EXPECT_EQ(library_->chain("no_such_role"), library_->chain("body"));
}

// One row: the role asked for, the character, and the role of the face that should supply it.
struct PickCase {
    const char* role;
    char32_t cp;
    const char* face;
};

TEST_F(GameFontsTest, EachCharacterComesFromTheFirstFaceThatHasIt) {
    const PickCase cases[] = {
        {"body", U'a', "body"},
        {"pixel", U'a', "pixel"},
        // 茶 is in both Chinese faces: the display face stands first behind every face.
        {"body", U'\u8336', "zh_display"},
        {"pixel", U'\u8336', "zh_display"},
        {"handwritten", U'\u8336', "zh_display"},
        {"display", U'\u8336', "zh_display"},
        {"body", U'\u3002', "zh_display"},        // 。 Chinese punctuation goes with its face
        {"body", U'\u1100', "zh_body"},           // a Hangul jamo only the CJK body face has
        {"display", U'\u1100', "zh_body"},        // ... reached behind the display face too
        {"handwritten", U'\U0001F370', "emoji"},  // 🍰 only in the emoji face
        {"body", U'\u2615', "emoji"},             // ☕ also in Symbols2; emoji comes first
        {"body", U'\U0001F700', "symbols"},       // alchemical sign
        {"display", U'\u265E', "symbols2"},       // chess knight
        {"body", U'\u2042', "body"},              // ⁂ in Noto Sans itself
        {"handwritten", U'\u2042', "zh_body"},    // ... but not in Comic Neue
        {"body", U'\U0010FFFD', "body"},          // nobody has it: the base draws its box
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " U+" + std::to_string(static_cast<uint32_t>(c.cp)));
        EXPECT_EQ(role_of(library_->pick(c.role, 16, c.cp)), c.face);
    }
}

TEST_F(GameFontsTest, EmojiAreColourBitmapsScaledToTheLineWithNoOutline) {
    const GlyphPick pick = library_->pick("body", 16, U'\U0001F370');
    const LineMetrics line = library_->line_metrics("body", 16);
    auto glyph = library_->render(pick, U'\U0001F370', false, 0.0f, 0);
    ASSERT_TRUE(glyph.has_value());
    // The bitmap is scaled to the line: at most one pixel taller than it and at least 70 % of its
    // height. With a line of 20 px, heights from 14 to 21 would pass.
    EXPECT_LE(glyph->image.height(), line.height + 1.0f);
    EXPECT_GE(glyph->image.height(), line.height * 0.7f);
    EXPECT_NEAR(library_->advance(pick, U'\U0001F370', false, 0.0f), line.height,
                line.height * 0.3f);
    bool coloured = false;
    for (int y = 0; y < glyph->image.height(); ++y) {
        for (int x = 0; x < glyph->image.width(); ++x) {
            const Color c = glyph->image.get_pixel(x, y);
            // Grey has equal channels, so a clear gap between red and green or green and blue
            // proves real colour. Pixels at half alpha or less are skipped, which keeps faint
            // edges from deciding the result.
            if (c.a > 0.5f && (std::abs(c.r - c.g) > 0.2f || std::abs(c.g - c.b) > 0.2f))
                coloured = true;
        }
    }
    EXPECT_TRUE(coloured);
    // Asking for an outline of 2 gives no glyph at all for emoji, so callers must handle the empty
    // result.
    EXPECT_FALSE(library_->render(pick, U'\U0001F370', false, 0.0f, 2).has_value());
    // Bold adds no width either, even with the full bold strength passed in.
    EXPECT_EQ(library_->embolden_width(pick.source, 16, FontLibrary::BOLD_EMBOLDEN), 0.0f);
}

TEST_F(GameFontsTest, EmboldeningWidensGlyphsAndAdvances) {
    const GlyphPick pick = library_->pick("body", 32, U'l');
    const float bold = library_->embolden_width(pick.source, 32, FontLibrary::BOLD_EMBOLDEN);
    // The strength is turned into pixels for the given size; at 32 px bold comes to 2 px. That
    // pixel width, not the strength, is what advance() and render() take.
    EXPECT_FLOAT_EQ(bold, 2.0f);
    // Advance and image must grow by the same 2 px. If only the image grew, bold letters would run
    // into their neighbours.
    EXPECT_FLOAT_EQ(library_->advance(pick, U'l', false, bold),
                    library_->advance(pick, U'l', false, 0.0f) + 2.0f);
    auto plain = library_->render(pick, U'l', false, 0.0f, 0);
    auto heavy = library_->render(pick, U'l', false, bold, 0);
    ASSERT_TRUE(plain && heavy);
    EXPECT_EQ(heavy->image.width(), plain->image.width() + 2);

    // The Chinese body face carries its own strength; the pixel face has none (a smeared
    // 12-pixel strike closes up its m and w) and bold widens it by whole pixels.
    const GlyphPick zh = library_->pick("body", 16, U'\u1100');
    // Nothing extra is asked for here, so the half pixel comes from the face alone.
    EXPECT_FLOAT_EQ(library_->embolden_width(zh.source, 16, 0.0f), 0.5f);
    const GlyphPick pixel = library_->pick("pixel", 12, U'a');
    EXPECT_FLOAT_EQ(library_->embolden_width(pixel.source, 12, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(library_->embolden_width(pixel.source, 12, FontLibrary::BOLD_EMBOLDEN), 1.0f);
}

TEST_F(GameFontsTest, PixelFaceUsesItsTwelvePixelStrike) {
    const GlyphPick pick = library_->pick("pixel", 12, U'a');
    const FontSource& source = library_->sources()[pick.source];
    // A face that isn't scalable offers a fixed list of strikes, and pick.font_size is then an
    // index into that list, not a size in pixels.
    ASSERT_FALSE(source.scalable);
    EXPECT_EQ(source.strikes[pick.font_size], 12);
    EXPECT_FLOAT_EQ(library_->line_metrics("pixel", 12).height, 12.0f);
}

// The bitmap pixel face has no outlines for FreeType to stroke: its outline is grown.
TEST_F(GameFontsTest, OutlinedGlyphsAreLargerBySizeOnEverySide) {
    const std::pair<const char*, int> faces[] = {{"body", 24}, {"pixel", 12}};
    for (const auto& [role, size] : faces) {
        SCOPED_TRACE(role);
        const GlyphPick pick = library_->pick(role, size, U'o');
        auto plain = library_->render(pick, U'o', false, 0.0f, 0);
        auto outlined = library_->render(pick, U'o', false, 0.0f, 2);
        ASSERT_TRUE(plain && outlined);
        // An outline of 2 adds 2 px on both sides: 4 to the width and height, while left and top
        // move back by 2. The tolerance of 1 leaves room for rounding at the glyph's edges.
        EXPECT_NEAR(outlined->image.width(), plain->image.width() + 4, 1);
        EXPECT_NEAR(outlined->image.height(), plain->image.height() + 4, 1);
        EXPECT_NEAR(outlined->left, plain->left - 2, 1);
        EXPECT_NEAR(outlined->top, plain->top - 2, 1);
    }
}

// A single opaque pixel smeared by 2 fills 3 columns. Smeared by 0.5 it needs 2 columns, the
// second with half the coverage. A width of zero must return the image unchanged.
TEST(EmboldenCoverageTest, SmearsCoverageRightByTheWidth) {
    Image dot(1, 1, Color(1, 1, 1, 1));
    const Image whole = embolden_coverage(dot, 2.0f);
    ASSERT_EQ(whole.width(), 3);
    for (int x = 0; x < 3; ++x) EXPECT_FLOAT_EQ(whole.get_pixel(x, 0).a, 1.0f);
    const Image part = embolden_coverage(dot, 0.5f);
    ASSERT_EQ(part.width(), 2);
    EXPECT_FLOAT_EQ(part.get_pixel(0, 0).a, 1.0f);
    EXPECT_NEAR(part.get_pixel(1, 0).a, 0.5f, 0.01f);
    EXPECT_EQ(embolden_coverage(dot, 0.0f), dot);
}

// One pixel grown by 2 becomes 1 + 2 x 2 = 5 wide and high. Each pixel keeps alpha 0.5, corners
// included: overlapping copies must not add up to something more opaque.
TEST(OutlineCoverageTest, GrowsCoverageOnEverySideWithSquareCorners) {
    Image dot(1, 1, Color(1, 1, 1, 0.5f));
    const Image grown = outline_coverage(dot, 2);
    ASSERT_EQ(grown.width(), 5);
    ASSERT_EQ(grown.height(), 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_NEAR(grown.get_pixel(x, y).a, 0.5f, 0.01f);
    }
    EXPECT_EQ(outline_coverage(dot, 0), dot);
}

// Bad entries are dropped one by one without losing the rest. "broken" has neither family nor
// file, so 3 of 4 faces remain; "odd" keeps its place through its file although its family is a
// number, and its embolden of -3 reads as 0. The 7 among the bases is skipped. Only a root that
// isn't an object, or text that isn't JSON, yields no manifest.
TEST(FontManifestTest, ReadsFacesAndChains) {
    auto manifest = FontManifest::parse(R"({
        "faces": {
            "body": {"family": "Noto Sans", "file": "assets/fonts/a.ttf"},
            "zh": {"family": "Noto Sans CJK SC", "index": 2, "embolden": 0.5},
            "broken": {"style": "Bold"},
            "odd": {"family": 12, "file": "assets/fonts/b.ttf", "embolden": -3}
        },
        "bases": ["body", 7],
        "fallbacks": ["zh"]
    })");
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->faces().size(), 3u);
    EXPECT_EQ(manifest->find("broken"), nullptr);
    EXPECT_FLOAT_EQ(manifest->find("zh")->embolden, 0.5f);
    EXPECT_EQ(manifest->find("zh")->index, 2);
    EXPECT_FLOAT_EQ(manifest->find("odd")->embolden, 0.0f);
    EXPECT_EQ(manifest->bases(), std::vector<std::string>{"body"});
    EXPECT_EQ(manifest->fallbacks(), std::vector<std::string>{"zh"});
    EXPECT_FALSE(FontManifest::parse("[1, 2]").has_value());
    EXPECT_FALSE(FontManifest::parse("{not json").has_value());
}

TEST(FontLocatorTest, BundledCopiesMustLieInsideTheContentFolder) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "content/assets/fonts");
    std::ofstream(dir.path() / "content/assets/fonts/face.ttf") << "x";
    std::ofstream(dir.path() / "outside.ttf") << "x";
    const FontLocator locator(dir.path() / "content");
    // Makes a face whose family should exist on no machine, so the result hangs on the file path
    // alone.
    auto bundled = [](const std::string& file) {
        FontFace face;
        face.role = "r";
        face.family = "No Such Family Anywhere";
        face.file = file;
        return face;
    };
    EXPECT_TRUE(locator.locate(bundled("assets/fonts/face.ttf")).has_value());
    // This file and the absolute path below both exist, so they are refused for where they lie.
    // The last case lies inside the folder but doesn't exist.
    EXPECT_FALSE(locator.locate(bundled("../outside.ttf")).has_value());
    EXPECT_FALSE(locator.locate(bundled((dir.path() / "outside.ttf").string())).has_value());
    EXPECT_FALSE(locator.locate(bundled("assets/fonts/none.ttf")).has_value());

    FontManifest manifest;
    manifest.add_face(bundled("assets/fonts/none.ttf"));
    // A fallback role without a declared face is reported too, after the declared faces that
    // couldn't be found.
    manifest.set_fallbacks({"ghost"});
    EXPECT_EQ(locator.missing_faces(manifest),
              (std::vector<std::string>{"r (No Such Family Anywhere)", "ghost (not declared)"}));
}

}  // namespace
}  // namespace engine
