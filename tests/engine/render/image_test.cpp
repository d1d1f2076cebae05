/*
 * Builds small pictures and checks exact 0xRRGGBBAA values after pixel access, cropping, resizing,
 * flipping, blitting and PNG coding. Several tests start from test::quadrant_image, whose quarters
 * are red and green on top, blue and white below, so a swapped axis or shifted crop shows as a
 * wrong colour. Areas past the edges are expected to be cut off, and unusable input to give an
 * empty result.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

TEST(ImageTest, PixelAccessOutsideIsTransparentAndIgnored) {
    Image img(3, 2, Color(0, 0, 0, 0));
    img.set_rgba8(2, 1, 0x11223344);
    img.set_rgba8(3, 0, 0xffffffff);
    img.set_rgba8(-1, 0, 0xffffffff);
    EXPECT_EQ(img.get_rgba8(2, 1), 0x11223344u);
    EXPECT_EQ(img.get_rgba8(3, 0), 0u);
    EXPECT_EQ(img.get_rgba8(0, -1), 0u);
    // Half intensity becomes 0x80: 0.5 * 255 is 127.5, which rounds up to 128.
    img.set_pixel(0, 0, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(img.get_rgba8(0, 0), 0xff8000ffu);
}

TEST(ImageTest, OpaqueBounds) {
    struct Case {
        std::vector<std::pair<int, int>> opaque;
        PixelRect expected;
    };
    // Sizes include both end pixels: (1, 5) and (6, 2) span x 1 to 6 and y 2 to 5, hence {1, 2, 6,
    // 4}. An alpha of 1 is enough to count.
    const Case cases[] = {
        {{}, {}},
        {{{4, 3}}, {4, 3, 1, 1}},
        {{{1, 5}, {6, 2}}, {1, 2, 6, 4}},
        {{{0, 0}, {7, 7}}, {0, 0, 8, 8}},
    };
    for (const Case& c : cases) {
        Image img(8, 8);
        img.set_rgba8(3, 3, 0xff000000);  // colour without alpha does not count
        for (auto [x, y] : c.opaque) img.set_rgba8(x, y, 0x00000001);
        EXPECT_EQ(img.opaque_bounds(), c.expected) << c.opaque.size() << " opaque pixels";
    }
}

TEST(ImageTest, RegionIsCutToBounds) {
    Image img = test::quadrant_image(4, 4);
    Image part = img.region({1, 1, 2, 2});
    ASSERT_EQ(part.width(), 2);
    ASSERT_EQ(part.height(), 2);
    EXPECT_EQ(part.get_rgba8(0, 0), 0xff0000ffu);
    EXPECT_EQ(part.get_rgba8(1, 0), 0x00ff00ffu);
    EXPECT_EQ(part.get_rgba8(0, 1), 0x0000ffffu);
    EXPECT_EQ(part.get_rgba8(1, 1), 0xffffffffu);

    // Columns 3 to 7 are cut to column 3 and rows -2 to 1 to rows 0 and 1, so the part starts at
    // source pixel (3, 0), which is green.
    Image edge = img.region({3, -2, 5, 4});
    EXPECT_EQ(edge.width(), 1);
    EXPECT_EQ(edge.height(), 2);
    EXPECT_EQ(edge.get_rgba8(0, 0), 0x00ff00ffu);
    EXPECT_TRUE(img.region({5, 5, 2, 2}).empty());
    EXPECT_TRUE(img.region({1, 1, -3, 2}).empty());
}

TEST(ImageTest, NearestResizeKeepsBlocksWhole) {
    Image img = test::quadrant_image(2, 2);
    Image big = img.resized_nearest(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(big.get_rgba8(x, y), img.get_rgba8(x / 3, y / 2)) << x << "," << y;
    Image small = test::quadrant_image(8, 8).resized_nearest(2, 2);
    EXPECT_EQ(small, img);
    EXPECT_TRUE(img.resized_nearest(0, 3).empty());
}

TEST(ImageTest, LanczosKeepsFlatColourAndHasNoDarkHalo) {
    Image flat(5, 7, Color::rgba8(200, 100, 50, 255));
    Image up = flat.resized_lanczos(13, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 13; ++x) EXPECT_EQ(up.get_rgba8(x, y), 0xc86432ffu);

    // Red on transparent black: the edge may fade in alpha but must stay red.
    Image spot(8, 8);
    spot.fill_rect({2, 2, 4, 4}, Color(1, 0, 0, 1));
    // The middle target pixel spans source pixels 2.67 to 5.33, inside the red square, so it stays
    // nearly opaque. Averaging colour without weighting it by alpha would mix in the black of
    // clear neighbours and lower the red.
    Image down = spot.resized_lanczos(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            Color c = down.get_pixel(x, y);
            if (c.a > 0.05f) {
                EXPECT_GT(c.r, 0.95f) << x << "," << y;
            }
        }
    EXPECT_GT(down.get_pixel(1, 1).a, 0.95f);
}

TEST(ImageTest, LanczosHalvingAveragesStripes) {
    Image stripes(16, 4);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 4; ++y)
            stripes.set_pixel(x, y, x % 2 ? Color(1, 1, 1) : Color(0, 0, 0));
    Image half = stripes.resized_lanczos(8, 2);
    // Two source columns, one black and one white, shrink into one, hence 0.5. The outer columns
    // are left out because the filter reaches past the border there.
    for (int x = 2; x < 6; ++x) EXPECT_NEAR(half.get_pixel(x, 1).r, 0.5f, 0.06f) << x;
}

TEST(ImageTest, FlipAndBlit) {
    Image img = test::quadrant_image(2, 2);
    Image h = img.flipped(true, false);
    EXPECT_EQ(h.get_rgba8(0, 0), 0x00ff00ffu);
    Image hv = img.flipped(true, true);
    EXPECT_EQ(hv.get_rgba8(0, 0), 0xffffffffu);

    Image dst(3, 3);
    // Source row 0 falls above the target, so the blue source pixel (0, 1) lands at (2, 0).
    dst.blit(img, 2, -1);
    EXPECT_EQ(dst.get_rgba8(2, 0), 0x0000ffffu);
    EXPECT_EQ(dst.get_rgba8(1, 0), 0u);
    EXPECT_EQ(dst.get_rgba8(2, 1), 0u);
}

TEST(ImageTest, PngRoundTripIsExactAndDeterministic) {
    Image img = test::quadrant_image(5, 3);
    img.set_rgba8(1, 1, 0x12345678);
    std::string a = img.encode_png(), b = img.encode_png();
    EXPECT_EQ(a, b);
    auto back = Image::from_png(a);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, img);

    auto path = std::filesystem::temp_directory_path() / "bw_image_test.png";
    ASSERT_TRUE(img.save_png(path.string()));
    auto loaded = Image::load_png(path.string());
    // Removed before the assertion, which leaves the test on failure and would leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, img);
}

TEST(ImageTest, BrokenPngIsRefused) {
    EXPECT_FALSE(Image::from_png(""));
    EXPECT_FALSE(Image::from_png("not a picture at all"));
    // The PNG signature and header chunk take 8 + 25 bytes, so 30 bytes end inside the header.
    std::string truncated = test::quadrant_image(4, 4).encode_png().substr(0, 30);
    EXPECT_FALSE(Image::from_png(truncated));
    EXPECT_FALSE(Image::load_png("/nonexistent/picture.png"));
    EXPECT_TRUE(Image().encode_png().empty());
}

}  // namespace
}  // namespace engine
