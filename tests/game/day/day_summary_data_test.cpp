/*
 * Checks that a day summary written to JSON reads back equal, and that JSON with gaps or wrong
 * types still gives a usable record.
 */
#include "game/day/day_summary_data.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(DaySummaryDataTest, ARecordComesBackAsItWasWritten) {
    DaySummaryData day;
    day.day = 9;
    day.next_day = 10;
    day.season = "summer";
    // The amounts below zero, here and in the garden-side relationships, check that the sign
    // survives the trip.
    day.gold_earned = -12;
    day.orders_served = 6;
    day.relationships = {{"Mochi", 4}, {"Briar", -3}};
    day.storybook_added = 2;
    day.garden = {{"Chamomile", 0, true}, {"Mint", 3, false}};
    EXPECT_EQ(DaySummaryData::from_json(day.to_json()), day);
}

TEST(DaySummaryDataTest, MissingOrMistypedMembersReadAsTheirDefaults) {
    EXPECT_EQ(DaySummaryData::from_json(nlohmann::json::object()), DaySummaryData{});
    EXPECT_EQ(DaySummaryData::from_json(nlohmann::json::array()), DaySummaryData{});
    DaySummaryData odd = DaySummaryData::from_json(nlohmann::json::parse(R"({
        "day": 5, "season": 3, "gold_earned": "lots", "orders_served": 2.5,
        "relationships": [{"name": "Mochi"}, "Briar", {"delta": -1}],
        "storybook_added": null, "garden": {"name": "Mint"}
    })"));
    EXPECT_EQ(odd.day, 5);
    EXPECT_EQ(odd.next_day, 6) << "a missing next day is the day after";
    EXPECT_EQ(odd.season, "");
    EXPECT_EQ(odd.gold_earned, 0);
    EXPECT_EQ(odd.storybook_added, 0);
    // Each object in the list gives an entry with its gaps filled by defaults, while the bare
    // string "Briar" is dropped, so three elements become two.
    EXPECT_EQ(odd.relationships, (std::vector<RelationshipChange>{{"Mochi", 0}, {"", -1}}));
    // A single object where a list belongs reads as an empty list, not as one plant.
    EXPECT_TRUE(odd.garden.empty());
}

}  // namespace
}  // namespace game::test
