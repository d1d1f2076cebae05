/*
 * Plays whole scripts against a headless app and checks what reaches its tree, clock, clipboard
 * and exit code. play() parses the text, hands it to a ScriptRunner and steps the app until the
 * script has had time to end; the probe node in the tree has recorded the input events by then,
 * and the tests read them back. A failed command ends the app with FAILED_EXIT_CODE and leaves its
 * message in the runner. Tests that need a second app drop the runner first, then call SetUp()
 * again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/platform/script_runner.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "tests/engine/platform/headless_app.h"
#include "tests/support/temp_dir.h"

namespace engine::test {
namespace {

// Adds the script runner to the headless app, whose app, probe and frames() the tests use
// directly.
class ScriptRunnerTest : public HeadlessAppTest {
  protected:
    // Runs the script to its end (or 600 frames); the app's exit code.
    int play(const std::string& text) {
        Script script = parse_script(text);
        EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors[0].message);
        runner = std::make_unique<ScriptRunner>(*app, std::move(script), true);
        // At 60 frames a second this is ten seconds of game time. A script that needs longer fails
        // on the next line, so keep waits short.
        frames(600);
        EXPECT_TRUE(app->quitting()) << "the script did not end";
        return app->exit_code();
    }
    // Kept after play() returns so that tests can read failure() and failed(). As a member of the
    // derived class it is destroyed before the base fixture's members, the app among them, which
    // it was given by reference.
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, ClickPressesAndReleasesAtTheNodeInTwoFrames) {
    ASSERT_EQ(play("click Probe\nwait_frames 1\n"), 0);
    auto buttons = probe->of_type(InputType::MOUSE_BUTTON);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].is_button_press());
    EXPECT_TRUE(buttons[1].is_button_release());
    for (const InputEvent& b : buttons) {
        EXPECT_FLOAT_EQ(b.position.x, 200);
        EXPECT_FLOAT_EQ(b.position.y, 150);
        EXPECT_FALSE(b.from_touch);
    }
    // The probe's events and frames lists run in parallel, so the index of the press in one finds
    // its frame in the other.
    auto first_press = std::find_if(probe->events.begin(), probe->events.end(),
                                    [](const InputEvent& e) { return e.is_button_press(); });
    size_t at = size_t(first_press - probe->events.begin());
    // The pointer has to arrive before the button goes down, so a motion comes directly before the
    // press.
    EXPECT_EQ(probe->events[at - 1].type, InputType::MOUSE_MOTION);
    // The release is the last event recorded, one frame after the press. Both in a single frame
    // would hide the pressed state from code that looks once a frame.
    EXPECT_EQ(probe->frames.back(), probe->frames[at] + 1);
}

// The app's own controls layer: a scripted click or tap on a button made at
// run time, found by its path, fires it once, on the release.
TEST_F(ScriptRunnerTest, ControlsAnswerScriptedClicksAndTaps) {
    for (const char* gesture : {"click", "touch"}) {
        SCOPED_TRACE(gesture);
        // The runner holds on to the old app, so it has to go before SetUp() makes a new one.
        runner.reset();
        SetUp();
        app->tree().root()->make_child<Button>("Open", "Open");
        // The tree makes a repeated name unique, so this button becomes Open2 while its text stays
        // "Open". Only this one gets a rectangle and a handler, so the count proves that the path
        // found the right button.
        auto* second = app->tree().root()->make_child<Button>("Open", "Open");
        second->set_rect({900, 500, 160, 48});
        int presses = 0;
        second->pressed.connect([&] { ++presses; });
        EXPECT_EQ(second->name(), "Open2");
        ASSERT_EQ(
            play(std::string("wait_frames 1\n") + gesture + " Open2\nassert_text Open2 \"Open\"\n"),
            0);
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(ScriptRunnerTest, PointsFollowTheWindowFit) {
    // At 1.5× a canvas point lands 1.5× further in the window; the tree sees canvas units again.
    ASSERT_EQ(play("resize 1920x1080\nclick 640,360 right\n"), 0);
    auto buttons = probe->of_type(InputType::MOUSE_BUTTON);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].button, MOUSE_RIGHT);
    EXPECT_NEAR(buttons[0].position.x, 640, 0.01);
    EXPECT_NEAR(buttons[0].position.y, 360, 0.01);
}

TEST_F(ScriptRunnerTest, TouchArrivesAsLeftButtonAndIndexedTouch) {
    ASSERT_EQ(play("touch Probe\n"), 0);
    auto buttons = probe->of_type(InputType::MOUSE_BUTTON);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].from_touch && buttons[0].is_button_press());
    EXPECT_TRUE(buttons[1].from_touch && buttons[1].is_button_release());
    EXPECT_NEAR(buttons[0].position.x, 200, 0.1);
    // One tap reaches the tree twice over: as a left button pair and as a touch pair, one event
    // each for press and release.
    EXPECT_EQ(probe->of_type(InputType::TOUCH).size(), 2u);
}

TEST_F(ScriptRunnerTest, DragGlidesWithTheButtonHeld) {
    ASSERT_EQ(play("drag 100,100 400,100 0.25\n"), 0);
    auto buttons = probe->of_type(InputType::MOUSE_BUTTON);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FLOAT_EQ(buttons[0].position.x, 100);
    EXPECT_FLOAT_EQ(buttons[1].position.x, 400);
    // Only motions with the left button held are counted, which leaves out the move to the
    // starting point. Their lengths add up to the distance from x 100 to x 400, so a pointer that
    // jumped back and forth would give more than 300.
    float travelled = 0;
    int held = 0;
    for (const InputEvent& m : probe->of_type(InputType::MOUSE_MOTION)) {
        if (m.button_mask & mouse_button_bit(MOUSE_LEFT)) {
            ++held;
            travelled += m.relative.length();
        }
    }
    EXPECT_GE(held, 10);  // a quarter second at 60 frames a second
    EXPECT_NEAR(travelled, 300, 1);
}

TEST_F(ScriptRunnerTest, WaitCountsGameSecondsAndFrames) {
    ASSERT_EQ(play("wait 0.5\nwait_frames 3\n"), 0);
    // 30 frames of 1/60 s, 3 more, and the frame in which the runner quits.
    EXPECT_EQ(app->frames(), 33);
}

TEST_F(ScriptRunnerTest, KeysAndTextReachTheTree) {
    // An SDL text event holds 32 bytes with its terminator, and this text takes 49 in UTF-8, so it
    // has to be split. The test joins the pieces and doesn't depend on where the cuts fall.
    ASSERT_EQ(play("key ctrl+V\ntype \"héllo wörld, a long line of text past one event\"\n"), 0);
    auto keys = probe->of_type(InputType::KEY);
    // Ctrl shows up as a modifier on V and sends no key events of its own, hence two events and
    // not four.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].keycode, SDLK_v);
    EXPECT_EQ(keys[0].scancode, SDL_SCANCODE_V);
    EXPECT_TRUE(keys[0].pressed);
    EXPECT_TRUE(keys[0].modifiers & MOD_CTRL);
    EXPECT_FALSE(keys[1].pressed);
    std::string typed;
    for (const InputEvent& t : probe->of_type(InputType::TEXT)) typed += t.text;
    EXPECT_EQ(typed, "héllo wörld, a long line of text past one event");
}

TEST_F(ScriptRunnerTest, PinchSpreadsByTheFactor) {
    ASSERT_EQ(play("pinch 640,360 2 0.2\n"), 0);
    // Each pinch event carries the change since the one before, so the factors multiply: steps of
    // 1.25 and 1.6 would make 2.
    double product = 1;
    for (const InputEvent& p : probe->of_type(InputType::PINCH)) product *= p.pinch_factor;
    EXPECT_NEAR(product, 2.0, 0.01);
    EXPECT_EQ(probe->of_type(InputType::TOUCH).front().touch_phase, TouchPhase::PRESSED);
}

TEST_F(ScriptRunnerTest, AssertsPassOnWhatTheTreeShows) {
    // The commands share one app and run in order, so the rename is seen by the assert after it.
    // The value of "where" is 12.0004,-3, as the failure table below shows, so matching 12,-3
    // proves that numbers are compared with a tolerance.
    EXPECT_EQ(play("assert_visible Probe\n"
                   "assert_visible /root/Probe\n"
                   "assert_text Probe \"Open\"\n"
                   "assert_prop Probe where 12,-3\n"
                   "call Probe rename Shut\n"
                   "assert_text Probe \"Shut\"\n"
                   "clipboard_set \"BWICK1:xyz\"\n"
                   "assert_clipboard \"BWICK1:xyz\"\n"),
              0);
}

// A script that must fail and the exact message it must leave.
struct Failing {
    const char* script;
    const char* message;
};

TEST_F(ScriptRunnerTest, FailedAssertQuitsNonZeroWithLineAndWhatWasSeen) {
    const Failing cases[] = {
        {"wait_frames 1\nassert_text Probe \"Close\"\n",
         "script:2: expected \"Close\", saw \"Open\""},
        {"assert_hidden Probe\n", "script:1: expected Probe hidden, saw it visible"},
        {"assert_visible Nothing\n", "script:1: expected a node at Nothing, saw none"},
        {"click Nothing\n", "script:1: expected a node at Nothing, saw none"},
        {"assert_prop Probe where 12.1,-3\n",
         "script:1: expected where \"12.1,-3\", saw \"12.0004,-3\""},
        {"assert_prop Probe colour red\n",
         "script:1: expected Probe to have colour, saw no such property"},
        {"call Probe dance\n", "script:1: expected Probe to offer dance, saw no such action"},
        {"call Nothing open\n", "script:1: expected a node at Nothing, saw none"},
        {"clipboard_set \"a\"\nassert_clipboard \"b\"\n",
         "script:2: expected clipboard \"b\", saw \"a\""},
    };
    for (const Failing& f : cases) {
        SCOPED_TRACE(f.script);
        // A new app for each case keeps a clipboard or a tree changed by one script out of the
        // next.
        runner.reset();
        SetUp();
        EXPECT_EQ(play(f.script), ScriptRunner::FAILED_EXIT_CODE);
        EXPECT_EQ(runner->failure(), f.message);
    }
}

TEST_F(ScriptRunnerTest, FailureNamesTheScriptFile) {
    // Built by hand because play() takes only text and offers no place to set the name. Without a
    // name the message starts with "script", as in the table above.
    Script script = parse_script("assert_text Probe \"Shut\"\n");
    script.name = "tests/e2e/door.script";
    runner = std::make_unique<ScriptRunner>(*app, std::move(script), true);
    frames(5);
    EXPECT_EQ(runner->failure(), "tests/e2e/door.script:1: expected \"Shut\", saw \"Open\"");
}

TEST_F(ScriptRunnerTest, HiddenNodesCannotBeClicked) {
    probe->hide();
    EXPECT_EQ(play("assert_hidden Probe\nclick Probe\n"), ScriptRunner::FAILED_EXIT_CODE);
    EXPECT_EQ(runner->failure(), "script:2: expected Probe visible to reach it, saw it hidden");
    EXPECT_TRUE(probe->of_type(InputType::MOUSE_BUTTON).empty());
}

TEST_F(ScriptRunnerTest, BackgroundMovesOnlyTheWallClock) {
    double wall = app->wall_clock(), steady = app->clock().monotonic_seconds();
    int away = 0;
    app->lifecycle().background_entered.connect([&](double) { ++away; });
    ASSERT_EQ(play("background 7200\n"), 0);
    EXPECT_EQ(away, 1);
    // The steady clock moves only by the few frames the script ran. Taking that off the wall
    // clock's change leaves exactly the 7200 seconds spent away.
    double ran = app->clock().monotonic_seconds() - steady;
    EXPECT_LT(ran, 0.1);
    EXPECT_NEAR(app->wall_clock() - wall - ran, 7200, 1e-3);
    EXPECT_FALSE(app->in_background());
}

TEST_F(ScriptRunnerTest, ScreenshotWritesTheCanvasAndPortraitTurnsIt) {
    TempDir dir;
    std::string land = (dir.path() / "land.png").string();
    std::string tall = (dir.path() / "tall.png").string();
    // The pictures are read back from disk, so their sizes prove both that the files were written
    // and that portrait swaps the canvas's sides.
    ASSERT_EQ(
        play("screenshot " + land + "\nportrait on\nwait_frames 1\nscreenshot " + tall + "\n"), 0);
    auto a = Image::load_png(land), b = Image::load_png(tall);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 1280);
    EXPECT_EQ(a->height(), 720);
    EXPECT_EQ(b->width(), 720);
    EXPECT_EQ(b->height(), 1280);
}

// close_window goes the window manager's way: the app's close handler decides, and
// without one the app quits.
TEST_F(ScriptRunnerTest, CloseWindowTakesTheCloseRequestsPath) {
    int closes = 0;
    // The first request is ignored and the script goes on; the second quits with 3. The probe's
    // text is not "never", so the last assert would fail if it ran, and failed() staying false
    // shows that it didn't.
    app->set_close_handler([&] {
        if (++closes == 2) app->quit(3);
    });
    EXPECT_EQ(play("close_window\nwait_frames 2\nclose_window\nassert_text Probe \"never\"\n"), 3);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(runner->failed());

    runner.reset();
    SetUp();
    EXPECT_EQ(play("close_window\nassert_text Probe \"never\"\n"), 0);
}

TEST_F(ScriptRunnerTest, QuitStopsTheRest) {
    // The assert would fail if it were reached, so exit code 0 shows that quit ends the script at
    // once.
    EXPECT_EQ(play("quit\nassert_text Probe \"never\"\n"), 0);
    EXPECT_FALSE(runner->failed());
}

}  // namespace
}  // namespace engine::test
