/*
 * Exercises GardenPlots over the real garden, season and decoration services, with the day,
 * weather and pouch set by hand. The fixture loads a small catalogue, then creates the plots
 * object with view callbacks that record what the player would be told, asked or offered. Tests
 * call build() to lay out numbered plots, press them through interact(), and check the messages
 * and the saved garden state. Two ways of naming a plot run side by side: GardenPlots calls take
 * the index in its plot list, while GardenSystem and the planted records take the plot number.
 * Both agree for soil plots and part for the others.
 */
#include "game/cafe/garden_plots.h"

#include "tests/game/boot/services_fixture.h"

#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace game::test {
namespace {

using engine::Vec2;

// Each seed covers one branch: carrots are a plain crop, berries regrow, honey flowers produce and
// need a beehive, gnome seeds yield a decoration, and snowdrops fit the pond but belong to winter.
// Some entries have no name on purpose, which is why a message can read "Planted lotus_seeds"
// beside "Planted Carrot Seeds".
Record patio_catalogue() {
    return Record::parse(R"({
        "ingredients": [{"id": "carrot", "name": "Carrot"}, {"id": "honey", "name": "Honey"},
                        {"id": "lotus_root"}, {"id": "mushroom"}, {"id": "apple"}],
        "decorations": [{"id": "gnome_statue", "name": "Gnome Statue"}],
        "furniture": [{"id": "beehive"}, {"id": "pond"}],
        "upgrades": [{"id": "wide_spout", "effect": "water_spread", "spread": 2}],
        "seeds": [
            {"id": "carrot_seeds", "name": "Carrot Seeds", "grows": "carrot",
             "grow_time_days": 4, "yield": 2},
            {"id": "berry_seeds", "grows": "carrot", "grow_time_days": 2, "yield": 1,
             "regrow_days": 2},
            {"id": "honey_flower_seeds", "grows": "honey", "grow_time_days": 2,
             "produces": {"ingredient": "honey", "every_days": 3, "requires_decor": "beehive"}},
            {"id": "lotus_seeds", "grows": "lotus_root", "habitat": "water", "yield": 1},
            {"id": "glowcap_spores", "grows": "mushroom", "habitat": "mushroom", "yield": 1},
            {"id": "apple_seeds", "grows": "apple", "habitat": "tree", "yield": 1},
            {"id": "snowdrop_seeds", "grows": "carrot", "habitat": "water",
             "yield": 1,
             "seasonal_harvest": "winter"},
            {"id": "mystery_seeds", "grows": "carrot", "yield": 1,
             "mystery_pool": ["carrot"]},
            {"id": "gnome_seeds", "grows": "gnome_statue", "grow_time_days": 1}
        ]
    })");
}

GardenPiece piece(const char* item_id, std::vector<std::pair<std::string, Vec2>> markers) {
    return {item_id, std::move(markers)};
}

const std::vector<Vec2> SOIL = {{100, 100}, {200, 100}};

// The bed holds two plots 50 apart, so farm_bed(300) puts them at x 300 and 350. The "Sprite"
// marker must not become a plot: the expected numbers grow by two for a bed, not three.
GardenPiece farm_bed(float x) {
    return piece("garden_patio_farm_expand",
                 {{"FarmPlot1", {x, 300}}, {"FarmPlot2", {x + 50, 300}}, {"Sprite", {x, 280}}});
}

class GardenPlotsTest : public ServicesTest {
  protected:
    // The later tests count on this baseline. Day 10 is the "today" that planting days and
    // watered_day are measured against, spring puts the winter snowdrops out of season, and the
    // emptied pouch means a test holds just the seeds it adds.
    void SetUp() override {
        ServicesTest::SetUp();
        use_catalogue(patio_catalogue());
        state().day = 10;
        state().season = "spring";
        state().garden_inventory.clear();
        // The picture check is injected, so a test decides which art exists by filling `pictures`,
        // and `lookups` shows how often the plots had to ask.
        plots = std::make_unique<GardenPlots>(services(), [this](const std::string& path) {
            ++lookups;
            return pictures.count(path) > 0;
        });
        plots->view.message = [this](const std::string& text) { messages.push_back(text); };
        // The fake picker records the offer and returns true without choosing. A test that opens
        // it must call seed_chosen() itself to finish the planting.
        plots->view.pick_seed = [this](const std::vector<SeedPouchEntry>& seeds,
                                       const std::string& habitat) {
            picked = seeds;
            picker_habitat = habitat;
            return true;
        };
        plots->view.confirm_dig_up = [this](const std::string& question) { asked = question; };
    }

    GardenSystem& garden() { return services().garden_system(); }
    void set_weather(const char* weather) { services().season_system().current_weather = weather; }
    // Plants straight through the garden system, so no pouch seed is needed and no built plot
    // either. The day is moved back for the planting and then set to 10, which gives the plant its
    // age: day 6 makes it four days old. `number` is the plot number, 1000 for the first pond
    // plot.
    void plant(const char* seed, int number, int day) {
        state().day = day;
        ASSERT_TRUE(garden().plant_seed_at(seed, number));
        state().day = 10;
    }
    std::string last() const { return messages.empty() ? "" : messages.back(); }
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (const GardenPlot& plot : plots->plots()) out.push_back(plot.number);
        return out;
    }
    // Returns a reference into the saved planted array so a test can rewrite a plant's fields. The
    // plot must already be planted: with no match the result is a shared static value, and a write
    // to it reaches no plant. Fetch it again after planting more, since growing the array can move
    // its records.
    nlohmann::json& record_on(int number) {
        for (nlohmann::json& record : state().garden["planted"])
            if (record["plot_index"] == number) return record;
        static nlohmann::json none;
        return none;
    }

    // Counts the art look-ups; only the listed pictures exist.
    std::set<std::string> pictures;
    int lookups = 0;
    std::unique_ptr<GardenPlots> plots;
    std::vector<std::string> messages;
    std::vector<SeedPouchEntry> picked;
    std::string picker_habitat;
    std::string asked;
};

TEST_F(GardenPlotsTest, PlotsAreNumberedInTheirBandsAndTheSoilCountIsWritten) {
    plots->build(SOIL, {});
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(state().garden["plots"], 2);

    // The pieces are passed out of order, with a second pond and a second log, to show that
    // numbering goes by habitat band rather than by list position. Water starts at 1000, mushrooms
    // at 2000 and trees at 3000. The repeated pond and log add no plots, while the second tree bed
    // becomes 3001.
    const GardenPiece pond =
        piece("pond", {{"WaterPlot1", {400, 400}}, {"WaterPlot2", {440, 400}}});
    const GardenPiece log = piece("mushroom_log", {{"MushroomPlot1", {500, 500}}});
    const GardenPiece tree = piece("tree_bed", {{"TreePlot1", {600, 500}}});
    plots->build(SOIL, {tree, pond, farm_bed(0), log, pond, tree, farm_bed(300), log});
    // Soil markers, farm beds, the first pond, the first log, then every tree bed.
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 3, 4, 5, 1000, 1001, 2000, 3000, 3001}));
    EXPECT_EQ(plots->plots()[6].habitat, "water");
    EXPECT_EQ(plots->plots()[8].habitat, "mushroom");
    EXPECT_EQ(plots->plots()[10].habitat, "tree");
    // Index 4 is the first plot of the second farm bed, after two soil markers and two plots of
    // the first bed.
    EXPECT_EQ(plots->plots()[4].position, (Vec2{300, 300}));
    // The written count covers the soil band alone: two markers and two beds of two make 6,
    // although eleven plots were built.
    EXPECT_EQ(state().garden["plots"], 6);
}

TEST_F(GardenPlotsTest, StoringAnEarlierFarmBedRenumbersTheLaterOnesAndTheirPlantsFollow) {
    // Records are keyed by plot number, so these can be planted before a layout exists; build()
    // then matches them up.
    plant("carrot_seeds", 2, 9);  // the first bed's first plot
    plant("lotus_seeds", 4, 9);   // the second bed's first plot
    plots->build(SOIL, {farm_bed(0), farm_bed(300)});
    ASSERT_EQ(plots->plots()[4].position, (Vec2{300, 300}));
    EXPECT_EQ(plots->entry(2)->seed_id, "carrot_seeds");
    EXPECT_EQ(plots->entry(4)->seed_id, "lotus_seeds");

    // With the first bed gone, the bed at x 300 moves from numbers 4 and 5 to 2 and 3. It
    // therefore shows the carrots recorded under 2, while the lotus stays saved under 4.
    plots->build(SOIL, {farm_bed(300)});
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(plots->plots()[2].position, (Vec2{300, 300}));
    EXPECT_EQ(plots->entry(2)->seed_id, "carrot_seeds");
    // Out of reach while no plot carries its number, but kept.
    EXPECT_TRUE(garden().planted_at(4).has_value());
    EXPECT_EQ(state().garden["plots"], 4);
}

TEST_F(GardenPlotsTest, TheFallbackRowKeepsItsOwnLengthWhateverTheGardenCounts) {
    state().garden["plots"] = 9;
    const std::vector<Vec2> row = GardenPlots::fallback_row();
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], (Vec2{345, 250}));
    EXPECT_EQ(row[3], (Vec2{525, 217}));
    // The row gives four plots and the bed two, so build() replaces the stored 9 with 6. The row
    // is asked for again afterwards to show that its length does not follow that count.
    plots->build(row, {farm_bed(0)});
    EXPECT_EQ(state().garden["plots"], 6);
    EXPECT_EQ(GardenPlots::fallback_row().size(), 4u);
}

TEST_F(GardenPlotsTest, APressTakesTheFirstPlotWithinReach) {
    plots->build({{100, 100}, {130, 100}, {300, 100}}, {});
    // The second plot is nearer here, 14 away against 16, yet the first wins because list order
    // decides and not distance. At x 150 the first is 50 away, out of reach, so the second
    // answers. The last two presses bracket the limit: 37 is inside and 39 outside.
    EXPECT_EQ(plots->plot_at({116, 100}), 0u);  // within 38 of both
    EXPECT_EQ(plots->plot_at({150, 100}), 1u);
    EXPECT_EQ(plots->plot_at({300, 137}), 2u);
    EXPECT_FALSE(plots->plot_at({300, 139}).has_value());
}

TEST_F(GardenPlotsTest, ThePlotsStateDecidesTheAction) {
    using Action = GardenPlots::Action;
    struct Case {
        const char* name;
        const char* seed;
        int planted_day;
        nlohmann::json fields;
        const char* weather;
        Action action;
    };
    // All cases are judged on day 10. Carrots planted on day 6 have had their 4 days and can be
    // harvested, while those from day 9 still want water. The berries are long past their 2 days,
    // but regrow_day 12 holds them back. A grown producer has no harvest action: dry, it wants
    // water; wet from today's watering or from a storm, the remaining action is digging up.
    const std::vector<Case> cases = {
        {"withered crop", "carrot_seeds", 9, {{"dead", true}}, "sunny", Action::dig_up},
        {"young crop", "carrot_seeds", 9, {}, "sunny", Action::water},
        {"crop grown by its days", "carrot_seeds", 6, {}, "sunny", Action::harvest},
        {"crop marked ready", "carrot_seeds", 9, {{"ready", true}}, "sunny", Action::harvest},
        {"regrowing crop", "berry_seeds", 1, {{"regrow_day", 12}}, "sunny", Action::water},
        {"dry producer", "honey_flower_seeds", 1, {{"mature", true}}, "sunny", Action::water},
        {"watered producer",
         "honey_flower_seeds",
         1,
         {{"watered_day", 10}},
         "sunny",
         Action::dig_up},
        {"producer in the rain", "honey_flower_seeds", 1, {}, "stormy", Action::dig_up},
    };
    plots->build(SOIL, {});
    EXPECT_EQ(plots->action_for(0), Action::plant);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the records lets each case reuse plot 0 and leaves record_on(0) a single match.
        state().garden["planted"] = nlohmann::json::array();
        plant(c.seed, 0, c.planted_day);
        // Cases written with {} hold a JSON null, not an empty object, so they skip the update and
        // keep the record as planted.
        if (c.fields.is_object()) record_on(0).update(c.fields);
        set_weather(c.weather);
        EXPECT_EQ(plots->action_for(0), c.action);
    }
}

TEST_F(GardenPlotsTest, PlantingRefusesByPouchHabitatAndSeason) {
    plots->build(SOIL, {piece("pond", {{"WaterPlot1", {400, 400}}}),
                        piece("mushroom_log", {{"MushroomPlot1", {500, 500}}}),
                        piece("tree_bed", {{"TreePlot1", {600, 500}}})});
    plots->interact(0);
    EXPECT_EQ(last(), "No seeds to plant — buy them from shop or earn them from customers.");

    state().pantry().add_seed("carrot_seeds");
    // These are plot indexes: two soil plots come first, then pond, log and tree bed at 2, 3 and
    // 4. The pouch holds carrots, so the refusal is about habitat and not about an empty pouch.
    const std::vector<std::pair<size_t, const char*>> refusals = {
        {2, "Only water plants grow in the pond — you hold no water seeds."},
        {3, "Only mushrooms grow on the log — you hold no spores."},
        {4, "Only a tree grows on a tree bed — you hold no tree seeds."},
    };
    for (const auto& [plot, text] : refusals) {
        plots->interact(plot);
        EXPECT_EQ(last(), text);
    }
    state().garden_inventory.clear();
    state().pantry().add_seed("apple_seeds");
    plots->interact(0);
    EXPECT_EQ(last(), "You hold no seeds for an ordinary bed right now.");
    // Snowdrops fit the pond, so the habitat check passes and the season alone refuses them. A
    // refusal must cost nothing: no record, no tending, and the seed still in the pouch.
    state().pantry().add_seed("snowdrop_seeds");
    plots->interact(2);
    EXPECT_EQ(last(), "Those seeds are out of season — plant them in their own season.");
    EXPECT_TRUE(state().garden["planted"].empty());
    EXPECT_FALSE(state().garden_tended_today);
    EXPECT_EQ(state().pantry().get_seed_count("snowdrop_seeds"), 1);
}

TEST_F(GardenPlotsTest, OneFittingSeedIsPlantedAtOnceAndSeveralOpenThePicker) {
    plots->build(SOIL, {piece("pond", {{"WaterPlot1", {400, 400}}})});
    // Marking the day as tended keeps the tend message from following the action's own, so last()
    // reads the answer under test. Other tests set it for the same reason.
    state().garden_tended_today = true;
    state().pantry().add_seed("lotus_seeds");
    state().pantry().add_seed("carrot_seeds", 3);
    state().pantry().add_seed("berry_seeds");

    // Three kinds of seed are held but just one fits water, so the pond plants it without asking.
    // The soil plot below has two that fit, and nothing is planted there until seed_chosen() names
    // one.
    plots->interact(2);
    EXPECT_EQ(last(), "Planted lotus_seeds");
    EXPECT_EQ(plots->entry(2)->seed_id, "lotus_seeds");
    EXPECT_EQ(state().pantry().get_seed_count("lotus_seeds"), 0);
    EXPECT_TRUE(picked.empty());

    plots->interact(1);
    EXPECT_EQ(picker_habitat, "soil");
    EXPECT_EQ(picked, (std::vector<SeedPouchEntry>{{"carrot_seeds", 3}, {"berry_seeds", 1}}));
    EXPECT_FALSE(plots->entry(1).has_value());
    plots->seed_chosen("carrot_seeds");
    EXPECT_EQ(last(), "Planted Carrot Seeds");
    EXPECT_EQ(plots->entry(1)->seed_id, "carrot_seeds");
    EXPECT_EQ(state().pantry().get_seed_count("carrot_seeds"), 2);
    // The remembered plot is forgotten once planted.
    plots->seed_chosen("berry_seeds");
    EXPECT_EQ(state().pantry().get_seed_count("berry_seeds"), 1);

    // A seed for another bed, chosen however it came, keeps its seed.
    plots->interact(0);
    state().pantry().add_seed("lotus_seeds");
    plots->seed_chosen("lotus_seeds");
    EXPECT_EQ(last(), "That plant needs a water bed.");
    EXPECT_EQ(state().pantry().get_seed_count("lotus_seeds"), 1);
}

TEST_F(GardenPlotsTest, TheDaysFirstActionShowsTheTendEvenWithFullCharges) {
    plots->build(SOIL, {});
    state().empathy_charges = state().max_empathy_charges;
    state().pantry().add_seed("carrot_seeds");
    // One press gives two messages in order, the planting first and the tend last. The tend is
    // reported although the charges are full and cannot rise. The second press waters without
    // repeating it.
    plots->interact(0);
    EXPECT_EQ(last(), GardenPlots::TEND_MESSAGE);
    EXPECT_EQ(messages.front(), "Planted Carrot Seeds");
    EXPECT_TRUE(state().garden_tended_today);
    EXPECT_EQ(state().empathy_charges, state().max_empathy_charges);
    plots->interact(0);
    EXPECT_EQ(last(), "Watered.");
}

TEST_F(GardenPlotsTest, RainAnswersYetCountsAsTheTend) {
    plots->build(SOIL, {});
    plant("carrot_seeds", 0, 9);
    set_weather("rainy");
    state().empathy_charges = 0;
    plots->interact(0);
    // Rain changes what a press writes: no watered_day goes on the record, yet plant_watered is
    // set and the charge rises from 0 to 1. The experience stays at the 1 earned by planting, so
    // the press itself adds none.
    EXPECT_EQ(messages.front(), "The rain has already watered these.");
    EXPECT_EQ(last(), GardenPlots::TEND_MESSAGE);
    EXPECT_TRUE(state().plant_watered);
    EXPECT_EQ(state().empathy_charges, 1);
    EXPECT_FALSE(record_on(0).contains("watered_day"));
    EXPECT_EQ(state().get_skill_xp("gardener"), 1);  // the planting's alone
}

TEST_F(GardenPlotsTest, WateringSpreadsToTheNearestLivingDryPlots) {
    state().garden_tended_today = true;
    state().grant_upgrade("wide_spout");
    // Plot 3 is nearest to plot 0 at 50 but withered, plots 1 and 2 are both 100 away, and plot 4
    // lies at 300. With a spread of 2, the first watering reaches 1 and 2 and leaves 4 dry.
    plots->build({{0, 0}, {100, 0}, {-100, 0}, {0, 50}, {300, 0}}, {});
    plant("carrot_seeds", 0, 9);
    plant("carrot_seeds", 1, 9);
    plant("carrot_seeds", 2, 9);
    plant("carrot_seeds", 3, 9);
    plant("carrot_seeds", 4, 9);
    record_on(3)["dead"] = true;

    plots->interact(0);
    EXPECT_EQ(last(), "Watered — 2 nearby plots drank too.");
    // Plots 1 and 2 tie; the withered one is passed over.
    for (int number : {0, 1, 2}) EXPECT_EQ(record_on(number).value("watered_day", 0), 10);
    EXPECT_FALSE(record_on(3).contains("watered_day"));
    EXPECT_FALSE(record_on(4).contains("watered_day"));
    EXPECT_EQ(plots->hint_key(3), "dead");

    plots->interact(1);
    EXPECT_EQ(last(), "Already watered today.");
    // Drying plot 0 lets it be watered again today. Now 4 is the one living dry plot left, so it
    // drinks from 300 away and the count is 1, below the spread of 2. Once it is wet too, the
    // message drops the count.
    record_on(0).erase("watered_day");
    plots->interact(0);
    EXPECT_EQ(last(), "Watered — 1 nearby plots drank too.");
    EXPECT_EQ(record_on(4).value("watered_day", 0), 10);
    record_on(0).erase("watered_day");
    plots->interact(0);
    EXPECT_EQ(last(), "Watered.");
}

TEST_F(GardenPlotsTest, AProducerWithoutItsHomeIsHintedAndToldOfTheBeehive) {
    state().garden_tended_today = true;
    plots->build(SOIL, {});
    plant("honey_flower_seeds", 0, 1);
    EXPECT_EQ(plots->hint_key(0), "water");
    plots->interact(0);
    EXPECT_EQ(last(), "Watered. The blooms are waiting for a beehive — the shop sells one.");
    // The hive hint appears once water is no longer the need, and placing a beehive clears it. The
    // next press then has nothing to water or harvest, so it asks about digging up.
    EXPECT_EQ(plots->hint_key(0), "hive");
    services().decoration_system().place_decor("beehive", {500, 500}, false, "garden_patio");
    EXPECT_EQ(plots->hint_key(0), "");
    plots->interact(0);
    EXPECT_EQ(asked, "Dig up this plant? It will be gone for good.");
}

TEST_F(GardenPlotsTest, HarvestAnswersByWhatCameOff) {
    state().garden_tended_today = true;
    plots->build(SOIL, {});
    plant("carrot_seeds", 0, 1);
    // The days alone make the action a harvest, but the crop comes off only after check_growth()
    // has run. The order of these calls is what separates the two answers.
    plots->interact(0);
    EXPECT_EQ(last(), "Not ready yet.");  // until the day's check ripens it
    garden().check_growth();
    plots->interact(0);
    EXPECT_EQ(last(), "Harvested Carrot ×2!");
    EXPECT_FALSE(plots->entry(0).has_value());
    plant("gnome_seeds", 0, 1);
    garden().check_growth();
    plots->interact(0);
    EXPECT_EQ(last(), "Gnome Statue added to your décor — place it in Edit mode");
    plant("berry_seeds", 1, 1);
    // Marked ready by hand, the berries give their yield of 1 and stay planted. The plot asks for
    // water afterwards, where the harvested carrots left theirs empty.
    record_on(1)["regrow_day"] = 12;
    record_on(1)["ready"] = true;
    plots->interact(1);
    EXPECT_EQ(last(), "Harvested Carrot ×1!");
    EXPECT_EQ(plots->action_for(1), GardenPlots::Action::water);
}

TEST_F(GardenPlotsTest, DiggingUpAsksFirstAndIsNoTending) {
    plots->build(SOIL, {});
    plant("carrot_seeds", 0, 9);
    plant("carrot_seeds", 1, 9);
    record_on(0)["dead"] = true;
    // The press only asks, with wording chosen for a withered plant. dig_up_confirmed() then
    // removes the plant that was asked about and leaves the one on plot 1.
    plots->interact(0);
    EXPECT_EQ(asked, "Clear away the withered plant?");
    EXPECT_TRUE(plots->entry(0).has_value());
    plots->dig_up_confirmed();
    EXPECT_EQ(last(), "Dug up.");
    EXPECT_FALSE(plots->entry(0).has_value());
    EXPECT_TRUE(plots->entry(1).has_value());
    EXPECT_FALSE(state().garden_tended_today);
}

TEST_F(GardenPlotsTest, TheHiveGivesItsOneStockOrTellsOfTheBees) {
    plots->build(SOIL, {});
    int hive_refreshes = 0;
    plots->view.hives_changed = [&] { ++hive_refreshes; };
    plots->show_hive_status();
    EXPECT_EQ(last(), "The hive is quiet — plant honey flowers and keep them watered.");

    state().hive_stock.set("honey", 3);
    // An ingredient with a count of zero must not appear in the collected message nor keep
    // hive_has_honey() true.
    state().hive_stock.set("lotus_root", 0);
    ASSERT_TRUE(plots->hive_has_honey());
    plots->show_hive_status();
    EXPECT_EQ(last(), "🍯 Collected from the hive: 3× Honey");
    EXPECT_EQ(state().inventory.get("honey"), 3);
    EXPECT_FALSE(plots->hive_has_honey());
    EXPECT_EQ(hive_refreshes, 1);
    // Whichever hive is asked next finds the shared stock empty.
    plots->show_hive_status();
    EXPECT_EQ(hive_refreshes, 1);

    plant("honey_flower_seeds", 0, 1);
    // Honey comes every 3 days, so last_produce_day 9 gives day 12, two days from day 10. With 5
    // the due day, 8, is already past, and the message promises tomorrow instead.
    record_on(0).update({{"mature", true}, {"last_produce_day", 9}});
    plots->show_hive_status();
    EXPECT_EQ(last(), "The bees are at work — the next honey is 2 days away.");
    record_on(0)["last_produce_day"] = 5;
    plots->show_hive_status();
    EXPECT_EQ(last(), "The bees are hard at work — fresh honey with tomorrow's sunrise.");
}

TEST_F(GardenPlotsTest, APlotsLookFollowsItsStageWetnessAndArt) {
    const std::string dir = PlantArt::DIR;
    for (const char* name :
         {"carrot/stage_1.png", "carrot/stage_2.png", "carrot/stage_2_wet.png",
          "lotus_root/stage_1.png", "lotus_root/stage_2.png", "lotus_root/stage_3.png",
          "lotus_root/stage_4.png", "lotus_root/stage_5.png", "lotus_root/lotus_root_stages.png"})
        pictures.insert(dir + name);
    plots->build(SOIL, {piece("pond", {{"WaterPlot1", {400, 400}}})});
    state().pantry().add_seed("carrot_seeds");
    EXPECT_EQ(plots->look(1).hint, "plant");
    EXPECT_EQ(plots->look(2).hint, "");

    struct Case {
        const char* seed;
        int planted_day;
        bool watered;
        int stage;
        const char* picture;
        Sprout sprout;
    };
    // Carrots grow in 4 days; two pictures count as four stages.
    const std::vector<Case> cases = {
        {"carrot_seeds", 10, false, 1, "carrot/stage_1.png", Sprout::none},
        {"carrot_seeds", 9, true, 1, "carrot/stage_1.png", Sprout::none},
        {"carrot_seeds", 8, true, 2, "carrot/stage_2_wet.png", Sprout::none},
        {"carrot_seeds", 7, false, 3, "", Sprout::young},
        {"carrot_seeds", 6, false, 4, "", Sprout::ripe_crop},
        {"honey_flower_seeds", 1, false, 4, "", Sprout::ripe_producer},
        {"mystery_seeds", 10, false, 1, "", Sprout::young},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seed) + " from day " + std::to_string(c.planted_day));
        state().garden["planted"] = nlohmann::json::array();
        plant(c.seed, 0, c.planted_day);
        if (c.watered) record_on(0)["watered_day"] = 10;
        record_on(0).erase("resolved_grows");  // a mystery not yet known
        const PlotLook shown = plots->look(0);
        EXPECT_EQ(shown.stage, c.stage);
        EXPECT_EQ(shown.picture, *c.picture ? dir + c.picture : "");
        EXPECT_EQ(shown.sprout, c.sprout);
        if (*c.picture) {
            EXPECT_EQ(shown.scale, 2.0f);
        }
    }
    // Relies on the mystery seed being the last case, since its record is still on plot 0.
    EXPECT_EQ(plots->look(0).sprite_id, "unknown");

    plant("lotus_seeds", 1000, 10);
    record_on(1000).update({{"watered_day", 10}, {"dead", true}});
    const PlotLook lotus = plots->look(2);
    EXPECT_EQ(lotus.picture, dir + "lotus_root/stage_1.png");  // no wet picture drawn
    EXPECT_EQ(lotus.scale, 1.0f);
    EXPECT_TRUE(lotus.withered);
    EXPECT_EQ(lotus.hint, "dead");
}

TEST_F(GardenPlotsTest, StageArtIsLookedUpOncePerSpriteId) {
    pictures = {std::string(PlantArt::DIR) + "carrot/stage_1.png"};
    plots->build({{0, 0}, {100, 0}, {200, 0}}, {});
    for (int number : {0, 1, 2}) plant("carrot_seeds", number, 9);
    for (size_t plot : {0u, 1u, 2u}) plots->look(plot);
    const int first = lookups;
    EXPECT_GT(first, 0);
    // Watering one plot makes it want the wet picture, and build() runs again, yet the count must
    // not move. The answers are therefore kept by sprite id across rebuilds, wet variants
    // included.
    record_on(1)["watered_day"] = 10;
    plots->build({{0, 0}, {100, 0}, {200, 0}}, {});
    for (size_t plot : {0u, 1u, 2u}) plots->look(plot);
    EXPECT_EQ(lookups, first);
}

}  // namespace
}  // namespace game::test
