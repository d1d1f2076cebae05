/*
 * Turned pictures are drawn on a small software canvas and checked by reading its pixels back. The
 * fixture makes a four-colour 8 by 4 source and asks the cache for it at a given size and angle in
 * degrees. The tests compare the regions handed back, or what they paint once the canvas is
 * flushed.
 */
#include "engine/render/turned_picture.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

class TurnedPictureTest : public testing::Test {
  protected:
    test::SoftCanvas soft{32, 32};
    TextureRegion source =
        TextureRegion::whole(soft.canvas().create_texture(test::quadrant_image(8, 4)));
    TurnedPicture turns;
};

TEST_F(TurnedPictureTest, KeepsATurnPerStepUntilTheSourceOrSizeChanges) {
    const TextureRegion first = turns.get(soft.canvas(), source, {8, 4}, 0.52f).picture;
    ASSERT_TRUE(first.valid());
    // 0.52 and 0.48 fall on one step and share a picture, while 0.6 falls on another. The later
    // calls use 0.5, which lies between the first two, so just the size or the source differs.
    EXPECT_EQ(turns.get(soft.canvas(), source, {8, 4}, 0.48f).picture, first);
    EXPECT_NE(turns.get(soft.canvas(), source, {8, 4}, 0.6f).picture, first);
    EXPECT_NE(turns.get(soft.canvas(), source, {16, 8}, 0.5f).picture, first);
    const TextureRegion other =
        TextureRegion::whole(soft.canvas().create_texture(test::quadrant_image(8, 4)));
    EXPECT_NE(turns.get(soft.canvas(), other, {8, 4}, 0.5f).picture, first);
}

TEST_F(TurnedPictureTest, AnUnturnedPictureHasAClearPixelRoundIt) {
    const TurnedPicture::Turned& flat = turns.get(soft.canvas(), source, {8, 4}, 0.0f);
    // One clear pixel on each side makes 8 by 4 into 10 by 6. The source then covers (1, 1) to (8,
    // 4), the two corners read below.
    ASSERT_EQ(flat.picture.size(), (Vec2{10, 6}));
    EXPECT_EQ(flat.half, (Vec2{5, 3}));
    soft.canvas().draw_texture(flat.picture, {0, 0});
    soft.canvas().flush();
    EXPECT_EQ(soft.at(1, 1), 0xff0000ffu);
    EXPECT_EQ(soft.at(8, 4), 0xffffffffu);
    EXPECT_EQ(soft.at(0, 0), 0x000000ffu);  // clear over the black canvas
    EXPECT_EQ(soft.at(9, 5), 0x000000ffu);
}

// The quadrants go round: the top-left's red comes right of the bottom-left's blue and
// above the top-right's green.
TEST_F(TurnedPictureTest, AQuarterTurnClockwiseCarriesTheTopLeftToTheTopRight) {
    const TurnedPicture::Turned& turned = turns.get(soft.canvas(), source, {8, 4}, 90.0f);
    ASSERT_EQ(turned.picture.size(), (Vec2{6, 10}));
    soft.canvas().draw_texture(turned.picture, {0, 0});
    soft.canvas().flush();
    // Averages the places of the pixels that match a colour exactly, so blended edge pixels don't
    // count.
    const auto middle = [&](uint32_t colour) {
        Vec2 sum;
        int n = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 6; ++x)
                if (soft.at(x, y) == colour) {
                    sum = sum + Vec2{static_cast<float>(x), static_cast<float>(y)};
                    ++n;
                }
        EXPECT_GT(n, 0) << std::hex << colour;
        // EXPECT_GT doesn't stop the lambda, so a colour that was not found must not lead to a
        // division by zero.
        return n > 0 ? sum * (1.0f / static_cast<float>(n)) : Vec2{};
    };
    const Vec2 red = middle(0xff0000ffu), blue = middle(0x0000ffffu), green = middle(0x00ff00ffu);
    EXPECT_GT(red.x, blue.x);
    EXPECT_LT(red.y, green.y);
}

}  // namespace
}  // namespace engine
