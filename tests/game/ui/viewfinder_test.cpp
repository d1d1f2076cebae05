// Photo mode's framing: the viewfinder's place on any canvas, the zoom anchor, the
// shutter's wait for two drawn frames, and the pinch by touch index.

#include "game/ui/viewfinder.h"
#include "game/ui/pinch_touches.h"
#include "game/ui/shutter.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using engine::Vec2;

TEST(ViewfinderLayoutTest, FourByThreeAboveTheControlStripOnEveryCanvas) {
    struct Case {
        Vec2 screen, size, centre;
    };
    // Height sets the size on the wide 1280x720 canvas, while on the two narrow ones the frame is
    // 90% of the width: 648 of 720 and 270 of 300. Each centre sits at half of the height less 92
    // px, for example (720 - 92) / 2 = 314.
    for (const Case& c : {
             Case{{1280, 720}, {499.2f, 374.4f}, {640, 314}},
             Case{{1280, 400}, {293.333f, 220}, {640, 154}},
             Case{{720, 1280}, {648, 486}, {360, 594}},
             Case{{300, 720}, {270, 202.5f}, {150, 314}},
         }) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        const Vec2 size = ViewfinderLayout::size(c.screen);
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
        EXPECT_NEAR(size.x * 3.0f, size.y * 4.0f, 0.01f);
        const Vec2 centre = ViewfinderLayout::first_centre(c.screen);
        // The starting place must already satisfy the clamp, otherwise the frame would jump the
        // first time it is kept on screen.
        EXPECT_EQ(ViewfinderLayout::kept_on_screen(centre, size, c.screen), centre);
        EXPECT_NEAR(centre.x, c.centre.x, 0.01f);
        EXPECT_NEAR(centre.y, c.centre.y, 0.01f);
    }
}

TEST(ViewfinderLayoutTest, TheWholeFrameStaysOnScreenAndAboveTheStrip) {
    const Vec2 screen{1280, 720};
    const Vec2 size{400, 300};
    struct Case {
        Vec2 asked, kept;
    };
    // Half the frame is 200 by 150, so the centre may go from x 200 to 1080 and from y 150 to 478.
    // At 478 the bottom edge is at 628, which leaves 92 px of the 720 for the strip. A centre
    // exactly on a limit stays put.
    for (const Case& c : {Case{{640, 314}, {640, 314}}, Case{{-50, -50}, {200, 150}},
                          Case{{1500, 900}, {1080, 478}}, Case{{200, 478}, {200, 478}},
                          Case{{700, 600}, {700, 478}}}) {
        EXPECT_EQ(ViewfinderLayout::kept_on_screen(c.asked, size, screen), c.kept)
            << c.asked.x << "," << c.asked.y;
    }
    EXPECT_EQ(ViewfinderLayout::rect({640, 314}, size), engine::Rect2(440, 164, 400, 300));
}

// A camera that draws world point p at (p - position) * zoom + the screen's centre.
class FakeCamera : public FramedCamera {
  public:
    float zoom() const override { return zoom_; }
    Vec2 position() const override { return position_; }
    void set_position(Vec2 p) override { position_ = p; }
    // The inverse of the drawing rule above. It divides by the zoom, so it has no usable answer at
    // zoom 0.
    Vec2 world_at(Vec2 screen_point) const { return position_ + (screen_point - CENTRE) / zoom_; }

    static constexpr Vec2 CENTRE{640, 360};
    float zoom_ = 1.0f;
    Vec2 position_{500, 400};
};

TEST(ZoomAnchorTest, ZoomingKeepsTheSpotUnderAStillViewfinder) {
    FakeCamera camera;
    ZoomAnchor anchor;
    const Vec2 centre{300, 250};
    // The first call only notes the world point under the viewfinder. Here that is (500, 400) +
    // ((300, 250) - (640, 360)) / 1 = (160, 290).
    anchor.follow(camera, centre, FakeCamera::CENTRE);
    const Vec2 spot = camera.world_at(centre);
    ASSERT_TRUE(anchor.anchor());
    EXPECT_EQ(*anchor.anchor(), spot);

    // The anchor is kept through all the zooms, so each is measured against the first spot and
    // errors can't build up unseen. At zoom 2 the camera has to move to (160 + 340 / 2, 290 + 110
    // / 2) = (330, 345).
    for (float zoom : {1.15f, 2.0f, 0.5f, 0.0f}) {
        camera.zoom_ = zoom;
        anchor.follow(camera, centre, FakeCamera::CENTRE);
        if (zoom > 0) {
            EXPECT_NEAR(camera.world_at(centre).x, spot.x, 0.001f) << zoom;
            EXPECT_NEAR(camera.world_at(centre).y, spot.y, 0.001f) << zoom;
        }
        EXPECT_TRUE(std::isfinite(camera.position().x)) << "a zoom of 0 counts as 0.001";
    }
}

TEST(ZoomAnchorTest, MovingTheViewfinderFirstReanchors) {
    FakeCamera camera;
    camera.zoom_ = 2.0f;
    ZoomAnchor anchor;
    anchor.follow(camera, {300, 250}, FakeCamera::CENTRE);
    const Vec2 moved{700, 300};
    const Vec2 before = camera.position();
    // The centre differs from the last call, so this takes a new anchor, (500, 400) + (60, -60) /
    // 2 = (530, 370), and leaves the camera where it is. Only the later zoom to 3, with the centre
    // unchanged, moves the camera, to (510, 390).
    anchor.follow(camera, moved, FakeCamera::CENTRE);
    EXPECT_EQ(camera.position(), before) << "a moving viewfinder leaves the camera alone";
    const Vec2 spot = camera.world_at(moved);
    EXPECT_EQ(*anchor.anchor(), spot);
    camera.zoom_ = 3.0f;
    anchor.follow(camera, moved, FakeCamera::CENTRE);
    EXPECT_NEAR(camera.world_at(moved).x, spot.x, 0.001f);
    EXPECT_NEAR(camera.world_at(moved).y, spot.y, 0.001f);
    anchor.reset();
    EXPECT_FALSE(anchor.anchor());
}

TEST(ShutterTest, OnePhotoPerPressAfterTwoDrawnFrames) {
    Shutter shutter;
    EXPECT_FALSE(shutter.frame_drawn()) << "nothing to grab before a press";
    // A full album refuses the press before anything starts, so no capture is left waiting for
    // finish().
    EXPECT_EQ(shutter.press(true), Shutter::Press::album_full);
    EXPECT_FALSE(shutter.capturing());
    EXPECT_EQ(shutter.press(false), Shutter::Press::started);
    EXPECT_EQ(shutter.press(false), Shutter::Press::ignored);
    EXPECT_TRUE(shutter.capturing());
    EXPECT_FALSE(shutter.frame_drawn()) << "the first frame may still show the controls";
    // A press between the two frames is ignored and does not restart the count, so the next frame
    // is still the one to grab.
    EXPECT_EQ(shutter.press(false), Shutter::Press::ignored);
    EXPECT_TRUE(shutter.frame_drawn());
    EXPECT_FALSE(shutter.frame_drawn()) << "one grab per press";
    // The grab does not end the capture. Presses stay blocked until finish() is called, after
    // which a new press waits for two frames again.
    EXPECT_TRUE(shutter.capturing());
    shutter.finish();
    EXPECT_FALSE(shutter.capturing());
    EXPECT_EQ(shutter.press(false), Shutter::Press::started);
    EXPECT_FALSE(shutter.frame_drawn());
    EXPECT_TRUE(shutter.frame_drawn());
}

// Touches are known by their index and not by their place in a list, hence 3 and 7 here. An empty
// result means there is no ratio to give, which differs from 1.0, a ratio that changes nothing.
TEST(PinchTouchesTest, TheFirstTwoTouchesZoomByTheRatioOfTheirSpread) {
    PinchTouches touches;
    touches.press(3, {100, 100});
    EXPECT_FALSE(touches.drag(3, {120, 100})) << "one finger pans, it does not zoom";
    touches.press(7, {220, 100});
    EXPECT_FALSE(touches.drag(7, {220, 100})) << "no spread to compare with yet";
    // Finger 3 rests at x 120, so the spread grows from 100 to 200 and the ratio is 2.
    EXPECT_EQ(touches.drag(7, {320, 100}), 2.0f);
    touches.press(9, {0, 0});
    EXPECT_EQ(touches.drag(9, {10, 500}), 1.0f) << "a third finger leaves the spread alone";
    // Each ratio is taken against the spread at the previous drag, not at the start: finger 7 is
    // at x 320, so the spread is now 50, and 50 / 200 = 0.25.
    EXPECT_EQ(touches.drag(3, {270, 100}), 0.25f);
    EXPECT_EQ(touches.count(), 3);
    touches.release(9);
    EXPECT_EQ(touches.drag(3, {220, 100}), 2.0f);
    touches.release(3);
    EXPECT_FALSE(touches.drag(7, {400, 100})) << "below two touches the spread is forgotten";
    EXPECT_FALSE(touches.drag(42, {0, 0})) << "an unknown index is no touch";
    touches.press(1, {400, 100});
    EXPECT_FALSE(touches.drag(1, {400, 100}));
    // Finger 7 is at (400, 100) too, so the spread noted by the drag before is 0 and dividing by
    // it would give no finite zoom.
    EXPECT_FALSE(touches.drag(1, {400, 100.5f})) << "fingers on one spot give no ratio";
    // Fingers 7 and 1 are both still down, so clear() has to drop touches that were never
    // released.
    touches.clear();
    EXPECT_EQ(touches.count(), 0);
}

}  // namespace
}  // namespace game::test
