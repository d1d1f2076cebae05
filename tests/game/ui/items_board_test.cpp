/*
 * Feeds an ItemsBoard from a small catalogue and hand-set state, and checks the entries, sections,
 * folds and new-item dots it reports, without building widgets. The tests fill the state, call
 * collect() to gather the entries, and then pick a tab with set_tab() to see how sections() groups
 * them. Folds are kept per tab and outlast a new collect(), while the chosen tab goes back to
 * "All".
 */
#include "game/ui/items_board.h"

#include "tests/game/state/game_state_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace game {

// The last word shows the placed flag, which is what tells apart two entries with the same id. The
// function stays in the entry type's namespace so that GoogleTest can find it.
void PrintTo(const ItemsBoardEntry& e, std::ostream* out) {
    *out << '{' << e.id << ", " << e.name << ", " << e.count << ", " << e.kind << ", "
         << (e.placed ? "placed" : "stored") << '}';
}

namespace test {
namespace {

Record board_catalogue() {
    // Several records leave out the field their tab groups by: salt has no category, stool no
    // effect, vase no area_hint and pebble no gifted_by. Those land in "Other". fern names two
    // areas and is filed under the first, garden_patio. stool and rose_seeds have no name.
    return Record::parse(R"({
        "ingredients": [
            {"id": "oat_milk", "name": "Oat milk", "category": "dairy"},
            {"id": "mint", "name": "Mint", "category": "herb_floral"},
            {"id": "salt", "name": "Salt"},
            {"id": "milk", "name": "Milk", "category": "dairy"}
        ],
        "seeds": [{"id": "mint_seeds", "name": "Mint seeds"}, {"id": "rose_seeds"}],
        "furniture": [
            {"id": "cafe_chair", "name": "Café chair", "effect": "increases_capacity"},
            {"id": "lamp", "name": "Lamp", "effect": "ambience"},
            {"id": "rain_gauge", "name": "Rain gauge", "effect": "weather_forecast"},
            {"id": "planter", "name": "Planter", "effect": "garden_plots"},
            {"id": "easel", "name": "Easel", "effect": "art_corner"},
            {"id": "stool"}
        ],
        "decorations": [
            {"id": "fern", "name": "Fern", "area_hint": ["garden_patio", "main_room"]},
            {"id": "poster", "name": "Poster", "area_hint": ["main_room"]},
            {"id": "gnome", "name": "Gnome", "area_hint": ["rooftop_garden"]},
            {"id": "vase", "name": "Vase"}
        ],
        "lore_items": [
            {"id": "locket", "name": "Locket", "gifted_by": "mochi"},
            {"id": "old_chair", "name": "Old chair", "subtype": "furniture"},
            {"id": "pebble", "name": "Pebble"}
        ]
    })");
}

// Sets the id alone and leaves the other fields at their defaults, since these tests look at what
// is placed and not where.
PlacedDecor piece(const char* id) {
    PlacedDecor placed;
    placed.item_id = id;
    return placed;
}

class ItemsBoardTest : public GameStateTest {
  protected:
    void SetUp() override {
        // The base class prepares its state first. Emptying the lists afterwards keeps anything it
        // put there from adding entries to the exact comparisons below.
        GameStateTest::SetUp();
        guests_.characters["mochi"] = Record{{"name", "Mochi"}};
        use_catalogue(board_catalogue());
        state().owned_items.clear();
        state().inventory.clear();
        state().garden_inventory.clear();
        state().unseen_items.clear();
        state().placed_decor.clear();
    }
    // Returns a copy of the entries, so a test can keep the result across later calls. The default
    // argument means no built-in fixtures.
    std::vector<ItemsBoardEntry> collect(const FixtureLists& fixtures = {}) {
        board.collect(fixtures);
        return board.entries();
    }
    // Reduces the sections to key and label, in the board's order. The key identifies a section
    // for folding, and the label is the text a player reads.
    std::vector<std::pair<std::string, std::string>> section_keys() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ItemsBoardSection& s : board.sections()) out.emplace_back(s.key, s.label);
        return out;
    }

    // GoogleTest constructs members before SetUp() runs, so the board exists before the catalogue
    // and lists are filled. The entries under test are gathered later, by collect().
    ItemsBoard board{state_, &guests_, [](std::string_view s) { return std::string(s); }};
};

TEST_F(ItemsBoardTest, SevenListsInOrderEachMergedByItsKey) {
    // The two chairs are not neighbours in this list, with the fern between them, and still have
    // to merge into one entry of 2.
    state().placed_decor = {piece("cafe_chair"), piece("fern"), piece("cafe_chair"),
                            piece("old_chair")};
    state().owned_items = {"cafe_chair", "poster", "poster", "lamp"};
    state().inventory.set("oat_milk", 3);
    state().inventory.set("salt", 0);
    state().garden_inventory.set("mint_seeds", 2);
    state().keepsakes = {"locket", "mystery_stone"};
    // Pieces in the first list count as placed, while the plant in the second comes out as not
    // placed. Both shelves have an empty id but the same name, and merge into one entry of 2 + 1 =
    // 3.
    const FixtureLists fixtures{{{"Counter", 1, "counter"}, {"Shelf", 2, ""}, {"Shelf", 1, ""}},
                                {{"Cactus plant", 1, "plant"}}};
    // The entries come kind by kind, with placed pieces ahead of stored ones within Furniture and
    // Decor. mystery_stone has no catalogue record, so its id serves as its name.
    const std::vector<ItemsBoardEntry> expected = {
        {"counter", "Counter", 1, "Furniture", true},
        {"", "Shelf", 3, "Furniture", true},
        // Two chairs placed and one stored: two cards.
        {"cafe_chair", "Café chair", 2, "Furniture", true},
        {"old_chair", "Old chair", 1, "Furniture", true},
        {"plant", "Cactus plant", 1, "Furniture", false},
        {"cafe_chair", "Café chair", 1, "Furniture", false},
        {"lamp", "Lamp", 1, "Furniture", false},
        {"fern", "Fern", 1, "Decor", true},
        {"poster", "Poster", 2, "Decor", false},
        // A pantry item at 0 stays out.
        {"oat_milk", "Oat milk", 3, "Pantry", false},
        {"mint_seeds", "Mint seeds", 2, "Seeds", false},
        {"locket", "Locket", 1, "Keepsakes", false},
        {"mystery_stone", "mystery_stone", 1, "Keepsakes", false},
    };
    EXPECT_EQ(collect(fixtures), expected);
    // Counter 1, shelves 3, chairs 2, old chair 1 and fern 1 add up to 8. This counts pieces, not
    // entries, and leaves out the cactus and whatever is stored.
    EXPECT_EQ(board.head(), "8 placed");
}

TEST_F(ItemsBoardTest, EachTabGroupsItsEntriesIntoSections) {
    // Placed pieces are gathered before stored ones, so gnome makes "Rooftop Garden" the first
    // Decor section and old_chair puts "Other" ahead of "Ambience".
    state().placed_decor = {piece("gnome"), piece("old_chair")};
    state().owned_items = {"lamp",  "cafe_chair", "rain_gauge", "planter", "easel",
                           "stool", "fern",       "poster",     "vase"};
    // The order of these ids is the order of the pantry entries. Moving mint to the end would make
    // "Dairy" the first section and break the expected list.
    for (const char* id : {"mint", "oat_milk", "salt", "milk"}) state().inventory.set(id, 1);
    state().garden_inventory.set("rose_seeds", 1);
    state().keepsakes = {"pebble", "locket"};
    collect({{{"Shelf", 1, ""}}, {}});
    using Keys = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* tab;
        Keys sections;
    };
    // What a section stands for depends on the tab: the kind under All, the effect under
    // Furniture, the first area hint under Decor, the category under Pantry and the giver under
    // Keepsakes. Seeds form a single section. Sections follow the first appearance of their key,
    // so "Other" is not forced to the end.
    const Case cases[] = {
        {"All",
         {{"Furniture", "Furniture"},
          {"Decor", "Decor"},
          {"Pantry", "Pantry"},
          {"Seeds", "Seeds"},
          {"Keepsakes", "Keepsakes"}}},
        {"Furniture",
         {{"builtin", "Built-in"},
          {"other", "Other"},
          {"ambience", "Ambience"},
          {"increases_capacity", "Seating & tables"},
          {"weather_forecast", "Utility"},
          {"garden_plots", "Garden expansion"},
          {"art_corner", "Art Corner"}}},
        {"Decor",
         {{"rooftop_garden", "Rooftop Garden"},
          {"garden_patio", "Garden patio"},
          {"main_room", "Main room"},
          {"other", "Other"}}},
        {"Pantry", {{"herb_floral", "Herb Floral"}, {"dairy", "Dairy"}, {"other", "Other"}}},
        {"Seeds", {{"seeds", "Seeds"}}},
        {"Keepsakes", {{"other", "Other"}, {"mochi", "From Mochi"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        board.set_tab(c.tab);
        EXPECT_EQ(section_keys(), c.sections);
    }
    // A lore item that is furniture sits under Furniture, in "Other".
    board.set_tab("Furniture");
    const ItemsBoardSection other = board.sections().at(1);
    // ASSERT ends the test on a wrong size, so the indexing below can't run past the end.
    ASSERT_EQ(other.entries.size(), 2u);
    EXPECT_EQ(other.entries[0].id, "old_chair");
    EXPECT_EQ(other.entries[1].id, "stool");
    // "stool" has no name: its id stands for it.
    EXPECT_EQ(other.entries[1].name, "stool");
    // Pantry in order of first appearance: mint, then oat milk and milk together.
    board.set_tab("Pantry");
    EXPECT_EQ(board.sections().at(1).entries.size(), 2u);
}

TEST_F(ItemsBoardTest, AnEmptyTabHasNoSections) {
    // The ids are present in the state with a count of 0, which must give neither an entry nor a
    // section with nothing in it.
    state().inventory.set("salt", 0);
    state().garden_inventory.set("mint_seeds", 0);
    collect();
    for (std::string_view tab : ITEMS_BOARD_TABS) {
        board.set_tab(tab);
        EXPECT_TRUE(board.sections().empty()) << tab;
    }
}

TEST_F(ItemsBoardTest, AFoldBelongsToItsTabAndOutlivesTheOpening) {
    state().inventory.set("oat_milk", 2);
    collect();
    board.set_tab("Pantry");
    // toggle() is given just the section key, so the tab chosen before it decides whose fold
    // changes. Swapping this with set_tab() would fold "dairy" on another tab.
    board.toggle("dairy");
    EXPECT_TRUE(board.collapsed("dairy"));
    board.set_tab("All");
    EXPECT_FALSE(board.collapsed("Pantry"));
    EXPECT_FALSE(board.collapsed("dairy"));
    // Stands for opening the board a second time.
    collect();
    EXPECT_EQ(board.tab(), "All");
    board.set_tab("Pantry");
    EXPECT_TRUE(board.collapsed("dairy"));
    board.toggle("dairy");
    EXPECT_FALSE(board.collapsed("dairy"));
}

TEST_F(ItemsBoardTest, ATabShowsADotWhileItsKindHoldsANewItem) {
    state().inventory.set("mint", 1);
    state().garden_inventory.set("mint_seeds", 1);
    state().owned_items = {"lamp"};
    // mint is in stock but not listed here, so Pantry has an entry and still no dot. All shows
    // none either, although both new items are among its entries.
    state().unseen_items = {"mint_seeds", "lamp"};
    collect({{{"Shelf", 1, ""}}, {}});
    struct Case {
        const char* tab;
        bool dot;
    };
    for (const Case& c : {Case{"All", false}, Case{"Furniture", true}, Case{"Decor", false},
                          Case{"Pantry", false}, Case{"Seeds", true}, Case{"Keepsakes", false}})
        EXPECT_EQ(board.tab_has_new(c.tab), c.dot) << c.tab;
    // The front entry is the shelf, a fixture with an empty item id, which must not be taken for a
    // new item.
    EXPECT_FALSE(board.is_new(board.entries().front()));
}

}  // namespace
}  // namespace test
}  // namespace game
