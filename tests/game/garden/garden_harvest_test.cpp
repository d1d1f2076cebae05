/*
 * Checks what a harvest hands out, who hears about it and what is left on the plot. The tests
 * bring a plant to readiness, usually through ripe, then compare the pantry or owned items with
 * the plant_harvested signals collected by the fixture. A single crop frees its plot, while a
 * regrowing one stays with a new ripening day.
 */
#include "tests/game/garden/garden_fixture.h"

#include "engine/core/log.h"

namespace game::test {
namespace {

struct Harvested {
    std::string seed;
    std::string grows;
    int amount;
    // Lets whole lists of signals be compared in one expectation, including their order and
    // number.
    bool operator==(const Harvested&) const = default;
};

class GardenHarvestTest : public GardenTest {
  protected:
    void SetUp() override {
        GardenTest::SetUp();
        garden().plant_harvested.connect(
            [this](const std::string& seed, const std::string& grows, int amount) {
                heard.push_back({seed, grows, amount});
            });
    }
    // Plants on day 1 and ripens it.
    void ripe(const char* seed, int plot) {
        ASSERT_TRUE(plant_on(1, seed, plot));
        check_on(10);
        ASSERT_TRUE(at(plot).ready) << seed;
    }
    std::vector<Harvested> heard;
};

// Four refusals are covered: an empty plot, a crop still growing, a regrowing crop dead of age by
// day 40 and a mature producer. The chamomile on plot 0 has ripened meanwhile but is not picked,
// so the pantry stays empty of it.
TEST_F(GardenHarvestTest, OnlyARipeLivingPlantCanBeHarvested) {
    EXPECT_FALSE(garden().harvest(0));
    ASSERT_TRUE(plant_on(1, "chamomile_seeds", 0));
    EXPECT_FALSE(garden().harvest(0));
    ASSERT_TRUE(plant_on(1, "wildberry_seeds", 1));
    check_on(40);
    ASSERT_TRUE(at(1).dead);
    EXPECT_FALSE(garden().harvest(1));
    // Producers are never ripe.
    decor().place_decor("beehive", {0.0f, 0.0f}, false, "garden_patio");
    ASSERT_TRUE(plant_on(40, "honey_flower_seeds", 2));
    set_weather("rainy");
    check_on(45);
    EXPECT_FALSE(garden().harvest(2));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(state().inventory.get("chamomile"), 0);
}

// The first harvest gives the plain yield of 2. With the upgrade the second gives 2 + 1 = 3, for 5
// in total; planting on plot 0 again works only because the first harvest freed it.
TEST_F(GardenHarvestTest, ACropGoesToThePantryWithTheBonusAndFreesThePlot) {
    ripe("chamomile_seeds", 0);
    ASSERT_TRUE(garden().harvest(0));
    EXPECT_EQ(state().inventory.get("chamomile"), 2);
    EXPECT_FALSE(garden().planted_at(0).has_value());

    state().purchased_upgrades.emplace_back("green_thumb");
    ripe("chamomile_seeds", 0);
    ASSERT_TRUE(garden().harvest(0));
    EXPECT_EQ(state().inventory.get("chamomile"), 5);
    EXPECT_EQ(heard, (std::vector<Harvested>{{"chamomile_seeds", "chamomile", 2},
                                             {"chamomile_seeds", "chamomile", 3}}));
}

// The new ripening day is the harvest day 10 plus regrow_days 2, and until then a second harvest
// is refused.
TEST_F(GardenHarvestTest, ARegrowingCropStaysForItsNextRipening) {
    ripe("wildberry_seeds", 0);
    ASSERT_TRUE(garden().harvest(0));
    const PlantedEntry after = at(0);
    EXPECT_FALSE(after.ready);
    EXPECT_EQ(after.regrow_day, 12);
    EXPECT_EQ(state().inventory.get("wildberry"), 2);
    EXPECT_FALSE(garden().harvest(0));
}

// The seed has yield 0 and the player owns a bonus upgrade, yet exactly one copy is given: neither
// number applies to decorations.
TEST_F(GardenHarvestTest, ADecorativeSeedGivesOneCopyOfItsDecoration) {
    state().purchased_upgrades.emplace_back("green_thumb");
    ripe("gnome_seeds", 3);
    const std::vector<std::string> owned_before = state().owned_items;
    ASSERT_TRUE(garden().harvest(3));
    std::vector<std::string> expected = owned_before;
    expected.emplace_back("gnome_statue");
    EXPECT_EQ(state().owned_items, expected);
    EXPECT_EQ(heard, (std::vector<Harvested>{{"gnome_seeds", "gnome_statue", 1}}));
    EXPECT_FALSE(garden().planted_at(3).has_value());
}

TEST_F(GardenHarvestTest, ACropTheCatalogueDoesNotKnowGivesNothingButFreesThePlot) {
    ripe("star_seeds", 0);
    // The capture has to exist before the harvest that logs the warning.
    engine::LogCapture log;
    ASSERT_TRUE(garden().harvest(0));
    EXPECT_TRUE(log.contains(
        "GardenSystem: seed 'star_seeds' grows unknown ingredient 'stardust' — nothing harvested"));
    EXPECT_EQ(state().inventory.get("stardust"), 0);
    EXPECT_FALSE(garden().planted_at(0).has_value());
    // The signal still goes out, with amount 0 rather than the seed's yield of 2, so listeners are
    // told what was really given.
    EXPECT_EQ(heard, (std::vector<Harvested>{{"star_seeds", "stardust", 0}}));
}

// The record is written by hand without resolved_grows, so the crop is still undecided when it is
// picked. The draw must happen once: the crop named in the signal and the crop put in the pantry
// have to be the same.
TEST_F(GardenHarvestTest, AnOldMysteryPlantDrawsAtHarvestAndKeepsItsDraw) {
    state().garden["planted"].push_back(
        {{"seed_id", "mystery_seeds"}, {"planted_day", 1}, {"plot_index", 4}, {"ready", true}});
    ASSERT_TRUE(garden().harvest(4));
    ASSERT_EQ(heard.size(), 1u);
    const std::vector<std::string> pool = {"mint", "carrot", "pumpkin"};
    EXPECT_NE(std::find(pool.begin(), pool.end(), heard[0].grows), pool.end());
    EXPECT_EQ(state().inventory.get(heard[0].grows), 1);
}

}  // namespace
}  // namespace game::test
