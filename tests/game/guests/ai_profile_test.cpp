/*
 * Checks how a guest's trait and its optional "ai" block combine into one profile, and that the
 * table of trait defaults is consistent.
 */
#include "game/guests/ai_profile.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

// Each key is settled on its own: Curious with variety 0.1 keeps its window seat. An empty
// seat_pref counts as a real override and clears the trait's preference, while a value of the
// wrong type is ignored, so the number 1 does not pass for true. Without a trait the guest gets
// variety 0.5 and no preferences.
TEST(AiProfileTest, TheTraitGivesDefaultsThatTheAiBlockOverridesKeyByKey) {
    struct Case {
        const char* guest;
        std::string seat_pref;
        double variety;
        bool weather_sensitive;
        bool seasonal_seeker;
    };
    const std::vector<Case> cases = {
        {R"({"trait": "Curious"})", "window", 0.8, false, true},
        {R"({"trait": "Chaotic"})", "", 0.6, true, false},
        {R"({"trait": "Shy"})", "quiet_corner", 0.2, false, false},
        {R"({"trait": "Grumpy"})", "", 0.5, false, false},
        {R"({})", "", 0.5, false, false},
        {R"({"trait": "Patient", "ai": {"seat_pref": "central"}})", "central", 0.1, false, false},
        {R"({"trait": "Curious", "ai": {"variety": 0.1, "seasonal_seeker": false}})", "window", 0.1,
         false, false},
        {R"({"trait": "Friendly", "ai": {"seat_pref": ""}})", "", 0.3, false, false},
        // A value of the wrong type keeps the trait's.
        {R"({"trait": "Friendly", "ai": {"variety": "lots", "weather_sensitive": 1}})", "social",
         0.3, false, false},
        {R"({"trait": "Friendly", "ai": "odd"})", "social", 0.3, false, false},
    };
    for (const Case& c : cases) {
        const AiProfile p = AiProfile::for_guest(Record::parse(c.guest));
        EXPECT_EQ(p.seat_pref, c.seat_pref) << c.guest;
        EXPECT_DOUBLE_EQ(p.variety, c.variety) << c.guest;
        EXPECT_EQ(p.weather_sensitive, c.weather_sensitive) << c.guest;
        EXPECT_EQ(p.seasonal_seeker, c.seasonal_seeker) << c.guest;
    }
}

// The set catches repeated trait names, since insert reports false for a name already seen.
// Comparing addresses works because d refers to the table entry itself, so the lookup must return
// that entry and not a copy.
TEST(AiProfileTest, EveryTraitIsListedOnceWithAKnownSeatPreference) {
    const std::set<std::string_view> prefs = {"", "social", "quiet_corner", "window", "central"};
    std::set<std::string_view> seen;
    for (const TraitDefaults& d : TRAIT_DEFAULTS) {
        EXPECT_TRUE(seen.insert(d.trait).second) << d.trait;
        EXPECT_TRUE(prefs.count(d.seat_pref)) << d.trait;
        EXPECT_EQ(find_trait_defaults(d.trait), &d);
    }
    EXPECT_EQ(find_trait_defaults("cheerful"), nullptr) << "trait names match exactly";
}

}  // namespace
}  // namespace game::test
