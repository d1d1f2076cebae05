/*
 * Steps the day loop by chosen frame times and checks what hangs on the clock: the hour, the
 * phase, the gift, the close of the day and the guests' stays. An hour takes 30 seconds at normal
 * flow, so several tests set the clock a hair before a boundary and step across it. Signals are
 * kept in the order they fire, which lets a test compare a whole sequence of events.
 */
#include "tests/game/day/day_loop_fixture.h"

#include <functional>

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

TEST_F(DayLoopTest, TheClockMovesByTheCappedStepOverSecondsPerHour) {
    struct Case {
        double time_scale;
        double flow;
        double dt;
        double hours;
    };
    // The hour gains min(dt, 0.25 * scale) / (30 * flow), so a larger flow value slows the clock:
    // 0.2 / 60 at flow 2. Zero flow and a negative step must leave the hour where it is, without a
    // division by zero or a clock that runs backwards.
    const Case cases[] = {
        {1.0, 1.0, 0.1, 0.1 / 30.0},
        {1.0, 1.0, 3.0, 0.25 / 30.0},    // a stalled frame counts a quarter second
        {40.0, 1.0, 30.0, 10.0 / 30.0},  // the cap grows with the time scale
        {1.0, 2.0, 0.2, 0.2 / 60.0},
        {1.0, 0.0, 0.2, 0.0},  // no flow, no clock
        {1.0, 1.0, -5.0, 0.0},
    };
    for (const Case& c : cases) {
        time_.scale = c.time_scale;
        state().time_flow_speed = c.flow;
        state().current_hour = 10.0;
        loop().start_day();
        loop().step(c.dt);
        EXPECT_NEAR(state().current_hour, 10.0 + c.hours, 1e-12) << c.time_scale << " " << c.dt;
    }
}

TEST_F(DayLoopTest, ModesTutorialLocksAndThePauseFreezeClockAndStays) {
    add_room("reading_nook", 1);
    use_guests({"fox"});
    const std::vector<std::pair<const char*, std::function<void(bool)>>> freezes = {
        {"interaction", [&](bool on) { state().interaction_active = on; }},
        {"edit", [&](bool on) { state().set_edit_mode(on); }},
        {"photo", [&](bool on) { state().set_photo_mode(on); }},
        {"tutorial lock", [&](bool on) { state().tutorial_lock = on ? Ids{"menu"} : Ids{}; }},
        {"paused", [&](bool on) { loop().set_paused(on); }},
        {"not running", [&](bool on) { on ? loop().stop_day() : loop().start_day(); }},
    };
    for (const auto& [name, freeze] : freezes) {
        if (loop().active_guest("fox") == nullptr) {
            loop().start_day();
            // Fifteen seconds cover the longest spawn delay on day 6, which is 10.
            run(15.0);
        }
        ASSERT_NE(loop().active_guest("fox"), nullptr) << name;
        const double hour = state().current_hour;
        const double linger = loop().active_guest("fox")->linger;
        freeze(true);
        run(5.0);
        EXPECT_EQ(state().current_hour, hour) << name;
        // Stopping the day removes the guest, so that case has no stay left to compare.
        if (loop().active_guest("fox") != nullptr) {
            EXPECT_EQ(loop().active_guest("fox")->linger, linger) << name;
        }
        freeze(false);
    }
    // The day stopped last and took the guest with it.
    EXPECT_EQ(loop().active_guest("fox"), nullptr);
    run(15.0);
    ASSERT_NE(loop().active_guest("fox"), nullptr);
    const double before = loop().active_guest("fox")->linger;
    run(1.0);
    // With nothing frozen the stay runs down second for second, which shows that the equal values
    // above came from the freeze.
    EXPECT_NEAR(loop().active_guest("fox")->linger, before - 1.0, 1e-9);
}

TEST_F(DayLoopTest, PhaseChangesAreAnnouncedButNotTheFirstEvaluation) {
    state().current_hour = 8.99;
    loop().start_day();
    EXPECT_EQ(loop().phase(), "morning");
    EXPECT_FALSE(loop().is_service_phase());
    // 8.99 + 0.25 / 30 is about 8.998 and still morning. The further second brings it to about
    // 9.03 and into service.
    loop().step(0.25);
    EXPECT_TRUE(heard_.empty());
    run(1.0);
    EXPECT_EQ(heard_, Ids{"phase:service"});
    EXPECT_TRUE(loop().is_service_phase());
    state().current_hour = 21.0;
    // Setting the hour announces nothing by itself; the next step notices the new phase.
    loop().step(0.1);
    EXPECT_EQ(heard_, (Ids{"phase:service", "phase:evening"}));
    heard_.clear();
    // A new day derives its phase again without a word.
    state().current_hour = 9.5;
    loop().start_day();
    loop().step(0.1);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(DayLoopTest, ADueOnboardingGiftIsAnnouncedOnceWhenTheClockReachesItsHour) {
    use_catalogue(small_catalogue());
    std::vector<std::pair<std::string, std::string>> gifts;
    loop().onboarding_gift_granted.connect(
        [&](const std::string& item, const std::string& note) { gifts.emplace_back(item, note); });
    state().day = 2;
    state().current_hour = 13.99;
    loop().start_day();
    // 13.99 + 0.25 / 30 stays below 14. The next 3 seconds add 0.1 and pass it.
    loop().step(0.25);
    EXPECT_TRUE(gifts.empty());
    run(3.0);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].first, "pastry_display");
    EXPECT_FALSE(gifts[0].second.empty());
    // The hour is still past the gift's time, so without a record of the grant later steps would
    // repeat it.
    run(3.0);
    EXPECT_EQ(gifts.size(), 1u);
}

TEST_F(DayLoopTest, TheClosingHourEndsTheDayWithTheTallyAfterReturningToTheCafe) {
    loop().set_world(&world_);
    state().current_hour = 22.99;
    loop().start_day();
    order_served_.emit("fox", 3);
    order_served_.emit("owl", 1);
    // The tally counts the two emitted orders, not the 3 and 1 passed along with them.
    EXPECT_EQ(loop().get_day_summary().value("orders_served", -1), 2);
    run(2.0);
    EXPECT_FALSE(loop().is_running());
    EXPECT_EQ(heard_, (Ids{"switch:MainRoom", "day_ended:2"}));
    // The next day starts a fresh tally; without a world the day still ends.
    heard_.clear();
    loop().set_world(nullptr);
    state().current_hour = 22.99;
    loop().start_day();
    run(2.0);
    EXPECT_EQ(heard_, Ids{"day_ended:0"});
}

TEST_F(DayLoopTest, StoppingTheDaySendsEveryGuestAwayInArrivalOrder) {
    add_room("main_room", 2);
    add_room("reading_nook", 1);
    use_guests({"fox", "owl", "hare"});
    loop().start_day();
    // With waits of up to 10 seconds three guests are in after about 30; the rest is margin.
    run(60.0);
    const Ids present = loop().get_active_character_ids();
    ASSERT_EQ(present.size(), 3u);
    heard_.clear();
    loop().stop_day();
    EXPECT_FALSE(loop().is_running());
    EXPECT_TRUE(loop().get_active_character_ids().empty());
    EXPECT_TRUE(guests_.seated.empty());
    // The draw decides who sits where, so the expected events are rebuilt from the arrivals. The
    // room before the colon picks the signal: main_room:fox becomes left:fox, while
    // reading_nook:owl becomes lounge_left:reading_nook:owl.
    Ids expected;
    for (const std::string& arrival : arrivals_) {
        const std::string id = arrival.substr(arrival.find(':') + 1);
        expected.push_back(arrival.starts_with("main_room:") ? "left:" + id
                                                             : "lounge_left:reading_nook:" + id);
    }
    EXPECT_EQ(present, (Ids{arrivals_[0].substr(arrivals_[0].find(':') + 1),
                            arrivals_[1].substr(arrivals_[1].find(':') + 1),
                            arrivals_[2].substr(arrivals_[2].find(':') + 1)}));
    EXPECT_EQ(heard_, expected);
    loop().despawn_character("fox");  // no longer active: nothing happens
    EXPECT_EQ(heard_.size(), 3u);
}

}  // namespace
}  // namespace game::test
