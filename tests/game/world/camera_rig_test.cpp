// The game screen's camera: how it frames a room on each screen, its limits, zoom by
// wheel, keys and pinch, free panning for photo mode, and following the shown room's
// avatar.

#include "game/world/camera_rig.h"
#include "engine/core/canvas_item.h"
#include "game/world/camera_framing.h"
#include "game/world/player.h"
#include "tests/game/world/walk_fixture.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace game::test {
namespace {

using engine::InputEvent;
using engine::Rect2;
using engine::Vec2;

constexpr Vec2 ROOM{1280, 720};

TEST(CameraFraming, CoverAndZoomRangeForEachScreen) {
    struct Case {
        Vec2 screen;
        float cover, low, high;
        bool portrait;
    };
    const Case cases[] = {
        {{720, 1280}, 1.778f, 1.067f, 3.111f, true},
        {{1920, 1080}, 1.5f, 1.5f, 3.0f, false},
        {{1280, 720}, 1.0f, 1.0f, 3.0f, false},
        {{2560, 1080}, 2.0f, 2.0f, 3.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        const std::optional<RoomFraming> framing = frame_room(c.screen, ROOM, {});
        ASSERT_TRUE(framing);
        EXPECT_NEAR(framing->cover, c.cover, 0.001);
        EXPECT_NEAR(framing->low, c.low, 0.001);
        EXPECT_NEAR(framing->high, c.high, 0.001);
        EXPECT_EQ(framing->portrait, c.portrait);
    }
    EXPECT_FALSE(frame_room({0, 720}, ROOM, {}));
    EXPECT_FALSE(frame_room({1280, 720}, {1280, 0}, {}));
}

TEST(CameraFraming, LimitsKeepTheViewOnTheRoomAndCentreItWhereTheViewIsWider) {
    const Rect2 room{{0, 0}, ROOM};
    // Portrait at its covering zoom: the view's width fits inside, its height does not.
    EXPECT_EQ(room_limits({720, 1280}, 1.7778f, room), Rect2(0, 0, 1280, 720));
    // Zoomed out on a wide screen: 1920 wide over a 1280 room, centred on x 640.
    EXPECT_EQ(room_limits({1920, 1080}, 1.0f, room), Rect2(-320, -180, 1920, 1080));
    // Truncated to whole pixels.
    EXPECT_EQ(room_limits({1281, 720}, 1.0f, room), Rect2(0, 0, 1280, 720));
    EXPECT_EQ(room_limits({1283, 720}, 1.0f, room), Rect2(-1, 0, 1282, 720));
}

// The world root's shape as the camera sees it: the area holder with two rooms, each
// with its avatar, and the camera beside the holder.
class CameraRigTest : public WalkTest {
  protected:
    CameraRigTest() {
        screen_ = tree_.root()->make_child<engine::Node>("Screen");
        holder_ = screen_->make_child<engine::Node2D>("CurrentScene");
        room_a_ = holder_->make_child<engine::Node2D>("RoomA");
        room_b_ = holder_->make_child<engine::Node2D>("RoomB");
        room_b_->hide();
        avatar_a_ = room_a_->make_child<engine::Node2D>("Layer")->make_child<Player>();
        avatar_b_ = room_b_->make_child<engine::Node2D>("Layer")->make_child<Player>();
        avatar_a_->teleport_to({300, 400});
        avatar_b_->teleport_to({900, 420});
        // The scene's values are in place before the camera starts.
        auto camera = std::make_unique<CameraRig>();
        camera->set_limits(0, 0, 1280, 720);
        camera->set_zoom(1.5f);
        camera_ = static_cast<CameraRig*>(screen_->add_child(std::move(camera)));
    }
    ~CameraRigTest() override { tree_.root()->remove_child(screen_); }

    void wheel(float dy) { send(InputEvent::wheel_event({0, dy}, {640, 360})); }
    void screen(Vec2 size) {
        camera_->set_viewport_size(size);
        frame();
    }

    engine::Node* screen_ = nullptr;
    engine::Node2D* holder_ = nullptr;
    engine::Node2D* room_a_ = nullptr;
    engine::Node2D* room_b_ = nullptr;
    Player* avatar_a_ = nullptr;
    Player* avatar_b_ = nullptr;
    CameraRig* camera_ = nullptr;
};

TEST_F(CameraRigTest, TurningToPortraitJumpsToTheCoveringZoom) {
    screen({1280, 720});
    EXPECT_EQ(camera_->room(), Rect2(0, 0, 1280, 720));
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.5f);
    screen({720, 1280});
    EXPECT_NEAR(camera_->target_zoom(), 1.778, 0.001);
    EXPECT_NEAR(camera_->zoom_range().first, 1.067, 0.001);
    EXPECT_NEAR(camera_->zoom_range().second, 3.111, 0.001);
    EXPECT_EQ(camera_->automation_property("portrait"), "true");
    run(1.0);
    EXPECT_NEAR(camera_->zoom(), 1.778, 0.001);
    // The room fills the screen round the avatar: its top and bottom edges are the limits.
    EXPECT_EQ(camera_->limits(), Rect2(0, 0, 1280, 720));
    screen({1280, 720});
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.0f);
}

TEST_F(CameraRigTest, TheWheelAndKeysZoomByStepsWithinTheRange) {
    screen({1280, 720});
    wheel(1);
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.65f);
    send(InputEvent::key(SDLK_MINUS, 0, true));
    send(InputEvent::key(SDLK_MINUS, 0, true, true));  // a repeat does nothing
    send(InputEvent::key(SDLK_KP_MINUS, 0, true));
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.35f);
    for (int i = 0; i < 30; ++i) wheel(-1);
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.0f);
    for (int i = 0; i < 30; ++i) send(InputEvent::key(SDLK_EQUALS, 0, true));
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 3.0f);
    // A panel holds the world: the camera takes nothing.
    state().interaction_active = true;
    wheel(-1);
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 3.0f);
}

TEST_F(CameraRigTest, TwoFingersPinchTheZoom) {
    screen({1280, 720});
    send(InputEvent::touch(0, engine::TouchPhase::PRESSED, {500, 360}));
    send(InputEvent::touch(1, engine::TouchPhase::PRESSED, {600, 360}));
    send(InputEvent::touch(1, engine::TouchPhase::DRAG, {600, 360}));
    send(InputEvent::touch(1, engine::TouchPhase::DRAG, {620, 360}));
    EXPECT_NEAR(camera_->target_zoom(), 1.5f * 1.2f, 0.001);
    send(InputEvent::touch(1, engine::TouchPhase::RELEASED, {620, 360}));
    send(InputEvent::touch(0, engine::TouchPhase::DRAG, {400, 360}));
    EXPECT_NEAR(camera_->target_zoom(), 1.8f, 0.001);
}

TEST_F(CameraRigTest, FollowsTheShownRoomsAvatarAndSnapsOnARoomSwitch) {
    screen({1280, 720});
    camera_->zoom_by_factor(2.0f / 1.5f);
    run(1.0);
    EXPECT_FLOAT_EQ(camera_->zoom(), 2.0f);
    EXPECT_EQ(camera_->followed(), avatar_a_);
    EXPECT_EQ(camera_->global_position(), Vec2(300, 400));
    // At zoom 2 the view is 640 by 360: clamped to the room, it is centred at (320, 400).
    EXPECT_EQ(camera_->screen_center(), Vec2(320, 400));
    room_a_->hide();
    room_b_->show();
    frame();
    EXPECT_EQ(camera_->followed(), avatar_b_);
    EXPECT_EQ(camera_->global_position(), Vec2(900, 420));
    room_b_->hide();
    frame();
    EXPECT_EQ(camera_->global_position(), Vec2(900, 420));
}

TEST_F(CameraRigTest, FreePanningDropsTheLimitsAndRestoresTheZoomAtOnce) {
    screen({1280, 720});
    camera_->set_smoothing_enabled(true);
    camera_->set_free_pan(true);
    EXPECT_FALSE(camera_->is_smoothing_enabled());
    camera_->nudge_zoom(1);
    camera_->set_global_position({-5000, 9000});
    run(0.5);
    EXPECT_EQ(camera_->global_position(), Vec2(-5000, 9000));
    EXPECT_EQ(camera_->screen_center(), Vec2(-5000, 9000));
    camera_->set_free_pan(false);
    EXPECT_TRUE(camera_->is_smoothing_enabled());
    EXPECT_FLOAT_EQ(camera_->zoom(), 1.5f);
    EXPECT_FLOAT_EQ(camera_->target_zoom(), 1.5f);
    frame();
    EXPECT_EQ(camera_->global_position(), Vec2(300, 400));
}

TEST_F(CameraRigTest, AViewThatLostItsWayGoesBackToTheMiddleOfTheRooms) {
    screen({1280, 720});
    avatar_a_->set_position({NAN, NAN});
    camera_->set_global_position({NAN, 5});
    camera_->process(STEP);
    EXPECT_EQ(camera_->global_position(), CameraRig::RECOVERY_POINT);
}

}  // namespace
}  // namespace game::test
