/*
 * Plays small animations on an 8 × 8 software canvas and checks frame numbers and drawn pixels.
 * process() advances the time, and drawn_at() draws the current frame and reads one pixel.
 */
#include "engine/render/animated_sprite.h"

#include <gtest/gtest.h>

#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

class AnimatedSpriteTest : public ::testing::Test {
  protected:
    AnimatedSpriteTest() : soft_(8, 8) {
        auto frames = std::make_shared<SpriteFrames>();
        SpriteAnimation wave;
        // Each frame has its colour in the left two columns only, so a flip can be seen. The
        // mirrored copies must be added in the same order as the frames.
        for (uint32_t c : {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu}) {
            Image img(4, 4);
            img.fill_rect({0, 0, 2, 4}, Color::rgba8(c >> 24, (c >> 16) & 255, (c >> 8) & 255));
            wave.frames.push_back(TextureRegion::whole(soft_.canvas().create_texture(img)));
            wave.mirrored.push_back(
                TextureRegion::whole(soft_.canvas().create_texture(img.flipped(true, false))));
        }
        wave.speed = 10;
        wave.loop = false;
        frames->add_animation("wave", wave);
        wave.loop = true;
        frames->add_animation("loop", wave);
        sprite_.set_sprite_frames(frames);
        sprite_.set_centered(false);
    }
    uint32_t drawn_at(int x, int y) {
        // Clearing to black first keeps an earlier draw from showing through where this one paints
        // nothing.
        soft_.canvas().clear(Color(0, 0, 0, 1));
        sprite_.draw(soft_.canvas());
        return soft_.at(x, y);
    }

    test::SoftCanvas soft_;
    AnimatedSprite sprite_;
};

TEST_F(AnimatedSpriteTest, StepsFramesBySpeedAndStopsOnTheLastOnce) {
    int finished = 0;
    sprite_.animation_finished.connect([&] { ++finished; });
    sprite_.play("wave");
    EXPECT_EQ(drawn_at(0, 0), 0xff0000ffu);
    sprite_.process(0.05);
    EXPECT_EQ(sprite_.frame(), 0);
    // At 10 frames a second a frame lasts 0.1 s. The two steps add up to 0.11 s, so time left over
    // from the first must be kept.
    sprite_.process(0.06);
    EXPECT_EQ(sprite_.frame(), 1);
    EXPECT_EQ(drawn_at(0, 0), 0x00ff00ffu);
    sprite_.process(0.5);  // past the end: stays on the last frame
    EXPECT_EQ(sprite_.frame(), 2);
    EXPECT_FALSE(sprite_.is_playing());
    EXPECT_EQ(finished, 1);
    sprite_.process(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatedSpriteTest, LoopsWrapAndUnknownNamesDrawNothing) {
    sprite_.play("loop");
    sprite_.set_speed_scale(2.0f);
    // A frame now lasts 0.05 s, and 0.16 s stays clear of the exact boundary at 0.15.
    sprite_.process(0.16);  // three frames at 20 per second
    EXPECT_EQ(sprite_.frame(), 0);
    EXPECT_TRUE(sprite_.is_playing());

    sprite_.play("nothing");
    EXPECT_FALSE(sprite_.is_playing());
    EXPECT_FALSE(sprite_.current_texture().valid());
    EXPECT_EQ(drawn_at(0, 0), 0x000000ffu);
}

TEST_F(AnimatedSpriteTest, FlippedDrawsTheMirroredFrame) {
    sprite_.play("wave");
    EXPECT_EQ(drawn_at(3, 0), 0x000000ffu);
    sprite_.set_flip_h(true);
    EXPECT_EQ(drawn_at(3, 0), 0xff0000ffu);
    EXPECT_EQ(drawn_at(0, 0), 0x000000ffu);
}

}  // namespace
}  // namespace engine
