/*
 * Takes guests through the cycle of the magic sense: seatings are counted, frames fill the aura, a
 * full aura can be sensed, and declining, a response or a serve ends it. The helpers keep the fake
 * seating list and the notifications in step, since the service is linked to the one and receives
 * the other. Time passes only in run, and a later day comes only from visit. Three signals write
 * into one list, so the tests check the order between signals as well as their content.
 */
#include "tests/game/progress/friendship_fixture.h"

#include <algorithm>

namespace game::test {
namespace {

// Fox is well known (points and seatings to spare) unless a test says otherwise.
class MagicTest : public FriendshipTest {
  protected:
    void SetUp() override {
        // The base must run first: it creates the services that magic() reaches.
        FriendshipTest::SetUp();
        // Between them the guests cover the fallbacks: Fox names no unlock_at, Owl sets its own
        // and hands over to a serve, Newt has no magic_sense at all, and Mole has nothing but a
        // response.
        guests_.add("fox", Record::parse(R"({"name": "Fox", "magic_sense": {
            "impression": "a tail tucked tight", "correct_response": "sit beside him",
            "correct_action": "resolve"}})"));
        guests_.add("owl", Record::parse(R"({"name": "Owl", "magic_sense": {
            "unlock_at": 50, "correct_response": "hoot softly", "correct_action": "serve",
            "serve_item": "latte"}})"));
        guests_.add("newt", Record::parse(R"({"name": "Newt"})"));
        guests_.add("mole", Record::parse(R"({"magic_sense": {"correct_response": "dig in"}})"));
        relationships_.points = {{"fox", 40}, {"owl", 60}, {"newt", 40}, {"mole", 40}};
        magic().aura_full.connect(
            [this](const std::string& id) { events_.push_back("full " + id); });
        magic().aura_lost.connect(
            [this](const std::string& id) { events_.push_back("lost " + id); });
        magic().resonance_resolved.connect([this](const std::string& id, bool right) {
            events_.push_back(std::string(right ? "right " : "wrong ") + id);
        });
    }

    // Seated `times` times in a row, each seating on `day`; the guest stays seated.
    void visit(const std::string& id, int times = 1, int day = 1) {
        state().day = day;
        for (int i = 0; i < times; ++i) {
            // A guest still seated leaves first, so every turn is a seating of its own and an
            // unseating lies between any two of them.
            if (std::find(guests_.seated.begin(), guests_.seated.end(), id) != guests_.seated.end())
                leave(id);
            // The roster changes before the service is told, here and in leave, so a service that
            // looks at the seats while it is notified finds them up to date.
            guests_.seated.push_back(id);
            magic().notify_seated(id);
        }
    }
    void leave(const std::string& id) {
        std::erase(guests_.seated, id);
        magic().notify_unseated(id);
    }
    // `seconds` of frames at 60 a second.
    void run(double seconds) {
        // Rounded, not cut, so a product just under a whole number does not lose its last frame;
        // run(0.1) makes 6 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            magic().step_auras(1.0 / 60.0);
    }
    void fill(const std::string& id) {
        // The limits are read from the service, so the helper still fills an aura when they are
        // tuned. A failed ASSERT leaves only this helper; the calling test goes on with the
        // failure recorded.
        visit(id, magic().aura_visit_min);
        run(magic().aura_fill_seconds);
        ASSERT_TRUE(magic().is_sensable(id)) << id;
    }

    std::vector<std::string> events_;
};

// Fourteen seatings give nothing even in 10 seconds. From the fifteenth the aura gains 25 a
// second: 50 after 2 seconds, full after 4. The last 5 seconds check that a full aura is announced
// once, not on every frame.
TEST_F(MagicTest, TheAuraFillsInFourSecondsFromTheFifteenthSeating) {
    visit("fox", 14);
    run(10);
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
    visit("fox");
    run(2);
    EXPECT_NEAR(magic().aura("fox"), 50.0, 1e-6);
    EXPECT_FALSE(magic().is_sensable("fox"));
    run(2);
    EXPECT_TRUE(magic().is_sensable("fox"));
    run(5);
    EXPECT_EQ(events_, (std::vector<std::string>{"full fox"}));
}

// Too few points pause the aura without draining it. At 49 Owl stays at 0; at 50 one second gives
// 25; at 20 three seconds change nothing; back at 50 three more seconds add the missing 75.
TEST_F(MagicTest, PointsBelowTheGuestsOwnThresholdHoldTheAuraWhereItStands) {
    relationships_.points["owl"] = 49;
    visit("owl", 15);
    run(4);
    EXPECT_DOUBLE_EQ(magic().aura("owl"), 0.0);
    relationships_.points["owl"] = 50;
    run(1);
    relationships_.points["owl"] = 20;
    run(3);
    EXPECT_NEAR(magic().aura("owl"), 25.0, 1e-6);
    relationships_.points["owl"] = 50;
    run(3);
    EXPECT_TRUE(magic().is_sensable("owl"));
    // Without its own threshold a guest needs aura_relationship_min.
    relationships_.points["newt"] = magic().aura_relationship_min - 1;
    visit("newt", 15);
    run(4);
    EXPECT_DOUBLE_EQ(magic().aura("newt"), 0.0);
}

TEST_F(MagicTest, ACrowdThatTheMagicRequestRefusesTakesAFullAuraAndItFillsAgainFromNothing) {
    fill("fox");
    relationships_.crowd_blocked.insert("fox");
    // Six blocked frames but a single "lost fox" in the list below: the loss is announced when it
    // happens, not for as long as the crowd lasts.
    run(0.1);
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
    EXPECT_FALSE(magic().is_sensable("fox"));
    relationships_.crowd_blocked.clear();
    run(1);
    // One second after the crowd is gone the aura reads 25, so the old charge did not come back.
    EXPECT_NEAR(magic().aura("fox"), 25.0, 1e-6);
    run(3);
    EXPECT_EQ(events_, (std::vector<std::string>{"full fox", "lost fox", "full fox"}));
}

// Three calls, one start. The first comes at 75, before the aura is full; the second at 100; the
// third after declining has used up this visit's sense.
TEST_F(MagicTest, BeginSenseStartsOnlyOnAFullUnusedAura) {
    std::vector<std::string> started;
    magic().sense_started.connect([&](const std::string& id) { started.push_back(id); });
    visit("fox", 15);
    run(3);
    magic().begin_sense("fox");
    run(1);
    magic().begin_sense("fox");
    magic().decline("fox");
    magic().begin_sense("fox");
    EXPECT_EQ(started, (std::vector<std::string>{"fox"}));
}

TEST_F(MagicTest, LaterKeepsTheChargeAndEndsOnlyThisVisitsSense) {
    fill("fox");
    magic().decline("fox");
    EXPECT_EQ(state().empathy_charges, 3);
    EXPECT_FALSE(magic().is_sensable("fox"));
    // Five seconds would be enough to fill the aura, but the seating that was declined stays
    // empty. The next seating fills as usual.
    run(5);
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
    visit("fox");
    run(4);
    EXPECT_TRUE(magic().is_sensable("fox"));
    EXPECT_EQ(events_, (std::vector<std::string>{"full fox", "lost fox", "full fox"}));
}

// The guard costs one whole seating: the first after the wrong response stays at 0 for 5 seconds,
// the second fills in 4. No points and no magic event are given, and the aura is lost before the
// response is announced.
TEST_F(MagicTest, AWrongResponseSpendsAChargeAndGuardsExactlyTheNextVisit) {
    fill("fox");
    magic().resolve("fox", false);
    EXPECT_EQ(state().empathy_charges, 2);
    EXPECT_TRUE(relationships_.added.empty());
    EXPECT_TRUE(relationships_.magic_events.empty());
    visit("fox");
    run(5);
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
    visit("fox");
    run(4);
    EXPECT_TRUE(magic().is_sensable("fox"));
    EXPECT_EQ(events_, (std::vector<std::string>{"full fox", "lost fox", "wrong fox", "full fox"}));
}

TEST_F(MagicTest, ARightResponseIsAResonanceForGoodEvenAfterALoad) {
    fill("fox");
    magic().resolve("fox", true);
    // A right response spends a charge just as a wrong one does.
    EXPECT_EQ(state().empathy_charges, 2);
    EXPECT_EQ(relationships_.magic_events, (std::vector<std::string>{"fox"}));
    EXPECT_EQ(relationships_.added,
              (std::vector<std::string>{"fox+" + std::to_string(magic().resonance_bonus_points)}));
    EXPECT_EQ(services().storybook_system().get_entry("fox").memories,
              std::vector<std::string>{"resonance"});
    EXPECT_EQ(events_, (std::vector<std::string>{"full fox", "lost fox", "right fox"}));

    const Record saved = magic().get_save_data();
    magic().load_data(saved);
    // Three seatings, because a guard would wear off after one; only the loaded resonance can
    // still hold the aura at 0.
    visit("fox", 3);
    run(10);
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
}

// A serve resonance is settled by the guest's next serve, whatever item it is.
TEST_F(MagicTest, AServeResonanceCountsOnOneStarFailsOnNoneAndLapsesWhenTheGuestLeaves) {
    struct Case {
        const char* name;
        int stars;  // -1: the guest leaves before any serve
        std::vector<std::string> settled;
        bool resonated;
        bool guarded;
    };
    const Case cases[] = {
        {"one star", 1, {"right owl"}, true, false},
        {"no stars", 0, {"wrong owl"}, false, true},
        {"left first", -1, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty data clears visits, guards and resonances left by the case before. The charges
        // belong to the game state, so they are reset separately.
        magic().load_data(Record::object());
        state().empathy_charges = 3;
        fill("owl");
        std::vector<std::string> asked;
        auto ask = magic().serve_resonance_requested.connect(
            [&](const std::string& id, const std::string& item) {
                asked.push_back(id + ":" + item);
            });
        // Drops the "full owl" from filling, and anything the earlier cases left.
        events_.clear();
        magic().begin_serve_resonance("owl", "latte");
        // The listener holds a reference to asked, which ends with this turn of the loop.
        ask.disconnect();
        EXPECT_EQ(asked, (std::vector<std::string>{"owl:latte"}));
        // The charge goes when the resonance begins; the same check after the serve shows that
        // settling it takes no second one.
        EXPECT_EQ(state().empathy_charges, 2);
        EXPECT_TRUE(magic().awaiting_serve("owl"));
        if (c.stars < 0) leave("owl");
        // Emitted on the signal the fixture linked, so the test picks the stars itself. In the
        // last case the serve comes after the guest has left, with -1 raised to 0, and must settle
        // nothing.
        services().order_system().order_served.emit("owl", std::max(c.stars, 0));
        EXPECT_EQ(state().empathy_charges, 2);
        std::vector<std::string> settled;
        for (const std::string& e : events_)
            if (e.rfind("right", 0) == 0 || e.rfind("wrong", 0) == 0) settled.push_back(e);
        EXPECT_EQ(settled, c.settled);
        EXPECT_EQ(magic().has_resonated("owl"), c.resonated);
        EXPECT_EQ(magic().get_save_data()["guarded"].value("owl", 0), c.guarded ? 1 : 0);
        if (guests_.seated.empty()) visit("owl");
    }
}

// One seating has no gap, hence -1. Two on day 5 give 0, and day 8 after day 5 gives 3. The load
// drops the gap but keeps the last day, 8, so a seating on day 10 gives 2.
TEST_F(MagicTest, TheVisitGapCountsDaysBetweenTheTwoLatestSeatings) {
    EXPECT_EQ(magic().days_since_last_visit("fox"), -1);
    visit("fox", 1, 5);
    EXPECT_EQ(magic().days_since_last_visit("fox"), -1);
    visit("fox", 1, 5);
    EXPECT_EQ(magic().days_since_last_visit("fox"), 0);
    visit("fox", 1, 8);
    EXPECT_EQ(magic().days_since_last_visit("fox"), 3);
    EXPECT_EQ(magic().get_visit_count("fox"), 3);
    // A load forgets the gap until the next seating.
    magic().load_data(magic().get_save_data());
    EXPECT_EQ(magic().days_since_last_visit("fox"), -1);
    visit("fox", 1, 10);
    EXPECT_EQ(magic().days_since_last_visit("fox"), 2);
}

TEST_F(MagicTest, LoadingTakesTheFourMapsAndStartsEveryVisitAfresh) {
    fill("fox");
    magic().load_data(Record::parse(R"({"visits": {"fox": 15, "owl": "many", "mole": 2.9},
        "guarded": {"owl": 1}, "resonated": {"mole": true, "newt": false, "fox": 1},
        "last_visit_day": {"fox": 9}, "unknown": {"fox": 1}})"));
    EXPECT_DOUBLE_EQ(magic().aura("fox"), 0.0);
    EXPECT_FALSE(magic().is_sensable("fox"));
    // Bad values are dropped one by one, not with their whole map: Owl's text count goes and 2.9
    // is cut to 2. Fox's 1 is a number, not a bool, so it does not count as resonated, while
    // Newt's false is kept. Unknown maps are ignored.
    EXPECT_EQ(magic().get_save_data(), Record::parse(R"({"visits": {"fox": 15, "mole": 2},
        "guarded": {"owl": 1}, "resonated": {"mole": true, "newt": false},
        "last_visit_day": {"fox": 9}})"));
    EXPECT_TRUE(magic().has_resonated("mole"));
    EXPECT_FALSE(magic().has_resonated("newt"));
}

TEST_F(MagicTest, TheResponsesAreTheGuestsOwnAndUpToTwoOthersThatDiffer) {
    guests_.add("yak", Record::parse(R"({"magic_sense": {"correct_response": "sit beside him"}})"));
    guests_.add("elk", Record::parse(R"({"magic_sense": {"correct_response": ""}})"));
    // Repeated so that a rule broken only by some picks has many chances to show.
    for (int round = 0; round < 20; ++round) {
        const std::vector<SenseChoice> choices = magic().sense_choices("fox");
        ASSERT_EQ(choices.size(), 3u);
        std::set<std::string> texts;
        int right = 0;
        for (const SenseChoice& c : choices) {
            texts.insert(c.text);
            if (c.correct) {
                ++right;
                EXPECT_EQ(c.text, "sit beside him");
                EXPECT_EQ(c.owner, "fox");
            } else {
                // Owl's, Mole's and Newt's (the default) responses; never Yak's copy or Elk's
                // blank.
                EXPECT_TRUE(c.owner == "owl" || c.owner == "mole" || c.owner == "newt") << c.owner;
                // Owl's own action is serve, yet as a wrong choice for Fox it must read as
                // resolve, or a wrong pick could hand over to a serve.
                EXPECT_EQ(c.action, SENSE_RESOLVE);
            }
        }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(texts.size(), 3u);
    }
    const std::vector<SenseChoice> owl = magic().sense_choices("owl");
    const auto own =
        std::find_if(owl.begin(), owl.end(), [](const SenseChoice& c) { return c.correct; });
    ASSERT_NE(own, owl.end());
    EXPECT_TRUE(own->hands_to_serve());
    EXPECT_EQ(own->serve_item, "latte");

    // Alone in the guest data, a guest is offered its own response only; a guest the data
    // lacks reads every default.
    guests_.ids = {"fox"};
    EXPECT_EQ(magic().sense_choices("fox").size(), 1u);
    const MagicSenseDef unknown = magic().sense_def("stranger");
    EXPECT_EQ(unknown.impression, MagicSenseDef::DEFAULT_IMPRESSION);
    EXPECT_EQ(unknown.correct_response, MagicSenseDef::DEFAULT_RESPONSE);
    EXPECT_EQ(unknown.unlock_at, magic().aura_relationship_min);
}

}  // namespace
}  // namespace game::test
