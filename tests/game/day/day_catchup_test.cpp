/*
 * Stages absences with background and foreground notices and checks how the day loop catches up on
 * the missed time. On return the loop raises the time scale and the fixed-step limit, later frames
 * spend the remaining catch-up seconds, and both settings go back when it ends. The tests read the
 * time left, the two settings and the recorded events. The lifecycle has to be attached before an
 * absence is staged, and the day has to be running for one to count.
 */
#include "tests/game/day/day_loop_fixture.h"

#include "engine/platform/lifecycle.h"

#include <functional>
#include "engine/core/log.h"

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

class CatchUpTest : public DayLoopTest {
  protected:
    void SetUp() override {
        DayLoopTest::SetUp();
        loop().attach_lifecycle(lifecycle_);
        loop().start_day();
    }
    void away(double seconds) {
        lifecycle_.enter_background(1000.0);
        lifecycle_.enter_foreground(1000.0 + seconds);
    }
    // Frames as the app sends them: the frame's real time times the time scale.
    void frames(int count) {
        // The scale is read again on each pass, so a frame is worth 10 game seconds at scale 40
        // and drops back to 0.25 once the catch-up has ended.
        for (int i = 0; i < count; ++i) loop().step(0.25 * time_.scale);
    }
    engine::Lifecycle lifecycle_;
};

TEST_F(CatchUpTest, ShortOrUnsuitableAbsencesChangeNothing) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> cases = {
        {"half a second", [&](bool) {}},
        {"interaction", [&](bool on) { state().interaction_active = on; }},
        {"photo", [&](bool on) { state().set_photo_mode(on); }},
        {"day over", [&](bool on) { on ? loop().stop_day() : loop().start_day(); }},
    };
    for (const auto& [name, setup] : cases) {
        setup(true);
        // The mode cases stay away a whole hour, so the absence is long enough and it is the mode
        // that turns it down.
        away(std::string(name) == "half a second" ? 0.5 : 3600.0);
        setup(false);
        EXPECT_FALSE(loop().catchup_running()) << name;
        EXPECT_EQ(time_.scale, 1.0) << name;
        EXPECT_EQ(time_.steps, 5) << name;
    }
    // A foreground notice with no stamp before it.
    loop().on_foreground(5000.0);
    // The last background stamp was 1000, so a stamp kept after use would read here as 4000
    // seconds away on a running day.
    EXPECT_FALSE(loop().catchup_running());
}

TEST_F(CatchUpTest, TwoHoursAwayRunTheDayOnToItsCloseAtFortyTimesSpeed) {
    state().current_hour = 12.0;
    away(7200.0);
    // Two hours are cut to 900 seconds. The close still comes first, since 11 hours at 30 seconds
    // each need about 330.
    EXPECT_DOUBLE_EQ(loop().catchup_remaining(), 900.0);
    EXPECT_EQ(time_.scale, 40.0);
    EXPECT_EQ(time_.steps, 42);
    // A long frame is capped at ten game seconds.
    loop().step(100.0);
    EXPECT_DOUBLE_EQ(loop().catchup_remaining(), 890.0);
    EXPECT_NEAR(state().current_hour, 12.0 + 10.0 / 30.0, 1e-9);
    frames(400);
    EXPECT_FALSE(loop().is_running());
    // The close takes some 32 of the 400 frames. The rest run on a stopped day and must not end it
    // again.
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), "day_ended:0"), 1);
    EXPECT_FALSE(loop().catchup_running());
    EXPECT_EQ(time_.scale, 1.0);
    EXPECT_EQ(time_.steps, 5);
}

TEST_F(CatchUpTest, TheCatchUpSpendsItsTimeEvenWhileATutorialLockHoldsTheClock) {
    state().tutorial_lock = {"menu"};
    away(100.0);
    frames(9);
    EXPECT_DOUBLE_EQ(loop().catchup_remaining(), 10.0);
    EXPECT_EQ(state().current_hour, 10.0);
    frames(1);
    EXPECT_FALSE(loop().catchup_running());
    EXPECT_EQ(time_.scale, 1.0);
}

TEST_F(CatchUpTest, ASecondAbsenceRestartsItAndTheFirstStepLimitComesBack) {
    away(100.0);
    frames(3);
    EXPECT_EQ(time_.steps, 42);
    away(50.0);
    // The first absence had 70 seconds left. The new 50 replace them and are not added to make
    // 120.
    EXPECT_DOUBLE_EQ(loop().catchup_remaining(), 50.0);
    EXPECT_EQ(time_.steps, 42);
    frames(5);
    EXPECT_FALSE(loop().catchup_running());
    // The second start must not take the raised 42 for the app's own limit, or 42 would be put
    // back here.
    EXPECT_EQ(time_.steps, 5);
    // A higher limit of the app's own is kept while catching up.
    time_.steps = 60;
    away(20.0);
    EXPECT_EQ(time_.steps, 60);
}

TEST_F(CatchUpTest, ACatchUpTurnedOffByItsLimitLeavesTheTimeScaleAlone) {
    loop().tuning.catchup_max_seconds = 0.0;
    away(600.0);
    frames(3);
    EXPECT_FALSE(loop().catchup_running());
    EXPECT_EQ(time_.scale, 1.0);
    EXPECT_EQ(time_.steps, 5);
}

TEST_F(CatchUpTest, EnteringEditModeEndsTheCatchUpAtOnce) {
    away(600.0);
    state().set_edit_mode(true);
    loop().set_paused(true);
    EXPECT_FALSE(loop().catchup_running());
    EXPECT_EQ(time_.scale, 1.0);
    EXPECT_EQ(time_.steps, 5);
    loop().set_paused(false);
    state().set_edit_mode(false);
    // A mode flag found by the frame step ends it too.
    away(600.0);
    state().interaction_active = true;
    loop().step(10.0);
    EXPECT_FALSE(loop().catchup_running());
    EXPECT_EQ(time_.scale, 1.0);
}

TEST_F(CatchUpTest, EndingWithNoRoomOnScreenReturnsToTheCafe) {
    loop().set_world(&world_);
    struct Case {
        std::optional<bool> visible;
        bool returns;
    };
    // A definite false is needed for the switch; a world that gives no answer is left alone.
    const Case cases[] = {{false, true}, {true, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        world_.visible = c.visible;
        heard_.clear();
        away(10.0);
        // The first frame spends the 10 seconds. The second runs at normal scale and must not
        // switch again.
        frames(2);
        EXPECT_EQ(heard_, c.returns ? Ids{"switch:MainRoom"} : Ids{});
        EXPECT_EQ(log.contains("DayLoop: no room visible after catch-up — returning to the café"),
                  c.returns);
    }
}

}  // namespace
}  // namespace game::test
