/*
 * Runs the app frame by frame and checks what it reports: window and canvas sizes, pixels, time
 * steps, suspension, text input and pointer mapping. Most tests use the fixture, which starts a
 * headless app before each test; those needing another configuration start a new one, which
 * destroys the old app and its tree. SDL events are pushed on the queue and take effect in the
 * next frame, so the checks come after a frame or a run. The real-clock test builds its own app,
 * since the headless one steps by a fixed time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/scene_tree.h"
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

// Settings centre a chosen size on the reported screen.
TEST_F(AppTest, WindowResizesAndCentresOnTheScreen) {
    app->set_window_size({1280, 720});
    app->center_window();
    EXPECT_EQ(app->window_size(), (ScreenSize{1280, 720}));
    EXPECT_EQ(app->window_position(), (ScreenPoint{320, 180}));
    app->set_window_size({720, 1280});
    app->center_window();
    // (1080 - 1280) / 2 is -100: a window taller than the screen is still centred, not clamped to
    // the top edge.
    EXPECT_EQ(app->window_position(), (ScreenPoint{600, -100}));
}

// The smaller of the two ratios scales both sides and fractions are dropped: 1920x1080 in a height
// of 1040 gives 1920 * 1040 / 1080 = 1848.9, so 1848. A window that already fits keeps its size,
// and so does one given an empty room of 0x0.
TEST(ShrinkToFit, KeepsTheShapeAndNeverGrows) {
    struct Case {
        ScreenSize window, room, want;
    };
    const Case cases[] = {
        {{720, 1280}, {1920, 1040}, {585, 1040}}, {{1920, 1080}, {1920, 1040}, {1848, 1040}},
        {{1280, 720}, {1920, 1040}, {1280, 720}}, {{1280, 720}, {1024, 600}, {1024, 576}},
        {{1280, 720}, {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shrink_to_fit(c.window, c.room), c.want) << c.room.width << "x" << c.room.height;
}

// Half the canvas each way, in either orientation.
TEST_F(AppTest, TheWindowCannotBeMadeSmallerThanHalfTheCanvas) {
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(app->screen().window(), &w, &h);
    EXPECT_EQ(ScreenSize(w, h), (ScreenSize{640, 360}));
    app->set_portrait(true);
    SDL_GetWindowMinimumSize(app->screen().window(), &w, &h);
    EXPECT_EQ(ScreenSize(w, h), (ScreenSize{360, 640}));
    EXPECT_EQ(app->window_room(), (ScreenSize{1920, 1080}));
}

TEST_F(AppTest, PortraitSwitchesTheCanvasAndItsCapture) {
    std::vector<ScreenSize> seen;
    app->canvas_resized.connect([&](ScreenSize s) { seen.push_back(s); });
    frames(1);
    EXPECT_EQ(app->capture_frame().width(), 1280);
    app->set_portrait(true);
    // canvas_resized fires on a real change only: this repeated call adds no entry, so two sizes
    // are seen for three calls.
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
    // 1280 by 1280 covers the canvas in both orientations, 1280x720 and 720x1280.
    void draw(Canvas& canvas) override { canvas.draw_rect({0, 0, 1280, 1280}, color); }
    Color color;
};

// Left half red, right half blue: the edge shows how the window scales.
class Halves : public CanvasItem {
  public:
    Halves() : CanvasItem("Halves") {}
    void draw(Canvas& canvas) override {
        canvas.draw_rect({0, 0, 640, 1280}, Color::rgba8(255, 0, 0));
        canvas.draw_rect({640, 0, 1280, 1280}, Color::rgba8(0, 0, 255));
    }
};

// Packed as red, green, blue, alpha from the highest byte down, so BAR is opaque black.
constexpr uint32_t RED = 0xFF0000FFu, BLUE = 0x0000FFFFu, BAR = 0x000000FFu;

struct WindowPixel {
    int x, y;
    uint32_t colour;
};

// What the window shows: a whole scale keeps the edge sharp, a fraction blurs
// it by a pixel or two at most, and bars come only with another aspect.
TEST_F(AppTest, WindowShowsTheCanvasFitted) {
    // The colour edge lies at canvas x 640. At 2.5 times it falls on 1600, so the samples at 1598
    // and 1601 stay clear of the blur. For the upright canvas the scale is 1080 / 1280 = 0.84375:
    // the picture is 607.5 wide, starts near 656 and has its edge near 1196.
    const struct {
        bool portrait;
        ScreenSize window;
        std::vector<WindowPixel> pixels;
    } cases[] = {
        {false, {1280, 720}, {{0, 360, RED}, {639, 360, RED}, {640, 360, BLUE}, {1279, 0, BLUE}}},
        {false,
         {2560, 1440},
         {{0, 720, RED}, {1279, 720, RED}, {1280, 720, BLUE}, {2559, 0, BLUE}}},
        {false,
         {3200, 1800},
         {{0, 900, RED}, {1598, 900, RED}, {1601, 900, BLUE}, {3199, 0, BLUE}}},
        {false, {1920, 1080}, {{0, 540, RED}, {958, 540, RED}, {961, 540, BLUE}, {1919, 0, BLUE}}},
        // A taller window: bars above and below, 140 high.
        {false,
         {1280, 1000},
         {{100, 100, BAR}, {100, 141, RED}, {1200, 858, BLUE}, {1200, 861, BAR}}},
        // An upright canvas in a wide window: bars at the sides, the picture 608 wide.
        {true,
         {1920, 1080},
         {{10, 540, BAR}, {655, 540, BAR}, {660, 540, RED}, {1240, 540, BLUE}, {1268, 540, BAR}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height
                                        << (c.portrait ? " portrait" : ""));
        AppConfig config;
        config.portrait = c.portrait;
        start(config);
        app->tree().root()->make_child<Halves>();
        app->set_window_size(c.window);
        frames(1);
        Image out = app->screen().capture_window();
        // A wrong width ends the test before any pixel is read.
        ASSERT_EQ(out.width(), c.window.width);
        for (const WindowPixel& p : c.pixels)
            EXPECT_EQ(out.get_rgba8(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    }
}

TEST_F(AppTest, CaptureReadsTheLogicalCanvas) {
    app->tree().root()->make_child<Fill>(Color::rgba8(200, 100, 50));
    frames(2);
    Image shot = app->capture_frame();
    ASSERT_EQ(shot.width(), 1280);
    // 200, 100 and 50 are C8, 64 and 32 in hex, with FF for full alpha; the second read is the
    // canvas's last pixel.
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
    // Three frames at normal scale and one at 3x add up to 4 unscaled frame times: the scale
    // stretches the step, not the monotonic clock.
    EXPECT_NEAR(app->clock().monotonic_seconds(), 4 * HEADLESS_FRAME_TIME, 1e-5);
}

class FixedCounter : public Node {
  public:
    FixedCounter() : Node("FixedCounter") {}
    void fixed_process(double) override { ++steps; }
    int steps = 0;

  protected:
    void ready() override { set_fixed_process(true); }
};

// A catch-up at 40x wants 40 fixed steps in a frame: the cap holds them to
// its value until it is raised, and the steps dropped are not made up later.
TEST_F(AppTest, FixedStepsFollowTheScaleUpToTheCap) {
    auto* counter = app->tree().root()->make_child<FixedCounter>();
    frames(6);
    EXPECT_EQ(counter->steps, 6);
    app->set_time_scale(40.0);
    counter->steps = 0;
    frames(1);
    EXPECT_EQ(counter->steps, SceneTree::DEFAULT_MAX_FIXED_STEPS);
    app->set_max_fixed_steps_per_frame(42);
    EXPECT_EQ(app->max_fixed_steps_per_frame(), 42);
    counter->steps = 0;
    frames(1);
    // The raised cap of 42 leaves room for the 40 steps this frame wants; had the earlier surplus
    // been kept, the count would go past 40.
    EXPECT_EQ(counter->steps, 40);
    app->set_time_scale(1.0);
    counter->steps = 0;
    // Back at normal scale a headless frame is worth one fixed step, so nothing is left over.
    frames(3);
    EXPECT_EQ(counter->steps, 3);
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
    app->lifecycle().background_entered.connect([&](double t) { away.push_back(t); });
    app->lifecycle().foreground_entered.connect([&](double t) { back.push_back(t); });
    frames(1);
    app->enter_background();
    // The second call is ignored: away holds a single time at the end.
    app->enter_background();
    // Frames run while suspended do not reach the tree, whose count stays at 1.
    frames(5);
    EXPECT_EQ(app->tree().frame_count(), 1u);
    app->advance_wall_clock(3600);
    app->enter_foreground();
    frames(1);
    EXPECT_EQ(app->tree().frame_count(), 2u);
    ASSERT_EQ(away.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    // The notices carry wall-clock times, so the 3600 seconds show between them although the frame
    // step below stays normal.
    EXPECT_GE(back[0] - away[0], 3600.0);
    // The time spent away is no frame step.
    EXPECT_DOUBLE_EQ(app->last_step(), HEADLESS_FRAME_TIME);
}

TEST_F(AppTest, SdlLifecycleEventsReachTheNotices) {
    int away = 0, back = 0;
    app->lifecycle().background_entered.connect([&](double) { ++away; });
    app->lifecycle().foreground_entered.connect([&](double) { ++back; });
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    frames(1);
    EXPECT_TRUE(app->in_background());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    // A suspended app must still read SDL events here, or the return to the foreground would go
    // unnoticed.
    frames(1);
    EXPECT_FALSE(app->in_background());
    EXPECT_EQ(away, 1);
    EXPECT_EQ(back, 1);
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A hidden browser tab gets no frames, so it is the background; a desktop
// window that is hidden or minimised keeps running.
TEST_F(AppTest, HiddenWindowIsTheBackgroundOnlyInABrowser) {
    const struct {
        DeviceKind device;
        bool suspends;
    } cases[] = {{DeviceKind::BROWSER, true}, {DeviceKind::DESKTOP, false}};
    for (const auto& c : cases) {
        AppConfig config;
        config.device = c.device;
        start(config);
        int away = 0, back = 0;
        app->lifecycle().background_entered.connect([&](double) { ++away; });
        app->lifecycle().foreground_entered.connect([&](double) { ++back; });
        // Hiding and minimising both arrive, yet a browser counts them as a single departure.
        for (Uint8 what : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
            SDL_Event e = window_event(what);
            SDL_PushEvent(&e);
        }
        frames(2);
        EXPECT_EQ(app->in_background(), c.suspends);
        // The queued events are handled before the tree steps, so the browser case does not get
        // even its first frame.
        EXPECT_EQ(app->tree().frame_count(), c.suspends ? 0u : 2u);
        SDL_Event shown = window_event(SDL_WINDOWEVENT_SHOWN);
        SDL_PushEvent(&shown);
        frames(1);
        EXPECT_FALSE(app->in_background());
        EXPECT_EQ(away, c.suspends ? 1 : 0);
        EXPECT_EQ(back, c.suspends ? 1 : 0);
    }
}

// A phone's keyboard shows only while a field asks for it; a desktop always types.
TEST_F(AppTest, TextInputFollowsTheFieldOnAPhone) {
    for (DeviceKind device : {DeviceKind::PHONE, DeviceKind::DESKTOP}) {
        bool phone = device == DeviceKind::PHONE;
        AppConfig config;
        config.device = device;
        start(config);
        // On a phone the expected states run off, on, off; on a desktop they are on throughout,
        // and ending the field must not switch typing off.
        EXPECT_EQ(SDL_IsTextInputActive(), !phone);
        app->begin_text_input({100, 100, 300, 40});
        EXPECT_TRUE(SDL_IsTextInputActive());
        app->end_text_input();
        EXPECT_EQ(SDL_IsTextInputActive(), !phone);
    }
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
    // The 1920 wide window shows the 1280 wide canvas at 1.5 times: 960 / 1.5 = 640 and 540 / 1.5
    // = 360.
    EXPECT_FLOAT_EQ(presses[0].position.x, 640);
    EXPECT_FLOAT_EQ(presses[0].position.y, 360);
}

// The desktop's own clock (SDL's dummy video stands in for a display): a
// stall becomes one capped step before the scale, and the first frame back
// from a suspended loop starts afresh instead of counting the absence.
TEST(AppRealClock, StallIsCappedAndTheReturnStartsAfresh) {
    App app{AppConfig{}};
    ASSERT_TRUE(app.init());
    app.run_frame();
    // The delay must stay longer than MAX_FRAME_TIME, or the capped value below would not be
    // reached.
    SDL_Delay(300);
    app.run_frame();
    EXPECT_DOUBLE_EQ(app.last_real_step(), MAX_FRAME_TIME);
    EXPECT_DOUBLE_EQ(app.last_step(), MAX_FRAME_TIME);
    app.set_time_scale(2.0);
    SDL_Delay(300);
    app.run_frame();
    // The cap limits real time before the scale multiplies it, so the step may exceed
    // MAX_FRAME_TIME.
    EXPECT_DOUBLE_EQ(app.last_step(), 2 * MAX_FRAME_TIME);

    app.enter_background();
    SDL_Delay(300);
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&back);
    uint64_t frames_before = app.tree().frame_count();
    app.run_frame();
    EXPECT_FALSE(app.in_background());
    EXPECT_EQ(app.tree().frame_count(), frames_before + 1);
    // The returning frame still advances the tree by one count, but with a step of zero, so
    // neither the 300 ms away nor the scale shows.
    EXPECT_EQ(app.last_step(), 0.0);
}

TEST_F(AppTest, SdlQuitEndsTheRun) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // The quit event must be queued before run, which otherwise has nothing here to end it.
    app->run();
    EXPECT_TRUE(app->quitting());
    EXPECT_EQ(app->exit_code(), 0);
}

}  // namespace
}  // namespace engine::test
