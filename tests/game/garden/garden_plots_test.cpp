/*
 * Checks how plots are taken, counted and cleared, and what a planting fixes in its record. Plot
 * numbers below 1000 count as soil against the garden's plot count, and higher ones are planted by
 * number without using up soil. Crop and picture are drawn once at planting and read back
 * afterwards. The last tests rewrite the saved JSON directly, since the garden reads its plants
 * from there and has to cope with damaged records.
 */
#include "tests/game/garden/garden_fixture.h"

#include <set>

namespace game::test {
namespace {

// An ordinary crop has no resolved_grows, and a fresh plant has no watered_day. Planting gives 1
// gardener experience, announced through the signal, and costs 2 stamina.
TEST_F(GardenTest, PlantingRecordsThePlotAndRewardsTheGardener) {
    const int pouch = state().pantry().get_seed_count("chamomile_seeds");
    int notified_xp = 0;
    state().skill_xp_changed.connect([&](const std::string& skill, int total) {
        if (skill == "gardener") notified_xp = total;
    });
    ASSERT_TRUE(plant_on(7, "chamomile_seeds", 1002));
    const PlantedEntry entry = at(1002);
    EXPECT_EQ(entry.seed_id, "chamomile_seeds");
    EXPECT_EQ(entry.planted_day, 7);
    EXPECT_FALSE(entry.resolved_grows.has_value());
    EXPECT_FALSE(entry.watered_day.has_value());
    EXPECT_EQ(state().get_skill_xp("gardener"), 1);
    EXPECT_EQ(notified_xp, 1);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX - 2.0);
    // The pouch is the patio's business.
    EXPECT_EQ(state().pantry().get_seed_count("chamomile_seeds"), pouch);
}

TEST_F(GardenTest, PlantingRefusesBadPlotsTakenPlotsAndTheWrongSeason) {
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 0));
    // The snapshot shows that a refused planting leaves no trace in the garden. Experience staying
    // at 1 shows that it earns nothing either.
    const nlohmann::json before = state().garden;
    EXPECT_FALSE(garden().plant_seed_at("wildberry_seeds", 0));
    EXPECT_FALSE(garden().plant_seed_at("wildberry_seeds", -1));
    EXPECT_FALSE(garden().plant_seed_at("", 3));
    EXPECT_FALSE(garden().can_plant_now("snowdrop_seeds"));
    EXPECT_FALSE(garden().plant_seed_at("snowdrop_seeds", 3));
    EXPECT_EQ(state().garden, before);
    EXPECT_EQ(state().get_skill_xp("gardener"), 1);

    state().season = "winter";
    EXPECT_TRUE(garden().can_plant_now("snowdrop_seeds"));
    EXPECT_TRUE(garden().plant_seed_at("snowdrop_seeds", 3));
    // A record handed in is used instead of the catalogue's.
    EXPECT_FALSE(garden().can_plant_now("snowdrop_seeds",
                                        Record::parse(R"({"seasonal_harvest": "summer"})")));
}

// With three soil plots and plot 1 taken, plant_seed fills 0 and then 2; the spores on plot 2000
// use no soil. A seed the catalogue does not know is planted as well. The four entries at the end
// are the two direct plantings and these two.
TEST_F(GardenTest, PlantSeedTakesTheLowestFreeSoilPlotAndStopsWhenAllAreTaken) {
    state().garden["plots"] = 3;
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 1));
    ASSERT_TRUE(plant_on(1, "glowcap_spores", 2000));
    EXPECT_EQ(garden().get_free_plots(), 2);
    EXPECT_TRUE(garden().plant_seed("mint_seeds_unknown_but_allowed"));
    EXPECT_EQ(at(0).seed_id, "mint_seeds_unknown_but_allowed");
    EXPECT_TRUE(garden().plant_seed("chamomile_seeds"));
    EXPECT_EQ(at(2).seed_id, "chamomile_seeds");
    EXPECT_EQ(garden().get_free_plots(), 0);
    EXPECT_FALSE(garden().plant_seed("chamomile_seeds"));
    EXPECT_EQ(garden().planted_entries().size(), 4u);

    // A garden without soil plots plants nowhere, not even on plot 0.
    state().garden = {{"planted", nlohmann::json::array()}, {"plots", 0}};
    EXPECT_FALSE(garden().plant_seed("chamomile_seeds"));
    EXPECT_TRUE(garden().planted_entries().empty());
}

// Of the four plants only the one on plot 999 is soil, so 4 - 1 = 3 plots are free; 1000 is the
// first number outside the soil. With the count set to 0 the result would be -1 and is held at 0.
TEST_F(GardenTest, FreePlotsCountOnlySoilAndNeverGoBelowZero) {
    EXPECT_EQ(garden().get_free_plots(), 4);
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 999));
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 1000));
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 2001));
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 3000));
    EXPECT_EQ(garden().get_free_plots(), 3);
    state().garden["plots"] = 0;
    EXPECT_EQ(garden().get_free_plots(), 0);
    // A garden record without a plot count has the four beds of a new story.
    state().garden = {{"planted", nlohmann::json::array()}};
    EXPECT_EQ(garden().get_free_plots(), 4);
    EXPECT_TRUE(garden().plant_seed("chamomile_seeds"));
}

// Both a dead plant and a ripe one can be dug up, while digging an empty plot returns false. The
// seed is not given back.
TEST_F(GardenTest, DiggingUpClearsAPlotWhateverItsState) {
    const int pouch = state().pantry().get_seed_count("chamomile_seeds");
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 0));
    ASSERT_TRUE(plant_on(1, "glowcap_spores", 2000));
    check_on(9);  // the spores died of thirst
    ASSERT_TRUE(at(2000).dead);
    EXPECT_TRUE(garden().dig_up(2000));
    EXPECT_TRUE(garden().dig_up(0));
    EXPECT_FALSE(garden().dig_up(0));
    EXPECT_TRUE(garden().planted_entries().empty());
    EXPECT_EQ(state().pantry().get_seed_count("chamomile_seeds"), pouch);
}

// The drawn crop is stored in the record, so get_grows must repeat it rather than draw again. If
// the draw is even, 30 plants miss one of the three crops fewer than twice in 100,000 runs. Plots
// up to 29 work although the garden has four beds, because plant_seed_at does not check the plot
// count.
TEST_F(GardenTest, MysterySeedsFixTheirCropAtPlantingFromThePool) {
    std::set<std::string> drawn;
    for (int plot = 0; plot < 30; ++plot) {
        ASSERT_TRUE(plant_on(1, "mystery_seeds", plot));
        const std::string grows = at(plot).resolved_grows.value_or("");
        drawn.insert(grows);
        EXPECT_EQ(garden().get_grows(at(plot)), grows);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"carrot", "mint", "pumpkin"}));

    check_on(2);
    const std::string expected = *at(5).resolved_grows;
    ASSERT_TRUE(garden().harvest(5));
    EXPECT_EQ(state().inventory.get(expected), 1);
}

// Spring is not listed in seasonal_grows, so that plant falls back to the plain crop, carrot. The
// later change to winter must not alter the pumpkin already decided in autumn.
TEST_F(GardenTest, SeasonalSeedsGrowWhatTheirPlantingSeasonGives) {
    state().season = "autumn";
    ASSERT_TRUE(plant_on(1, "harvest_seeds", 0));
    state().season = "spring";
    ASSERT_TRUE(plant_on(1, "harvest_seeds", 1));
    EXPECT_EQ(at(0).resolved_grows, "pumpkin");
    EXPECT_EQ(at(1).resolved_grows, "carrot");
    state().season = "winter";
    EXPECT_EQ(garden().get_grows(at(0)), "pumpkin");
}

// With two pictures and an even draw, 12 plants all show the same one about once in 2048 runs. A
// seed without a list stores no variant.
TEST_F(GardenTest, PictureVariantsAreDrawnFromTheSeedsList) {
    std::set<std::string> drawn;
    for (int plot = 0; plot < 12; ++plot) {
        ASSERT_TRUE(plant_on(1, "lavender_seeds", plot));
        drawn.insert(at(plot).sprite_variant.value_or(""));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"deep", "lilac"}));
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 20));
    EXPECT_FALSE(at(20).sprite_variant.has_value());
}

// Going through text and back must keep the optional days intact. The flower could have matured on
// day 3 but is first checked on day 4, so its production counts from 4; the wildberry harvested on
// day 4 regrows on 6.
TEST_F(GardenTest, PlantedRecordsSurviveASaveRoundTrip) {
    decor().place_decor("beehive", {0.0f, 0.0f}, false, "garden_patio");
    set_weather("rainy");
    ASSERT_TRUE(plant_on(1, "honey_flower_seeds", 0));
    ASSERT_TRUE(plant_on(1, "wildberry_seeds", 1));
    check_on(4);
    ASSERT_TRUE(garden().harvest(1));
    const std::vector<PlantedEntry> before = garden().planted_entries();
    state().garden = nlohmann::json::parse(state().garden.dump());
    EXPECT_EQ(garden().planted_entries(), before);
    EXPECT_EQ(before[0].last_produce_day, 4);
    EXPECT_EQ(before[1].regrow_day, 6);
}

// Entries that are not objects are passed over, so none of them may take plot 0 or plot 7. In the
// last record plot 2.0 reads as 2, the text day becomes 0, "yes" is not true, and null or a number
// too large for a day reads as absent.
TEST_F(GardenTest, OddSavedRecordsReadWithDefaultsAndStandOnNoPlot) {
    state().garden["planted"] = nlohmann::json::parse(R"([
        "chamomile_seeds", 7, null,
        {"seed_id": "chamomile_seeds", "planted_day": "five", "plot_index": 2.0,
         "ready": "yes", "watered_day": null, "regrow_day": 1e300}
    ])");
    EXPECT_FALSE(garden().planted_at(0).has_value());
    const PlantedEntry odd = at(2);
    EXPECT_EQ(odd.planted_day, 0);
    EXPECT_FALSE(odd.ready);
    EXPECT_FALSE(odd.watered_day.has_value());
    EXPECT_FALSE(odd.regrow_day.has_value());

    // Counted from the default planting day 0, the three growing days are over on day 3.
    check_on(3);
    EXPECT_TRUE(at(2).ready);
    EXPECT_EQ(garden().get_free_plots(), 3);
    EXPECT_TRUE(garden().plant_seed("chamomile_seeds"));
    EXPECT_EQ(at(0).seed_id, "chamomile_seeds");
    EXPECT_FALSE(garden().dig_up(7));
}

}  // namespace
}  // namespace game::test
