/*
 * Checks the rules that turn a guest's points and storybook entry into what the journal shows,
 * using plain values and no running services. Where a rule needs outside knowledge, such as a
 * recipe, a display name or whether a picture exists, the test hands it a small lambda. The table
 * rows sit close to the points where an answer changes, so a shifted limit fails on one row, and
 * the streamed values name that row.
 */
#include "game/ui/journal/journal_rules.h"

#include "game/progress/storybook_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::test {
namespace {

using journal::HeartState;

TEST(JournalRulesTest, AGuestIsMetByPointsOrByWhatTheStorybookHolds) {
    StorybookEntry serves_only;
    serves_only.perfect_serves = 4;
    StorybookEntry food;
    food.favourite_foods = {"scone"};
    StorybookEntry story;
    story.stories = {"hazel_10"};
    StorybookEntry memory;
    memory.memories = {"resonance"};
    struct Case {
        const char* id;
        int points;
        const StorybookEntry* entry;
        bool met;
    };
    // Perfect serves alone do not make a guest met, while one food, story or memory does so even
    // at 0 points. The last row stays unmet in spite of 40 points and a food, so the id can rule a
    // guest out by itself.
    const Case cases[] = {
        {"hazel", 1, nullptr, true},
        {"hazel", 0, nullptr, false},
        {"hazel", 0, &serves_only, false},
        {"hazel", 0, &food, true},
        {"hazel", 0, &story, true},
        {"hazel", 0, &memory, true},
        {"", 40, &food, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(journal::is_met(c.id, c.points, c.entry), c.met)
            << c.id << " " << c.points << " " << (c.entry ? "entry" : "none");
}

TEST(JournalRulesTest, TiersAndHeartsFollowThePoints) {
    struct Case {
        int points;
        const char* tier;
        int half_hearts;
        std::array<HeartState, 5> hearts;
    };
    constexpr auto E = HeartState::empty, H = HeartState::half, F = HeartState::full;
    // Half hearts are the points divided by 10, rounded down and held between 0 and 10. For
    // example 55 gives 5 halves, drawn as two full hearts, one half and two empty. Tiers have
    // limits of their own: 1 point is already "Regular" but still shows no heart.
    const Case cases[] = {
        {-5, "Stranger", 0, {E, E, E, E, E}},      {0, "Stranger", 0, {E, E, E, E, E}},
        {1, "Regular", 0, {E, E, E, E, E}},        {9, "Regular", 0, {E, E, E, E, E}},
        {10, "Regular", 1, {H, E, E, E, E}},       {29, "Regular", 2, {F, E, E, E, E}},
        {30, "Friend", 3, {F, H, E, E, E}},        {55, "Friend", 5, {F, F, H, E, E}},
        {60, "Close Friend", 6, {F, F, F, E, E}},  {99, "Close Friend", 9, {F, F, F, F, H}},
        {100, "Best Friend", 10, {F, F, F, F, F}}, {140, "Best Friend", 10, {F, F, F, F, F}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(journal::tier_label(c.points), c.tier) << c.points;
        EXPECT_EQ(journal::half_hearts(c.points), c.half_hearts) << c.points;
        EXPECT_EQ(journal::heart_states(c.points), c.hearts) << c.points;
    }
}

TEST(JournalRulesTest, LikedIngredientsAreListedOnceInTheOrderFound) {
    const std::map<std::string, std::vector<std::string>> recipes = {
        {"honey_latte", {"milk", "honey", "espresso"}},
        {"honey_cake", {"flour", "honey", "cream"}},
        {"milk_tea", {"tea", "milk", "cream"}},
    };
    auto ingredients_of = [&recipes](std::string_view id) {
        auto it = recipes.find(std::string(id));
        return it == recipes.end() ? std::vector<std::string>{} : it->second;
    };
    // The order comes from the foods served, not from the liked list. The cake adds honey and
    // cream (flour is not liked), the unknown item adds nothing, the latte adds only milk because
    // honey is already listed, and the tea adds nothing new. Saffron is in no recipe and stays
    // out.
    EXPECT_EQ(journal::discovered_liked_ingredients(
                  {"honey_cake", "gone_item", "honey_latte", "milk_tea"},
                  {"cream", "milk", "honey", "saffron"}, ingredients_of),
              (std::vector<std::string>{"honey", "cream", "milk"}));
    EXPECT_TRUE(journal::discovered_liked_ingredients({"honey_cake"}, {}, ingredients_of).empty());
}

TEST(JournalRulesTest, TheThresholdIsTheNumberAfterTheLastUnderscore) {
    const std::pair<const char*, int> cases[] = {
        {"pip_dot_40", 40}, {"hazel_100", 100}, {"hazel_", 0},
        {"hazel", 0},       {"hazel_x", 0},     {"", 0},
    };
    for (const auto& [id, threshold] : cases)
        EXPECT_EQ(journal::story_threshold(id), threshold) << id;
}

TEST(JournalRulesTest, AStoryReadsAsRichTextWithSpeakersInBoldAndStageLinesTinted) {
    auto shout = [](std::string_view name) { return "<" + std::string(name) + ">"; };
    // The bracketed line contains a colon but stays a stage line. Pip Dot's line splits at its
    // first colon, so the one in 9:30 survives, and the quotes and outer spaces go. A line that
    // opens with a colon has no speaker, while an escaped colon still ends one.
    EXPECT_EQ(journal::format_story("[Hazel waves: twice]\n\n  \"Pip Dot\": At 9\\:30, friend.  \n"
                                    "She leaves.\n:Not a speaker.\nNote\\: kept",
                                    shout),
              "[color=#8c7561][Hazel waves: twice][/color]\n\n"
              "[b]<Pip Dot>:[/b] At 9:30, friend.\n\n"
              "She leaves.\n\n"
              ":Not a speaker.\n\n"
              "[b]<Note>:[/b] kept");
    EXPECT_EQ(journal::story_placeholder("Not yet."), "[color=#8c7561][i]Not yet.[/i][/color]");
}

TEST(JournalRulesTest, BlankOrUnfinishedStoriesCountAsUnwritten) {
    EXPECT_TRUE(journal::story_is_written("Hazel: Hi."));
    EXPECT_FALSE(journal::story_is_written(" \n\t\n"));
    // The marker counts wherever it stands, even after a finished line.
    EXPECT_FALSE(journal::story_is_written("Hazel: Hi.\n[TODO: the rest]"));
}

TEST(JournalRulesTest, PlantStagesCountUntilTheFirstMissingPicture) {
    auto only = [](std::vector<int> stages) {
        // The list is captured by value because the returned lambda outlives the parameter it was
        // built from.
        return [stages](const std::string& path) {
            for (int n : stages)
                if (path == journal::plant_stage_path("fern", n)) return true;
            return false;
        };
    };
    // Counting starts at 1 and stops at the first gap, so stage 5 is not reached and a plant
    // without stage 1 has none. The cap of 16 ends the count when every path exists.
    EXPECT_EQ(journal::plant_stage_count("fern", only({1, 2, 3, 5})), 3);
    EXPECT_EQ(journal::plant_stage_count("fern", only({2, 3})), 0);
    EXPECT_EQ(journal::plant_stage_count("fern", [](const std::string&) { return true; }), 16);
    EXPECT_EQ(journal::plant_stage_path("fern", 2),
              "assets/sprites/garden/plants/fern/stage_2.png");
}

}  // namespace
}  // namespace game::test
