/*
 * Writes small generated pictures and text files into a temporary folder, asks a texture cache for
 * them by relative path and checks the regions, images and animation sets it returns. The fixture
 * ties folder, software canvas, content and cache together, so a test writes its files first and
 * then queries the cache. Where the pixels matter, a region is drawn to the canvas and read back,
 * which checks its source rectangle as well as its texture.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "tests/engine/render/soft_canvas.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    TextureCacheTest()
        : soft_(32, 32), content_(dir_.path()), cache_(soft_.canvas(), content_, 256) {
        // An ofstream does not create missing folders, so art must exist before a test writes into
        // it.
        std::filesystem::create_directories(dir_.path() / "art");
    }
    // A failed ASSERT here returns from this helper only; the test itself runs on.
    void write_png(const std::string& rel, const Image& img) {
        ASSERT_TRUE(img.save_png((dir_.path() / rel).string()));
    }
    void write_text(const std::string& rel, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // cache reads it.
        std::ofstream(dir_.path() / rel) << text;
    }
    // Draws the region at the top-left corner of a cleared canvas.
    uint32_t drawn_at(const TextureRegion& region, int x, int y) {
        // Clearing first removes the previous draw, so a pixel the region does not cover reads as
        // opaque black.
        soft_.canvas().clear(Color(0, 0, 0, 1));
        soft_.canvas().draw_texture(region, {0, 0});
        return soft_.at(x, y);
    }

    // Members are built in this order and destroyed in reverse: content_ needs the folder's path,
    // and cache_ needs both the canvas and content_, so cache_ must stay last.
    test::TempDir dir_;
    test::SoftCanvas soft_;
    Content content_;
    TextureCache cache_;
};

TEST_F(TextureCacheTest, SmallPicturesShareAPageLargeOnesDoNot) {
    write_png("art/a.png", test::quadrant_image(8, 8));
    write_png("art/b.png", Image(10, 6, Color(0, 1, 0)));
    // At 300 pixels this is wider than the 256 passed to the cache, so it cannot fit on a shared
    // page.
    write_png("art/big.png", Image(300, 4, Color(0, 0, 1)));

    TextureRegion a = cache_.get("art/a.png"), b = cache_.get("art/b.png");
    ASSERT_TRUE(a.valid());
    ASSERT_TRUE(b.valid());
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.texture->width(), 256);
    EXPECT_EQ(b.size(), Vec2(10, 6));
    EXPECT_FALSE(a.src.intersects(b.src));
    EXPECT_EQ(cache_.get("art/a.png"), a);  // loaded once

    TextureRegion big = cache_.get("art/big.png");
    ASSERT_TRUE(big.valid());
    EXPECT_NE(big.texture, a.texture);
    EXPECT_EQ(big.texture->width(), 300);
    EXPECT_EQ(cache_.page_count(), 1);

    // Packed pictures draw their own pixels, not their neighbours'.
    EXPECT_EQ(drawn_at(a, 1, 1), 0xff0000ffu);
    EXPECT_EQ(drawn_at(a, 6, 6), 0xffffffffu);
    EXPECT_EQ(drawn_at(b, 9, 5), 0x00ff00ffu);
    // The picture is 10 wide, so x 10 is the first column past it and must still show the clear
    // colour.
    EXPECT_EQ(drawn_at(b, 10, 5), 0x000000ffu);
}

TEST_F(TextureCacheTest, MissingAndBrokenPicturesGiveNothing) {
    write_text("art/broken.png", "not a png");
    LogCapture log;
    EXPECT_FALSE(cache_.exists("art/none.png"));
    EXPECT_TRUE(cache_.exists("art/broken.png"));
    EXPECT_FALSE(cache_.get("art/none.png").valid());
    EXPECT_FALSE(cache_.get("art/broken.png").valid());
    EXPECT_EQ(cache_.image("art/none.png"), nullptr);
    EXPECT_FALSE(cache_.get("../outside.png").valid());
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(TextureCacheTest, MirroredCopyAndPixels) {
    write_png("art/q.png", test::quadrant_image(8, 8));
    const Image* img = cache_.image("art/q.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->get_rgba8(7, 0), 0x00ff00ffu);
    TextureRegion m = cache_.get_mirrored("art/q.png");
    ASSERT_TRUE(m.valid());
    // Mirroring swaps left and right: the green top-right quadrant now shows at x 1 and the red
    // one at x 6.
    EXPECT_EQ(drawn_at(m, 1, 1), 0x00ff00ffu);
    EXPECT_EQ(drawn_at(m, 6, 1), 0xff0000ffu);
}

TEST_F(TextureCacheTest, AnimationSets) {
    write_png("art/f0.png", Image(4, 4, Color(1, 0, 0)));
    write_png("art/f1.png", Image(4, 4, Color(0, 1, 0)));
    write_text("art/walk.json", R"({"animations": {
        "walk": {"frames": ["art/f0.png", "art/missing.png", "art/f1.png"], "speed": 8, "loop": false},
        "ghost": {"frames": ["art/missing.png"]},
        "idle": {"frames": ["art/f1.png"]}}})");
    LogCapture log;
    auto set = cache_.sprite_frames("art/walk.json");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(cache_.sprite_frames("art/walk.json"), set);
    EXPECT_EQ(set->animation_names(), (std::vector<std::string>{"idle", "walk"}));
    const SpriteAnimation* walk = set->animation("walk");
    ASSERT_NE(walk, nullptr);
    // The missing middle frame is dropped and the other two stay; "ghost", left with no frame,
    // yields no animation below.
    EXPECT_EQ(walk->frames.size(), 2u);
    EXPECT_EQ(walk->mirrored.size(), 2u);
    EXPECT_FLOAT_EQ(walk->speed, 8.0f);
    EXPECT_FALSE(walk->loop);
    // "idle" gives no loop value in the JSON, so this checks the default.
    EXPECT_TRUE(set->animation("idle")->loop);
    EXPECT_EQ(set->animation("ghost"), nullptr);
    EXPECT_EQ(cache_.sprite_frames("art/none.json"), nullptr);
}

}  // namespace
}  // namespace engine
