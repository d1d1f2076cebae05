#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/frame_timing.h"
#include "engine/render/canvas.h"
#include "tests/engine/platform/headless_app.h"

namespace engine::test {
namespace {

using AppTest = HeadlessAppTest;

TEST_F(AppTest, HeadlessDisplayReportsTheGivenScreen) {
    EXPECT_EQ(app->canvas_size(), (ScreenSize{1280, 720}));
    EXPECT_EQ(app->screen_size(), (ScreenSize{1920, 1080}));
    EXPECT_EQ(app->device_kind(), DeviceKind::DESKTOP);
    AppConfig c;
    c.headless_screen = {1366, 768};
    app.reset();
    start(c);
    EXPECT_EQ(app->screen_size(), (ScreenSize{1366, 768}));
}

TEST_F(AppTest, PortraitSwitchesTheCanvasAndItsCapture) {
    std::vector<ScreenSize> seen;
    app->canvas_resized.connect([&](ScreenSize s) { seen.push_back(s); });
    frames(1);
    EXPECT_EQ(app->capture_frame().width(), 1280);
    app->set_portrait(true);
    app->set_portrait(true);
    frames(1);
    Image shot = app->capture_frame();
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    EXPECT_TRUE(app->portrait());
    app->set_portrait(false);
    EXPECT_EQ(seen, (std::vector<ScreenSize>{{720, 1280}, {1280, 720}}));
}

TEST_F(AppTest, StartsInPortraitWhenAsked) {
    AppConfig c;
    c.portrait = true;
    app.reset();
    start(c);
    EXPECT_EQ(app->canvas_size(), (ScreenSize{720, 1280}));
    frames(1);
    EXPECT_EQ(app->capture_frame().height(), 1280);
}

// A canvas item that paints the whole canvas one colour.
class Fill : public CanvasItem {
  public:
    explicit Fill(Color c) : CanvasItem("Fill"), color(c) {}
    void draw(Canvas& canvas) override { canvas.draw_rect({0, 0, 1280, 1280}, color); }
    Color color;
};

TEST_F(AppTest, CaptureReadsTheLogicalCanvas) {
    app->tree().root()->make_child<Fill>(Color::rgba8(200, 100, 50));
    frames(2);
    Image shot = app->capture_frame();
    ASSERT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.get_rgba8(0, 0), 0xC86432FFu);
    EXPECT_EQ(shot.get_rgba8(1279, 719), 0xC86432FFu);
}

TEST_F(AppTest, FramesStepByTheFixedTimeTimesTheScale) {
    frames(3);
    EXPECT_EQ(app->tree().frame_count(), 3u);
    EXPECT_DOUBLE_EQ(app->last_step(), HEADLESS_FRAME_TIME);
    app->set_time_scale(3.0);
    frames(1);
    EXPECT_DOUBLE_EQ(app->last_step(), 3 * HEADLESS_FRAME_TIME);
    EXPECT_DOUBLE_EQ(app->last_real_step(), HEADLESS_FRAME_TIME);
    EXPECT_NEAR(app->clock().monotonic_seconds(), 4 * HEADLESS_FRAME_TIME, 1e-5);
}

TEST_F(AppTest, FrameLimitQuitsWithoutError) {
    AppConfig c;
    c.frame_limit = 4;
    app.reset();
    start(c);
    app->run();
    EXPECT_EQ(app->frames(), 4);
    EXPECT_EQ(app->exit_code(), 0);
}

TEST_F(AppTest, BackgroundSuspendsTheLoopAndTheWallClockMovesOn) {
    std::vector<double> away, back;
    app->background_entered.connect([&](double t) { away.push_back(t); });
    app->foreground_entered.connect([&](double t) { back.push_back(t); });
    frames(1);
    app->enter_background();
    app->enter_background();
    frames(5);
    EXPECT_EQ(app->tree().frame_count(), 1u);
    app->advance_wall_clock(3600);
    app->enter_foreground();
    frames(1);
    EXPECT_EQ(app->tree().frame_count(), 2u);
    ASSERT_EQ(away.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_GE(back[0] - away[0], 3600.0);
    // The time spent away is no frame step.
    EXPECT_DOUBLE_EQ(app->last_step(), HEADLESS_FRAME_TIME);
}

TEST_F(AppTest, SdlLifecycleEventsReachTheNotices) {
    int away = 0, back = 0;
    app->background_entered.connect([&](double) { ++away; });
    app->foreground_entered.connect([&](double) { ++back; });
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    frames(1);
    EXPECT_TRUE(app->in_background());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    frames(1);
    EXPECT_FALSE(app->in_background());
    EXPECT_EQ(away, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(AppTest, ClipboardKeepsText) {
    ASSERT_TRUE(app->set_clipboard_text("BWICK1:abc"));
    EXPECT_EQ(app->clipboard_text(), "BWICK1:abc");
}

// Pointer events arrive in window units and reach the tree in canvas units.
TEST_F(AppTest, PointerInputIsMappedThroughTheFit) {
    app->set_window_size({1920, 1080});
    frames(1);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 960;
    e.button.y = 540;
    e.button.clicks = 1;
    SDL_PushEvent(&e);
    frames(1);
    auto presses = probe->of_type(InputType::MOUSE_BUTTON);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_FLOAT_EQ(presses[0].position.x, 640);
    EXPECT_FLOAT_EQ(presses[0].position.y, 360);
}

TEST_F(AppTest, SdlQuitEndsTheRun) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    app->run();
    EXPECT_TRUE(app->quitting());
    EXPECT_EQ(app->exit_code(), 0);
}

}  // namespace
}  // namespace engine::test
