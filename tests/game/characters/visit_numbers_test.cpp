// The two numbers a guest's body keeps for its visit: the brew window by guest id and
// the patience drawn from the record's level.

#include "engine/core/rng.h"
#include "game/characters/brew_profile.h"
#include "game/characters/patience_levels.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(VisitNumbers, BrewWindowsByGuestWithStandardForTheRest) {
    struct Case {
        const char* id;
        BrewProfile profile;
    };
    // The id has to match as a whole: "pip_dot" starts like "pip" but gets the standard window of
    // 40, 60, 28, as do the empty id and "juniper".
    const Case cases[] = {
        {"pip", {38, 62, 55}},     {"clover", {32, 68, 18}}, {"maple", {32, 68, 18}},
        {"vesper", {45, 55, 45}},  {"soren", {45, 55, 45}},  {"mochi", {40, 60, 28}},
        {"pip_dot", {40, 60, 28}}, {"", {40, 60, 28}},       {"juniper", {40, 60, 28}},
    };
    for (const Case& c : cases) EXPECT_EQ(brew_profile_for(c.id), c.profile) << c.id;
}

TEST(VisitNumbers, PatienceIsDrawnFromTheLevelsRangeAndStretchedByUpgrades) {
    struct Case {
        long long level;
        double lo, hi;
    };
    // Levels outside 1 to 5 take the range of level 3. The lower end can be drawn, the upper end
    // cannot.
    const Case cases[] = {{1, 15, 20},  {2, 20, 40}, {3, 40, 60}, {4, 60, 80},
                          {5, 80, 100}, {0, 40, 60}, {9, 40, 60}, {-2, 40, 60}};
    engine::Rng rng(7);
    for (const Case& c : cases) {
        // Many draws per level, from a fixed seed, so a failure can be repeated.
        for (int i = 0; i < 200; ++i) {
            const double seconds = roll_patience(c.level, 1.0, rng);
            ASSERT_GE(seconds, c.lo) << c.level;
            ASSERT_LT(seconds, c.hi) << c.level;
        }
    }
    // Equal seeds give both generators the same first draw, so the results differ by the stretch
    // alone: 90 seconds would become 112.5.
    engine::Rng plain(11), stretched(11);
    EXPECT_DOUBLE_EQ(roll_patience(5, 1.25, stretched), roll_patience(5, 1.0, plain) * 1.25);
}

}  // namespace
}  // namespace game::test
