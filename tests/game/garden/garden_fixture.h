/*
 * Gives the garden tests a catalogue of seeds with known numbers and short helpers that move the
 * garden through time. A test usually plants with plant_on, moves the day with check_on and reads
 * the record back with at. Both day helpers write the shared day in state(), so the day they set
 * stays for the calls that follow. Weather is separate and stays as set_weather left it until a
 * test sets it again.
 */
#pragma once
// A small garden: plain, regrowing, seasonal, mystery and decorative seeds, a seed that
// grows something unknown, and producers with and without a home.

#include "tests/game/boot/services_fixture.h"

#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"

namespace game::test {

// The gaps in these records matter as much as the values. The beehive has no producer_capacity and
// the growth tests expect it to hold 3; royal_flower_seeds and glowcap_spores have no every_days
// and are expected to yield daily; stardust is not among the ingredients, so star_seeds grows
// something that cannot be looked up. Changing a number here shifts the days and amounts expected
// in the tests.
inline Record garden_catalogue() {
    return Record::parse(R"({
        "ingredients": [
            {"id": "chamomile"}, {"id": "wildberry"}, {"id": "honey"}, {"id": "mushroom"},
            {"id": "mint"}, {"id": "carrot"}, {"id": "pumpkin"}
        ],
        "decorations": [{"id": "gnome_statue"}],
        "furniture": [{"id": "beehive"}, {"id": "grand_hive", "producer_capacity": 5}],
        "upgrades": [{"id": "green_thumb", "effect": "harvest_bonus", "yield_bonus": 1}],
        "seeds": [
            {"id": "chamomile_seeds", "grows": "chamomile", "grow_time_days": 3, "yield": 2},
            {"id": "wildberry_seeds", "grows": "wildberry", "grow_time_days": 3, "yield": 2,
             "regrow_days": 2},
            {"id": "honey_flower_seeds", "grows": "honey", "grow_time_days": 2, "yield": 0,
             "produces": {"ingredient": "honey", "amount": 1, "every_days": 2,
                          "requires_decor": "beehive"}},
            {"id": "royal_flower_seeds", "grows": "honey", "grow_time_days": 2,
             "produces": {"ingredient": "honey", "amount": 2, "requires_decor": "grand_hive"}},
            {"id": "glowcap_spores", "grows": "mushroom", "grow_time_days": 1,
             "habitat": "mushroom", "produces": {"ingredient": "mushroom", "amount": 2}},
            {"id": "mystery_seeds", "grows": "mint", "yield": 1, "grow_time_days": 1,
             "mystery_pool": ["mint", "carrot", "pumpkin"]},
            {"id": "harvest_seeds", "grows": "carrot", "yield": 1,
             "seasonal_grows": {"autumn": "pumpkin", "winter": "mint"}},
            {"id": "snowdrop_seeds", "grows": "mint", "yield": 1, "seasonal_harvest": "winter"},
            {"id": "lavender_seeds", "grows": "mint", "yield": 1,
             "sprite_variants": ["lilac", "deep"]},
            {"id": "gnome_seeds", "grows": "gnome_statue", "grow_time_days": 2, "yield": 0},
            {"id": "star_seeds", "grows": "stardust", "grow_time_days": 1, "yield": 2}
        ]
    })");
}

class GardenTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        use_catalogue(garden_catalogue());
    }

    GardenSystem& garden() { return services().garden_system(); }
    DecorationSystem& decor() { return services().decoration_system(); }
    void set_weather(const char* weather) { services().season_system().current_weather = weather; }

    // Sets the day and runs that day's check, as sleeping does.
    void check_on(int day) {
        state().day = day;
        // Days between two calls are not played through: check_on(2) and then check_on(5) is one
        // check that has to account for three days.
        garden().check_growth();
    }
    bool plant_on(int day, const char* seed, int plot) {
        state().day = day;
        return garden().plant_seed_at(seed, plot);
    }
    // Returns a copy, so later checks do not show in it. On an empty plot the test is marked
    // failed but carries on with a default entry instead of reading an empty optional.
    PlantedEntry at(int plot) {
        const std::optional<PlantedEntry> entry = garden().planted_at(plot);
        EXPECT_TRUE(entry.has_value()) << "nothing on plot " << plot;
        return entry.value_or(PlantedEntry{});
    }
};

}  // namespace game::test
