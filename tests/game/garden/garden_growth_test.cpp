/*
 * Checks what the daily growth check does to plants: ripening, regrowing, dying of age or thirst,
 * and producing into a home or the pantry. Each test plants on a known day, runs check_growth on
 * chosen days and compares the plant record, the stocks and the signals heard. The fixture turns
 * the three growth signals into lines of text in one list, so their order and number are checked
 * together. Producers need rain in the longer tests, because they would otherwise die before they
 * yield.
 */
#include "tests/game/garden/garden_fixture.h"

namespace game::test {
namespace {

using Events = std::vector<std::string>;

class GardenGrowthTest : public GardenTest {
  protected:
    void SetUp() override {
        GardenTest::SetUp();
        garden().plant_grown.connect([this](const std::string& seed, const std::string& grows) {
            events.push_back("grown " + seed + " " + grows);
        });
        garden().plant_died.connect(
            [this](const std::string& seed) { events.push_back("died " + seed); });
        garden().plant_produced.connect(
            [this](const std::string& seed, const std::string& what, int amount) {
                events.push_back("produced " + seed + " " + what + " " + std::to_string(amount));
            });
    }
    // Hands over the events so far and leaves the list empty, so each comparison covers only what
    // happened since the last one.
    Events take_events() { return std::exchange(events, {}); }
    Events events;
};

// Planted on day 5 with 3 days to grow, the crop is ripe on day 8: day 6 shows 2 days remaining
// and day 7 is still too early.
TEST_F(GardenGrowthTest, ACropRipensOnItsDayAndOnlyOnce) {
    ASSERT_TRUE(plant_on(5, "chamomile_seeds", 0));
    check_on(6);
    ASSERT_EQ(garden().get_planted().size(), 1u);
    EXPECT_EQ(garden().get_planted()[0],
              (PlantedSummary{"chamomile_seeds", 0, 2, false, false, "chamomile"}));
    check_on(7);
    EXPECT_FALSE(at(0).ready);
    EXPECT_TRUE(take_events().empty());

    check_on(8);
    // A second check on the same day must not announce the ripening again.
    garden().check_growth();
    EXPECT_TRUE(at(0).ready);
    EXPECT_EQ(garden().get_planted()[0].days_remaining, 0);
    EXPECT_EQ(take_events(), (Events{"grown chamomile_seeds chamomile"}));

    // Ordinary crops never die of thirst or age.
    check_on(80);
    EXPECT_FALSE(at(0).dead);
    EXPECT_TRUE(take_events().empty());
}

// The next ripening counts from the harvest, not from the planting: harvested on day 4 with
// regrow_days 2, the plant is ripe again on day 6. Its life counts from the planting: planted on
// day 1, it still lives on day 30 and is dead on day 31.
TEST_F(GardenGrowthTest, ARegrowingCropRipensAgainAndLivesOneSeason) {
    ASSERT_TRUE(plant_on(1, "wildberry_seeds", 0));
    check_on(4);
    ASSERT_TRUE(garden().harvest(0));
    EXPECT_EQ(at(0).regrow_day, 6);
    EXPECT_FALSE(at(0).ready);
    check_on(5);
    EXPECT_FALSE(at(0).ready);
    check_on(6);
    EXPECT_TRUE(at(0).ready);
    EXPECT_EQ(take_events(),
              (Events{"grown wildberry_seeds wildberry", "grown wildberry_seeds wildberry"}));

    check_on(30);
    EXPECT_FALSE(at(0).dead);
    check_on(31);
    EXPECT_TRUE(at(0).dead);
    EXPECT_FALSE(at(0).ready);
    EXPECT_FALSE(garden().harvest(0));
    // One more check after the death shows that a dead plant is not reported twice.
    check_on(32);
    EXPECT_EQ(take_events(), (Events{"died wildberry_seeds"}));
}

// Day 35 is past both the ripening day 4 and the last day 30. Death wins, so no "grown" event
// comes before "died".
TEST_F(GardenGrowthTest, ARegrowingCropFirstCheckedLateStillDies) {
    ASSERT_TRUE(plant_on(1, "wildberry_seeds", 0));
    check_on(35);
    EXPECT_TRUE(at(0).dead);
    EXPECT_EQ(take_events(), (Events{"died wildberry_seeds"}));
}

// The count starts from the later of planting and watering. With water on day 10, days 11, 12 and
// 13 are survivable and day 14 kills; with water on day 11, day 14 is only the third dry day. Rain
// or a storm on day 14 itself still saves the plant, so weather has to be applied before thirst is
// judged.
TEST_F(GardenGrowthTest, AProducerDiesOnItsFourthDryDay) {
    struct Case {
        const char* name;
        int planted;
        std::optional<int> watered;
        const char* day14_weather;
        bool dead_on_14;
    };
    const Case cases[] = {
        {"watered on day 10", 8, 10, "sunny", true},
        {"planted on day 10, never watered", 10, std::nullopt, "sunny", true},
        {"rain on day 14", 8, 10, "rainy", false},
        {"storm on day 14", 8, 10, "stormy", false},
        {"watered on day 11", 8, 11, "sunny", false},
    };
    for (const Case& c : cases) {
        // The cases share one garden, so the plot is emptied first; planting on a taken plot would
        // be refused.
        state().garden["planted"] = nlohmann::json::array();
        set_weather("sunny");
        ASSERT_TRUE(plant_on(c.planted, "glowcap_spores", 2000));
        if (c.watered) state().garden["planted"][0]["watered_day"] = *c.watered;
        for (int day = 11; day <= 13; ++day) check_on(day);
        EXPECT_FALSE(at(2000).dead) << c.name;
        set_weather(c.day14_weather);
        check_on(14);
        EXPECT_EQ(at(2000).dead, c.dead_on_14) << c.name;
    }
}

// The plant matures on day 20 and its first 2-day cycle ends on day 22, so maturing itself yields
// nothing. On day 27 three days have passed since day 24: one cycle is paid and last_produce_day
// moves to 26, not 27, which keeps the odd day for the next cycle.
TEST_F(GardenGrowthTest, AProducerYieldsWholeCyclesAndCarriesTheRest) {
    set_weather("rainy");
    decor().place_decor("beehive", {0.0f, 0.0f}, false, "garden_patio");
    ASSERT_TRUE(plant_on(18, "honey_flower_seeds", 0));
    check_on(19);
    check_on(20);
    EXPECT_TRUE(at(0).mature);
    EXPECT_EQ(take_events(), (Events{"grown honey_flower_seeds honey"}));
    EXPECT_TRUE(garden().has_blooming_producer("beehive"));

    check_on(21);
    EXPECT_EQ(state().hive_stock.get("honey"), 0);
    check_on(22);
    // The repeated check finds no full cycle since day 22 and must not pay again.
    garden().check_growth();
    EXPECT_EQ(state().hive_stock.get("honey"), 1);
    check_on(23);
    EXPECT_EQ(state().hive_stock.get("honey"), 1);
    check_on(24);
    EXPECT_EQ(state().hive_stock.get("honey"), 2);
    // Three checks missed: one whole cycle and a day carried over.
    check_on(27);
    EXPECT_EQ(state().hive_stock.get("honey"), 3);
    EXPECT_EQ(at(0).last_produce_day, 26);
    // Honey waits at the hive, never in the pantry.
    EXPECT_EQ(state().inventory.get("honey"), 0);
    EXPECT_EQ(take_events(),
              (Events{"produced honey_flower_seeds honey 1", "produced honey_flower_seeds honey 1",
                      "produced honey_flower_seeds honey 1"}));
}

// Mature on day 2 and next checked on day 5, the spores owe three daily cycles of 2, which makes
// 6. They need no decoration, so nothing is reported missing and the yield skips the hive stock.
TEST_F(GardenGrowthTest, AProducerWithoutAHomeGoesStraightToThePantry) {
    ASSERT_TRUE(plant_on(1, "glowcap_spores", 2000));
    set_weather("rainy");
    check_on(2);
    check_on(5);
    EXPECT_EQ(state().inventory.get("mushroom"), 6);
    EXPECT_EQ(state().hive_stock.get("mushroom"), 0);
    EXPECT_EQ(garden().missing_producer_decor(at(2000)), "");
}

// One beehive serves three plants, so four plants bring 3 honey on day 5. A second hive raises the
// room to six, and on day 7 all four yield: 3 + 4 = 7.
TEST_F(GardenGrowthTest, HomesShareTheirCapacityInRecordOrder) {
    set_weather("rainy");
    decor().place_decor("beehive", {0.0f, 0.0f}, false, "garden_patio");
    for (int plot = 0; plot < 4; ++plot) ASSERT_TRUE(plant_on(1, "honey_flower_seeds", plot));
    check_on(3);
    check_on(5);
    EXPECT_EQ(state().hive_stock.get("honey"), 3);
    // The fourth found no room and lost the days it waited.
    EXPECT_EQ(at(3).last_produce_day, 5);
    EXPECT_EQ(at(2).last_produce_day, 5);

    decor().place_decor("beehive", {90.0f, 0.0f}, false, "garden_patio");
    check_on(7);
    EXPECT_EQ(state().hive_stock.get("honey"), 7);
}

// A mature plant without its home has its count moved up to the day of the check. Otherwise
// placing the hive later would pay out all the waiting days at once.
TEST_F(GardenGrowthTest, AProducerWaitingForItsHomeLosesItsDays) {
    set_weather("rainy");
    ASSERT_TRUE(plant_on(1, "royal_flower_seeds", 0));
    check_on(3);
    EXPECT_TRUE(at(0).mature);
    EXPECT_EQ(garden().missing_producer_decor(at(0)), "grand_hive");
    check_on(6);
    EXPECT_EQ(state().hive_stock.get("honey"), 0);
    EXPECT_EQ(at(0).last_produce_day, 6);

    decor().place_decor("grand_hive", {0.0f, 0.0f}, false, "garden_patio");
    EXPECT_EQ(garden().missing_producer_decor(at(0)), "");
    check_on(8);
    EXPECT_EQ(state().hive_stock.get("honey"), 4);  // two cycles of 2, counted from day 6
}

// No rain falls before day 5, so the planting day counts as the last watering and day 5 is the
// fourth dry day. Rain afterwards does not bring the plant back.
TEST_F(GardenGrowthTest, ADeadProducerStopsBloomingAndYielding) {
    decor().place_decor("beehive", {0.0f, 0.0f}, false, "garden_patio");
    ASSERT_TRUE(plant_on(1, "honey_flower_seeds", 0));
    check_on(3);
    EXPECT_TRUE(garden().has_blooming_producer("beehive"));
    EXPECT_FALSE(garden().has_blooming_producer("grand_hive"));
    check_on(5);
    EXPECT_TRUE(at(0).dead);
    EXPECT_FALSE(garden().has_blooming_producer("beehive"));
    set_weather("rainy");
    check_on(9);
    EXPECT_EQ(state().hive_stock.get("honey"), 0);
    EXPECT_EQ(take_events(), (Events{"grown honey_flower_seeds honey", "died honey_flower_seeds"}));
}

// The record with an unknown seed must stay exactly as saved, without even a watered_day added to
// it.
TEST_F(GardenGrowthTest, RainWatersEveryPlantWhoseSeedIsKnown) {
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 0));
    state().garden["planted"].push_back(
        {{"seed_id", "retired_seeds"}, {"planted_day", 1}, {"plot_index", 1}});
    set_weather("stormy");
    check_on(9);
    EXPECT_EQ(at(0).watered_day, 9);
    EXPECT_EQ(
        state().garden["planted"][1],
        (nlohmann::json{{"seed_id", "retired_seeds"}, {"planted_day", 1}, {"plot_index", 1}}));
}

// The listener removes plot 0 from the planted list while check_growth is still at work. The other
// two plants must ripen all the same, so the check cannot depend on positions in that list staying
// put. Later calls find plot 0 empty and change nothing.
TEST_F(GardenGrowthTest, ListenersThatDigUpDuringTheCheckDoNoHarm) {
    for (int plot = 0; plot < 3; ++plot) ASSERT_TRUE(plant_on(1, "chamomile_seeds", plot));
    garden().plant_grown.connect(
        [this](const std::string&, const std::string&) { garden().dig_up(0); });
    check_on(4);
    EXPECT_EQ(garden().get_planted().size(), 2u);
    EXPECT_TRUE(at(1).ready);
    EXPECT_TRUE(at(2).ready);
}

}  // namespace
}  // namespace game::test
