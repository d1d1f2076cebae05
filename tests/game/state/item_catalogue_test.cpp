/*
 * Pins how ItemCatalogue builds its lists from the data files and how lookups answer from them.
 * Loading goes through load(), which reads files by path and reports the broken ones, or through
 * load_merged(), which takes one record already put together; both return a report of errors and
 * warnings. The lookup tests share one small catalogue whose entries are each shaped for one
 * fallback rule, so a change to an entry can alter the result of several tests.
 */
#include "game/state/item_catalogue.h"
#include "engine/core/log.h"
#include "tests/engine/scene/scene_fixtures.h"
#include "tests/game/state/catalogue_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using test::Files;
using test::memory_content;

// Every data file present and empty, so a test names only the files it cares about.
Files empty_files() {
    Files files;
    // "{}" is a valid file that adds no list. A path left out would instead put a "failed to open"
    // error in the report.
    for (std::string_view path : ITEM_DATA_FILES) files[std::string(path)] = "{}";
    return files;
}

// A list is replaced, not merged: menu.json is read after ingredients.json, so its single drink
// displaces both older ones. The ingredients stay, because menu.json names no such list.
TEST(ItemCatalogueLoad, LaterFileReplacesAListWholeAndBrokenFilesAreSkippedWithErrors) {
    Files files = empty_files();
    files["data/ingredients.json"] = R"({"drinks": [{"id": "old_drink"}, {"id": "older_drink"}],
                                         "ingredients": [{"id": "milk"}]})";
    files["data/menu.json"] = R"({"drinks": [{"id": "new_drink"}]})";
    // Valid JSON, but an array at the top, which is refused just like text that does not parse.
    files["data/seeds.json"] = "[1, 2, 3]";
    files["data/decorations.json"] = "{ not json";
    files.erase("data/lore_items.json");

    engine::LogCapture log;
    ItemCatalogue catalogue;
    const CatalogueReport& report = catalogue.load(memory_content(files));

    ASSERT_EQ(catalogue.get_drinks().size(), 1u);
    EXPECT_EQ(catalogue.get_drinks()[0]["id"], "new_drink");
    EXPECT_TRUE(catalogue.get_drink_by_id("old_drink").empty());
    EXPECT_FALSE(catalogue.get_ingredient_by_id("milk").empty());
    EXPECT_TRUE(catalogue.get_seeds().empty());
    EXPECT_TRUE(catalogue.get_food().empty());

    // Errors stand in the order the files are loaded, not sorted by path: seeds.json comes before
    // lore_items.json.
    EXPECT_EQ(report.errors, (std::vector<std::string>{
                                 "GameState: data/decorations.json did not parse to a dictionary",
                                 "GameState: data/seeds.json did not parse to a dictionary",
                                 "GameState: failed to open data/lore_items.json",
                             }));
    // Each problem goes to the log as well as into the report.
    EXPECT_TRUE(log.contains("GameState: failed to open data/lore_items.json"));
    EXPECT_TRUE(log.contains("GameState: data/seeds.json did not parse to a dictionary"));
}

// Nesting beyond the limit must end as an ordinary error for that one file, with the other files
// still loaded.
TEST(ItemCatalogueLoad, AFileNestedPastTheJsonLimitIsSkippedAsBroken) {
    Files files = empty_files();
    files["data/ingredients.json"] = R"({"ingredients": [{"id": "milk"}]})";
    // value() throws if the fixture file cannot be read, so the test fails here and not with a
    // misleading report.
    files["data/menu.json"] =
        engine::test::fixture_content().read_text("content/deep_nesting/menu.json").value();
    ItemCatalogue catalogue;
    const CatalogueReport& report = catalogue.load(memory_content(files));
    EXPECT_EQ(
        report.errors,
        (std::vector<std::string>{"GameState: data/menu.json did not parse to a dictionary"}));
    EXPECT_TRUE(catalogue.get_drinks().empty());
    EXPECT_FALSE(catalogue.get_ingredient_by_id("milk").empty());
}

TEST(ItemCatalogueLoad, ReloadingStartsFromAnEmptyCatalogue) {
    Files files = empty_files();
    files["data/menu.json"] = R"({"food": [{"id": "scone"}]})";
    ItemCatalogue catalogue;
    catalogue.load(memory_content(files));
    files["data/menu.json"] = R"({"drinks": [{"id": "tea"}]})";
    // memory_content() copies the map, so the edited files need a fresh access. The second menu
    // has no food list, and the scone must not survive from the first load.
    catalogue.load(memory_content(files));
    EXPECT_TRUE(catalogue.get_food().empty());
    EXPECT_EQ(catalogue.get_drinks().size(), 1u);
}

// A yield of 0 makes a seed decorative, so its crop is looked up among decorations, otherwise
// among ingredients. Two seeds name unknown crops without a warning: herbs, whose seasonal crops
// are checked instead, and honey_flower_seeds, which has its own product.
TEST(ItemCatalogueChecks, WarnAboutBrokenSeedsAndRequirementsAndChangeNothing) {
    Record data = Record::parse(R"({
        "ingredients": [{"id": "mint"}, {"id": "chamomile"}],
        "decorations": [{"id": "wildflower"}],
        "seeds": [
            {"id": "mint_seeds", "grows": "mint", "yield": 2},
            {"id": "ghost_seeds", "grows": "ghost_pepper", "yield": 2},
            {"grows": "moonflower", "yield": 0},
            {"id": "wildflower_seeds", "grows": "wildflower", "yield": 0},
            {"id": "mystery", "grows": "mint", "yield": 1, "mystery_pool": ["chamomile", "stardust"]},
            {"id": "herbs", "grows": "nothing", "yield": 1, "seasonal_grows": {"spring": "chamomile", "winter": "snowdrop"}},
            {"id": "honey_flower_seeds", "grows": "no_such", "yield": 0, "produces": {"ingredient": "honey"}}
        ],
        "upgrades": [
            {"id": "loop", "requirements": ["loop"]},
            {"id": "orphan", "requirements": ["loop", "missing_one"]}
        ]})");
    engine::LogCapture log;
    ItemCatalogue catalogue;
    const CatalogueReport& report = catalogue.load_merged(data);

    // The seed without an id appears as '?'. Pools and seasons are checked entry by entry, so
    // chamomile passes while stardust and snowdrop are reported. orphan is warned about only for
    // missing_one, since loop does exist.
    EXPECT_EQ(report.warnings, (std::vector<std::string>{
                                   "GameState: seed 'ghost_seeds' grows 'ghost_pepper', which is "
                                   "not an ingredient in ingredients.json",
                                   "GameState: decorative seed '?' grows 'moonflower', which has "
                                   "no decoration entry in decorations.json",
                                   "GameState: seed 'mystery' grows 'stardust', which is not an "
                                   "ingredient in ingredients.json",
                                   "GameState: seed 'herbs' grows 'snowdrop', which is not an "
                                   "ingredient in ingredients.json",
                                   "GameState: upgrade 'loop' requires itself",
                                   "GameState: upgrade 'orphan' requires 'missing_one', which has "
                                   "no entry in upgrades.json",
                               }));
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(log.contains("GameState: upgrade 'loop' requires itself"));
    // Checks only report: all seven seeds stay, the faulty ones included.
    EXPECT_EQ(catalogue.get_seeds().size(), 7u);
}

class ItemCatalogueLookups : public ::testing::Test {
  protected:
    // Ids repeat on purpose: mint is both ingredient and drink, honey both ingredient and upgrade,
    // and latte stands twice in one list, so the lookup order shows in the name that comes back.
    void SetUp() override {
        Record data = Record::parse(R"({
            "ingredients": [{"id": "mint", "name": "Fresh Mint"}, {"id": "honey", "name": "Wildflower Honey"}],
            "drinks": [{"id": "mint", "name": "Mint Tea"}, {"id": "latte"}, {"id": "latte", "name": "Second Latte"}],
            "decorations": [
                {"id": "rug", "icon": "", "icons": ["assets/rug_red.png", "assets/rug_blue.png"],
                 "colour_options": true, "sprites": ["assets/r1.png", "assets/r2.png", "assets/r3.png"]},
                {"id": "plain_rug", "colour_options": false, "sprites": ["assets/r1.png", "assets/r2.png"]},
                {"id": "icon_only", "colour_options": true, "icons": ["a.png", "b.png"]},
                {"id": "empty_lists", "colour_options": true, "sprites": []},
                {"id": "missing_art", "sprite": "assets/nowhere.png"},
                {"id": "scened", "scene": "scenes/props/lamp.json", "sprite": "assets/nowhere.png"},
                {"id": "listed_art", "sprites": ["assets/r2.png"]},
                {"id": "counted", "seat_sound": "", "seat_sounds": ["harp"], "display_px": 48}
            ],
            "furniture": [{"id": "chair", "sprite": "assets/chair.png"}],
            "seeds": [{"id": "moss_seeds", "name": "Moss seeds"}],
            "upgrades": [{"id": "honey", "name": "Honey Upgrade"}]})");
        // Art checks ask only whether a path exists, so the images can be empty.
        // assets/nowhere.png and r3.png are left out.
        files_ = {{"assets/r1.png", ""},
                  {"assets/r2.png", ""},
                  {"assets/chair.png", ""},
                  {"scenes/props/lamp.json", "{}"}};
        catalogue_.load_merged(data, memory_content(files_));
        // Stands in for the secret menu, which is not part of the lists; an unknown id gives an
        // empty record, not an error.
        catalogue_.set_secret_lookup([](const std::string& id) {
            return id == "moon_tea" ? Record{{"id", "moon_tea"}, {"name", "Moon Tea"}}
                                    : Record::object();
        });
    }

    // The seed here is a broken one on purpose; its warning stays out of the test output.
    engine::LogCapture log_;
    Files files_;
    ItemCatalogue catalogue_;
};

// Across lists a drink wins over an ingredient and so does an upgrade, while the lookups for one
// kind stay in their own list. Within a list the first entry wins, even though the first latte has
// no name. moon_tea is in no list and comes from the secret lookup.
TEST_F(ItemCatalogueLookups, FirstMatchInListAndAcrossListsInTheFixedOrder) {
    EXPECT_EQ(catalogue_.get_item_by_id("mint")["name"], "Mint Tea");
    EXPECT_EQ(catalogue_.get_ingredient_by_id("mint")["name"], "Fresh Mint");
    EXPECT_EQ(catalogue_.get_item_by_id("honey")["name"], "Honey Upgrade");
    EXPECT_FALSE(catalogue_.get_drink_by_id("latte").contains("name"));
    EXPECT_EQ(catalogue_.get_item_by_id("moon_tea")["name"], "Moon Tea");
    EXPECT_TRUE(catalogue_.get_item_by_id("nothing").empty());
    EXPECT_TRUE(catalogue_.get_food_by_id("mint").empty());
}

TEST_F(ItemCatalogueLookups, FieldsFallBackToTheFirstOfTheirPluralList) {
    // The rug's icon is present but empty, and an empty text counts as missing, so the first of
    // icons is used.
    EXPECT_EQ(catalogue_.get_item_field("rug", "icon"), "assets/rug_red.png");
    EXPECT_EQ(catalogue_.get_item_field("counted", "seat_sound"), "harp");
    // A number is returned as text.
    EXPECT_EQ(catalogue_.get_item_field("counted", "display_px"), "48");
    EXPECT_EQ(catalogue_.get_item_field("counted", "nothing"), "");
    EXPECT_EQ(catalogue_.get_item_field("no_such_item", "icon"), "");

    EXPECT_EQ(catalogue_.get_item_icon("rug", 1), "assets/rug_blue.png");
    // An index outside the list, too high or negative, gives the first entry, so a stale variant
    // still has a picture.
    EXPECT_EQ(catalogue_.get_item_icon("rug", 5), "assets/rug_red.png");
    EXPECT_EQ(catalogue_.get_item_icon("rug", -1), "assets/rug_red.png");
    EXPECT_EQ(catalogue_.get_item_sprite("rug", 2), "assets/r3.png");
    EXPECT_EQ(catalogue_.get_item_sprite("rug", 3), "assets/r1.png");
}

// Sprites are counted before icons: the rug has 3 sprites and 2 icons and gives 3. icon_only has
// no sprites, so its 2 icons count. Without colour options, with an empty list or for an unknown
// id the count is 1, never 0.
TEST_F(ItemCatalogueLookups, VariantCountNeedsColourOptions) {
    struct Case {
        const char* id;
        int variants;
    };
    for (const Case& c : {Case{"rug", 3}, Case{"plain_rug", 1}, Case{"icon_only", 2},
                          Case{"empty_lists", 1}, Case{"chair", 1}, Case{"no_such_item", 1}}) {
        EXPECT_EQ(catalogue_.get_variant_count(c.id), c.variants) << c.id;
    }
}

// Ids outside those two lists, even unknown ones, count as having art. A scene that exists is
// enough although the sprite beside it is missing, a sprites list serves where there is no single
// sprite, and counted names no art at all, so it fails.
TEST_F(ItemCatalogueLookups, ArtIsTestedOnlyForDecorationsAndFurniture) {
    struct Case {
        const char* id;
        bool exists;
    };
    for (const Case& c :
         {Case{"mint", true}, Case{"no_such_item", true}, Case{"missing_art", false},
          Case{"scened", true}, Case{"listed_art", true}, Case{"rug", true}, Case{"chair", true},
          Case{"counted", false}}) {
        EXPECT_EQ(catalogue_.item_art_exists(c.id), c.exists) << c.id;
    }
}

// An entry without a name, like an unknown id, shows its id.
TEST_F(ItemCatalogueLookups, DisplayNamesAndCropNames) {
    EXPECT_EQ(catalogue_.get_item_display_name("mint"), "Mint Tea");
    EXPECT_EQ(catalogue_.get_item_display_name("latte"), "latte");
    EXPECT_EQ(catalogue_.get_item_display_name("no_such_item"), "no_such_item");

    // A crop that is itself an item uses that item's name. Otherwise the seed's name is used
    // without its ending, so "Moss seeds" gives "Moss", and with no seed either the id is shown.
    EXPECT_EQ(catalogue_.get_crop_display_name("honey"), "Honey Upgrade");
    EXPECT_EQ(catalogue_.get_crop_display_name("moss", catalogue_.get_seed_by_id("moss_seeds")),
              "Moss");
    EXPECT_EQ(catalogue_.get_crop_display_name("glowcap", Record{{"name", "Glowcap spores"}}),
              "Glowcap");
    // Both endings go, one after the other: "Odd spores seeds" becomes "Odd spores" and then
    // "Odd".
    EXPECT_EQ(catalogue_.get_crop_display_name("odd", Record{{"name", "Odd spores seeds"}}), "Odd");
    EXPECT_EQ(catalogue_.get_crop_display_name("bare_crop"), "bare_crop");
}

// Any other effect gives an empty layer, the same answer as for an unknown id.
TEST(ItemCatalogueSkins, SkinLayerComesFromTheDecorationEffect) {
    ItemCatalogue catalogue;
    catalogue.load_merged(Record::parse(R"({"decorations": [
        {"id": "paper", "effect": "wall_skin"}, {"id": "boards", "effect": "floor_skin"},
        {"id": "lamp", "effect": "ambience"}]})"));
    EXPECT_EQ(catalogue.get_skin_layer("paper"), "wall");
    EXPECT_EQ(catalogue.get_skin_layer("boards"), "floor");
    EXPECT_EQ(catalogue.get_skin_layer("lamp"), "");
    EXPECT_EQ(catalogue.get_skin_layer("nothing"), "");
}

// A value of the wrong type is not converted: the number 7 is no name, "cheap" no price, and a
// single text no list of one.
TEST(ItemCatalogueRecords, WrongTypesReadAsDefaults) {
    Record record =
        Record::parse(R"({"name": 7, "price": "cheap", "buyable": "yes", "icons": "one.png",
                                      "level": 2.6, "big": 1e300})");
    EXPECT_EQ(record_text(record, "name", "fallback"), "fallback");
    EXPECT_EQ(record_int(record, "price", 5), 5);
    EXPECT_TRUE(record_bool(record, "buyable", true));
    EXPECT_TRUE(record_texts(record, "icons").empty());
    // Fractions round to the nearest whole number, so 2.6 reads as 3 and is not cut to 2.
    EXPECT_EQ(record_int(record, "level"), 3);
    // 1e300 does not fit an int, so the fallback is returned and no conversion is tried.
    EXPECT_EQ(record_int(record, "big", -1), -1);
    // A record that is not a dictionary has no fields, so the fallback applies here too.
    EXPECT_EQ(record_text(Record::array(), "name", "x"), "x");
}

}  // namespace
}  // namespace game
