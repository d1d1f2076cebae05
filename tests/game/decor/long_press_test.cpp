/*
 * Feeds a press with frames and releases and checks when it answers true. A press begins with
 * start, takes a tick for each frame and ends with release or a completed hold. How far the
 * pointer strayed and how long it stayed down decide between tap, drag and hold, and whether a
 * piece was already in hand changes what a tap does.
 */
#include "game/decor/long_press.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;

// Each step: frame time and pointer, or a release at a point (none: the pointer is gone).
struct Step {
    double dt;
    std::optional<Vec2> at;
    bool release = false;
};

TEST(LongPressTest, TellsTapsDragsAndHoldsApart) {
    struct Case {
        const char* what;
        bool carrying;
        bool hold_stores;
        std::vector<Step> steps;
        std::vector<bool> answers;
    };
    const Vec2 o{100, 100};
    // Only a distance above 24 px counts as a drag, and once reached it sticks: going 30 px out
    // and back still drops on release. The release point is measured too. For the hold, 0.3 + 0.3
    // reaches 0.6 on the second tick, which answers true and ends the press, so the later tick and
    // the release give false.
    const Case cases[] = {
        {"a short tap keeps the piece", false, true, {{0.1, o}, {0, o, true}}, {false, false}},
        {"a tap with a piece in hand drops it",
         true,
         false,
         {{0.1, o}, {0, o, true}},
         {false, true}},
        {"a drag beyond 24 px drops on release",
         false,
         true,
         {{0.1, o + Vec2{25, 0}}, {0, o + Vec2{25, 0}, true}},
         {false, true}},
        {"24 px is still a tap",
         false,
         true,
         {{0.1, o + Vec2{24, 0}}, {0, o, true}},
         {false, false}},
        {"out and back is a drag",
         false,
         true,
         {{0.1, o + Vec2{30, 0}}, {0.1, o}, {0, o, true}},
         {false, false, true}},
        {"a drag seen only at release",
         false,
         true,
         {{0.1, o}, {0, o + Vec2{0, 30}, true}},
         {false, true}},
        {"a hold answers once at 0.6 s",
         false,
         true,
         {{0.3, o}, {0.3, o}, {0.3, o}, {0, o, true}},
         {false, true, false, false}},
        {"a hold that may not store", false, false, {{0.7, o}, {0, o, true}}, {false, false}},
        {"a hold never completes once dragged",
         false,
         true,
         {{0.1, o + Vec2{40, 0}}, {0.7, o}},
         {false, false}},
        {"a release without a point measures nothing",
         false,
         true,
         {{0.1, o}, {0, std::nullopt, true}},
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongPress press;
        press.start(o, c.carrying, c.hold_stores);
        std::vector<bool> answers;
        // The point may be absent only in a release step, because the tick branch reads it without
        // a check.
        for (const Step& s : c.steps)
            answers.push_back(s.release ? press.release(s.at) : press.tick(s.dt, *s.at));
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(LongPressTest, AnEndedPressAnswersNothingUntilTheNextStart) {
    LongPress press;
    EXPECT_FALSE(press.tick(1.0, {0, 0}));
    EXPECT_FALSE(press.release(Vec2{100, 0}));
    press.start({0, 0}, true);
    // The press began with a piece in hand, so even a tap without movement drops it.
    EXPECT_TRUE(press.release(Vec2{0, 0}));
    EXPECT_FALSE(press.release(Vec2{0, 0}));
    // A new press forgets the old drag.
    press.start({0, 0});
    press.tick(0.1, {50, 0});
    // Starting again without a release must clear the drag mark, or the hold checked below could
    // never complete.
    press.start({0, 0});
    EXPECT_FALSE(press.dragged());
    EXPECT_TRUE(press.tick(0.6, {0, 0}));
}

}  // namespace
}  // namespace game::test
