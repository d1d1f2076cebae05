// The old-save upgrades, each through a whole load of a file that needs it.

#include "game/save/save_upgrades.h"
#include "game/decor/decoration_system.h"
#include "tests/game/save/save_fixture.h"

namespace game::test {
namespace {

using nlohmann::json;

// The old layout has no room level: surface maps straight to skin. Each id is also cut into a base
// and a variant number, so "wallpaper_red" becomes "wallpaper" with variant 1 and "floor_coffee"
// becomes "floor" with variant 1, kept in two parallel maps under the same room and surface keys.
TEST_F(SaveTest, FlatSkinsNestUnderTheMainRoomAndTakeTheirVariants) {
    ASSERT_TRUE(load_text(R"({"room_skins": {"wall": "wallpaper_red", "floor": "floor_coffee"}})"));
    using Layers = std::map<std::string, std::string>;
    using Variants = std::map<std::string, int>;
    EXPECT_EQ(state().room_skins, (std::map<std::string, Layers>{
                                      {"main_room", {{"wall", "wallpaper"}, {"floor", "floor"}}}}));
    EXPECT_EQ(state().room_skin_variants,
              (std::map<std::string, Variants>{{"main_room", {{"wall", 1}, {"floor", 1}}}}));
}

TEST_F(SaveTest, NestedSkinsInOtherRoomsKeepTheirShapeAndStoredVariants) {
    ASSERT_TRUE(load_text(R"({
        "room_skins": {"reading_nook": {"wall": "wallpaper_pawprint_red", "floor": "rug"}},
        "room_skin_variants": {"reading_nook": {"floor": 2.0}}})"));
    // The wall's variant comes out of its old id, as the file stores none for it. The floor's id
    // "rug" has no colour to strip, so its stored 2.0 stands and is read as the integer 2.
    EXPECT_EQ(state().get_room_skin("reading_nook", "wall"), "wallpaper_pawprint");
    EXPECT_EQ(state().get_room_skin("reading_nook", "floor"), "rug");
    EXPECT_EQ(state().get_room_skin_variant("reading_nook", "wall"), 1);
    EXPECT_EQ(state().get_room_skin_variant("reading_nook", "floor"), 2);
    // Nesting under the main room is for flat maps only; a map that already has rooms must not
    // gain an empty main room.
    EXPECT_FALSE(state().room_skins.contains("main_room"));
}

TEST_F(SaveTest, OwnedSkinsAndSetsBecomeBaseIdsAndPieces) {
    ASSERT_TRUE(load_text(R"({"owned_items": ["wallpaper_pink", "wallpaper_red", "sofa_set",
        "cafe_chair", "cafe_chair", "table_chair_set", "floor", "floor_cream"]})"));
    // Pink and red wallpaper share one base and give a single entry, and "floor_cream" folds into
    // the "floor" already owned. The sofa set turns into its three pieces at its own place in the
    // list, while the table set goes without a replacement. The two chairs both stay: merging is
    // for skins, not for items that can be owned several times.
    EXPECT_EQ(state().owned_items,
              (std::vector<std::string>{"wallpaper", "sofa_set_1", "sofa_set_2", "sofa_set_3",
                                        "cafe_chair", "cafe_chair", "floor"}));
}

TEST_F(SaveTest, PlacedSetSplitsIntoPiecesWithUnmirroredOffsets) {
    ASSERT_TRUE(load_text(R"({"placed_decor": [
        {"item_id": "sofa_set", "position": {"x": 100, "y": 200}, "flipped": true,
         "area": "reading_nook", "variant": 2},
        "lamp",
        {"item_id": "table_chair_set", "position": {"x": 1, "y": 1}},
        {"item_id": "rug", "position": {"x": 5, "y": 6}}]})"));
    const std::vector<PlacedDecor>& placed = state().placed_decor;
    ASSERT_EQ(placed.size(), 5u);
    // The first piece takes over the set's slot, position and variant. A bare string such as
    // "lamp" is read as an item at 0,0 in the main room, unflipped.
    EXPECT_EQ(placed[0], (PlacedDecor{"sofa_set_1", 100, 200, true, "reading_nook", 2}));
    EXPECT_EQ(placed[1], (PlacedDecor{"lamp", 0, 0, false, "main_room", 0}));
    EXPECT_EQ(placed[2].item_id, "rug");
    // The other two pieces go to the end of the list, behind the rug, with variant 0 but the set's
    // area and flip. Their offsets are +15,+100 and -110,+70 from 100,200, and stay the same
    // although the set is flipped.
    EXPECT_EQ(placed[3], (PlacedDecor{"sofa_set_2", 115, 300, true, "reading_nook", 0}));
    EXPECT_EQ(placed[4], (PlacedDecor{"sofa_set_3", -10, 270, true, "reading_nook", 0}));
    // The decoration service answers from the same list.
    EXPECT_TRUE(services().decoration_system().is_item_placed("sofa_set_3"));
}

TEST_F(SaveTest, FarmExpansionBecomesAnOwnedItemOnce) {
    ASSERT_TRUE(load_text(R"({"purchased_upgrades": ["early_bird", "garden_patio_farm_expand",
        "garden_patio_farm_expand"], "owned_items": ["cafe_chair"]})"));
    // The expansion stays in the upgrades list as well, with its repeat removed, so code that
    // reads either list finds it.
    EXPECT_EQ(state().purchased_upgrades,
              (std::vector<std::string>{"early_bird", "garden_patio_farm_expand"}));
    EXPECT_EQ(state().owned_items,
              (std::vector<std::string>{"cafe_chair", "garden_patio_farm_expand"}));
}

TEST_F(SaveTest, DeliveriesLoseObsoleteItemsAndTakeBaseSkinIds) {
    ASSERT_TRUE(load_text(R"({"pending_deliveries": [
        {"item_id": "table_chair_set", "quantity": 1, "arrives_day": 4, "type": "furniture"},
        {"item_id": "floor_timber_coffee", "quantity": 2, "arrives_day": 5, "type": "decoration"},
        7, {"item_id": "milk", "quantity": -3, "arrives_day": 5, "type": "ingredient"}]})"));
    // Three entries test three outcomes: the number 7 is no delivery and is skipped, the table set
    // is dropped whole, and milk with quantity -3 is kept with the quantity raised to 0.
    EXPECT_EQ(state().pending_deliveries,
              (std::vector<PendingDelivery>{{"floor_timber", 2, 5, "decoration"},
                                            {"milk", 0, 5, "ingredient"}}));
}

TEST_F(SaveTest, BeeSeedIsRenamedInThePouchAndTheGarden) {
    ASSERT_TRUE(load_text(R"({
        "garden_inventory": {"bee_garden_seeds": 2, "honey_flower_seeds": 1, "mint_seeds": 0},
        "garden": {"plots": 6, "planted": [{"seed_id": "bee_garden_seeds", "plot_index": 1}]}})"));
    // The old count is added to the new one, 2 + 1 = 3, so neither overwrites the other. Seeds
    // with a count of 0 lose their entry.
    EXPECT_EQ(state().pantry().get_seed_count("honey_flower_seeds"), 3);
    EXPECT_FALSE(state().garden_inventory.contains("bee_garden_seeds"));
    EXPECT_FALSE(state().garden_inventory.contains("mint_seeds"));
    EXPECT_EQ(state().garden["planted"][0]["seed_id"], "honey_flower_seeds");
    EXPECT_EQ(state().garden["plots"], 6);
}

TEST_F(SaveTest, BeeSeedAloneCreatesTheNewPouchEntry) {
    ASSERT_TRUE(load_text(R"({"garden_inventory": {"bee_garden_seeds": 2}})"));
    EXPECT_EQ(state().pantry().get_seed_count("honey_flower_seeds"), 2);
    EXPECT_EQ(state().garden_inventory.size(), 1u);
}

TEST_F(SaveTest, BandedPlantsBelowTheirBaseMoveInListOrder) {
    // Habitats come from the catalogue, so it has to be in place before the load that sorts the
    // plants.
    use_catalogue(json::parse(R"({"seeds": [
        {"id": "lotus_seeds", "habitat": "water"}, {"id": "shiitake_spores", "habitat": "mushroom"},
        {"id": "apple_seeds", "habitat": "tree"}, {"id": "mint_seeds"},
        {"id": "moss", "habitat": "rock"}]})"));
    ASSERT_TRUE(load_text(R"({"garden": {"plots": 4, "planted": [
        {"seed_id": "lotus_seeds", "plot_index": 0},
        {"seed_id": "lotus_seeds", "plot_index": 1002},
        {"seed_id": "mint_seeds", "plot_index": 2},
        {"seed_id": "lotus_seeds", "plot_index": 1},
        {"seed_id": "shiitake_spores"},
        {"seed_id": "apple_seeds", "plot_index": 3000},
        {"seed_id": "apple_seeds", "plot_index": 3.0},
        {"seed_id": "moss", "plot_index": 1}]}})"));
    std::vector<int> plots;
    for (const auto& e : state().garden["planted"]) plots.push_back(e["plot_index"].get<int>());
    // Water starts at 1000, mushroom at 2000 and tree at 3000. A plant below its base gets the
    // number after the highest in its band: 1002 is taken, so the lotuses at 0 and 1 become 1003
    // and 1004, in list order. The spore without an index opens its empty band at 2000, and the
    // tree at 3.0 goes to 3001. Mint, with no habitat, and moss, whose habitat has no band, stay
    // put.
    EXPECT_EQ(plots, (std::vector<int>{1003, 1002, 2, 1004, 2000, 3000, 3001, 1}));
}

// What any upgrade rewrites or drops is retired: the content check refuses such ids.
TEST(SaveUpgradesTable, EveryRewrittenIdIsRetiredAndNothingElse) {
    for (std::string_view id :
         {"table_chair_set", "sofa_set", "bee_garden_seeds", "wallpaper_pink", "wallpaper_red",
          "wallpaper_pawprint_red", "floor_cream", "floor_coffee", "floor_checker_coffee",
          "floor_timber_coffee", "floor_timber_rustic_coffee"})
        EXPECT_TRUE(SaveUpgrades::is_retired(id)) << id;
    // Ids that the upgrades write must not count as retired, or an upgraded save would hold ids
    // that the content check refuses.
    for (std::string_view id : {"sofa_set_1", "honey_flower_seeds", "wallpaper", "floor", ""})
        EXPECT_FALSE(SaveUpgrades::is_retired(id)) << id;
}

}  // namespace
}  // namespace game::test
