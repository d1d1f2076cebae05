/*
 * Checks how an item record becomes the pills and rows of its card, using a small catalogue with
 * one or more records per kind. Each call to the fixture's facts() looks the item up by id and
 * runs a new ItemFactsBuilder over the current state. The first test compares whole cards with
 * nothing owned. The other two change upgrades, stock, placed pieces and deliveries, then look at
 * single rows.
 */
#include "game/ui/item_facts.h"

#include "tests/game/state/game_state_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace game {

// GoogleTest finds this through argument-dependent lookup, so it has to sit in the row type's own
// namespace and not in the unnamed one below. A failed comparison then prints the label and value
// instead of raw bytes.
void PrintTo(const ItemFactRow& row, std::ostream* out) {
    *out << '{' << row.label << ": " << row.value << '}';
}

namespace test {
namespace {

// One record of each kind, and the odd cases the card must get right.
Record card_catalogue() {
    // Some references have no record here: "clover" and "unknown" as crops, "nobody" as a guest
    // and "ghost" as an upgrade. They drive the fallbacks in the expected rows, so adding records
    // for them would change what the tests cover. Fields left out matter as well, such as the
    // serving of plain_tea and the grow time of hive_clover.
    return Record::parse(R"({
        "ingredients": [
            {"id": "oat_milk", "name": "Oat milk", "price": 4, "category": "dairy",
             "note": "Creamy and kind."},
            {"id": "honey", "name": "Honey", "price": 6},
            {"id": "mint", "name": "Mint", "price": 2}
        ],
        "drinks": [
            {"id": "mint_tea", "name": "Mint tea", "base_price": 12, "serving": "iced",
             "ingredients": ["mint", "honey"], "season": "summer"},
            {"id": "plain_tea", "name": "Plain tea", "base_price": 8, "ingredients": ["mint"]}
        ],
        "food": [{"id": "scone", "name": "Scone", "base_price": 9, "serving": "warm",
                  "ingredients": ["honey"]}],
        "seeds": [
            {"id": "mint_seeds", "name": "Mint seeds", "price": 10, "grows": "mint",
             "grow_time_days": 3, "yield": 2, "regrow_days": 2, "habitat": "soil"},
            {"id": "hive_clover", "name": "Hive clover", "price": 20, "grows": "clover",
             "yield": 4, "habitat": "water", "seasonal_harvest": "autumn",
             "produces": {"amount": 2, "ingredient": "honey", "every_days": 3,
                          "requires_decor": "beehive"}},
            {"id": "mystery_seeds", "name": "Mystery seeds", "price": 5, "grows": "unknown",
             "habitat": "tree"}
        ],
        "furniture": [
            {"id": "bench", "name": "Bench", "price": 40, "capacity_bonus": 2,
             "effect": "garden_plots", "area_hint": ["garden_patio", "rooftop"],
             "affects_characters": ["mochi", "nobody"]},
            {"id": "beehive", "name": "Beehive", "price": 90, "effect": "honey_production"}
        ],
        "decorations": [
            {"id": "clock", "name": "Wall clock", "price": 10, "placement": "wall",
             "effect": "weather_forecast", "area_hint": ["main_room"]}
        ],
        "lore_items": [
            {"id": "locket", "name": "Locket", "base_price": 30, "gifted_by": "mochi"},
            {"id": "lamp", "name": "Lamp", "placeable": true, "subtype": "furniture"}
        ],
        "upgrades": [
            {"id": "nook", "name": "Reading nook", "price": 800, "effect": "unlock_area",
             "area": "reading_nook", "requirements": ["sign", "ghost"], "category": "expansion"},
            {"id": "sign", "name": "Bright sign", "price": 100, "effect": "open_early"},
            {"id": "coupon", "name": "Coupon", "price": 50, "effect": "shop_discount",
             "discount": 0.25}
        ]
    })");
}

class ItemFactsTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        guests_.characters["mochi"] = Record{{"name", "Mochi"}};
        // A secret recipe lives in the guest data, not in the catalogue. This one has no price, so
        // its card starts with the ingredients and has no "Price" row.
        guests_.secret_items["moon_latte"] =
            Record{{"id", "moon_latte"}, {"name", "Moon latte"}, {"ingredients", {"oat_milk"}}};
        use_catalogue(card_catalogue());
        // With nothing owned, in stock or in the pouch, the expected cards need no "You have" or
        // "In seed pouch" rows. Tests that want those rows add the stock themselves.
        state().owned_items.clear();
        state().inventory.clear();
        state().garden_inventory.clear();
    }
    // The builder is made anew on each call, so facts asked for after a state change reflect it.
    // The translate function returns its input, which keeps labels in English.
    ItemFacts facts(const char* id) const {
        return ItemFactsBuilder(state_, &guests_, [](std::string_view s) { return std::string(s); })
            .build(state_.get_item_by_id(id));
    }
};

TEST_F(ItemFactsTest, EachKindShowsItsPillsAndRows) {
    struct Case {
        const char* id;
        const char* kind;
        std::vector<std::string> pills;
        // Compared as a whole vector, so the order of the rows is checked along with their text.
        std::vector<ItemFactRow> rows;
    };
    // Neither crop id of hive_clover and mystery_seeds has a record, yet the first shows the
    // plant's own name under "Grows" and the second the surprise text. A missing grow_time_days
    // reads as 0 days. bench has both capacity_bonus 2 and an effect, and gets the single line
    // "Seats +2 customer". A guest or upgrade without a record is listed by its id, as in "Mochi,
    // nobody" and "Bright sign, ghost".
    const std::vector<Case> cases = {
        {"oat_milk",
         "Ingredient",
         {"Ingredient", "Dairy"},
         {{"Price", "4g"}, {"Description", "Creamy and kind."}}},
        {"mint_tea",
         "Drink",
         {"Drink", "Summer only"},
         {{"Price", "12g"}, {"Served", "Iced"}, {"Ingredients", "Mint, Honey"}}},
        // No serving: no "Served" row, still the ingredients.
        {"plain_tea", "Drink", {"Drink"}, {{"Price", "8g"}, {"Ingredients", "Mint"}}},
        {"scone", "Food", {"Food"}, {{"Price", "9g"}, {"Served", "Hot"}, {"Ingredients", "Honey"}}},
        {"moon_latte", "Secret recipe", {"Secret recipe"}, {{"Ingredients", "Oat milk"}}},
        {"mint_seeds",
         "Seed",
         {"Seed"},
         {{"Price", "10g"},
          {"Grows", "Mint"},
          {"Grow time", "3 days"},
          {"Yield", "×2"},
          {"Regrows", "Every 2 days, for one season"},
          {"Needs", "Soil"}}},
        // A producer shows what it produces and no yield.
        {"hive_clover",
         "Seed",
         {"Seed", "Autumn only"},
         {{"Price", "20g"},
          {"Grows", "Hive clover"},
          {"Grow time", "0 days"},
          {"Produces", "2 Honey every 3 days"},
          {"Needs", "A Beehive placed nearby"},
          {"Needs", "A pond to grow in"}}},
        {"mystery_seeds",
         "Seed",
         {"Seed"},
         {{"Price", "5g"},
          {"Grows", "??? — a surprise until it sprouts"},
          {"Grow time", "0 days"},
          {"Yield", "Decorative plant"},
          {"Needs", "A tree bed to grow on (one tree per bed)"}}},
        // Seats win over the effect's own line.
        {"bench",
         "Furniture",
         {"Furniture"},
         {{"Price", "40g"},
          {"Loved by", "Mochi, nobody"},
          {"Effect", "Seats +2 customer"},
          {"Fits in", "Garden patio, Rooftop"}}},
        {"beehive",
         "Furniture",
         {"Furniture"},
         {{"Price", "90g"},
          {"Effect", "Makes honey overnight — each hive tends up to 3 blooming honey flowers"}}},
        {"clock",
         "Decor",
         {"Decor", "Hangs on walls"},
         {{"Price", "10g"},
          {"Effect", "Shows tomorrow's weather each morning"},
          {"Fits in", "Main room"}}},
        {"locket",
         "Lore gift",
         {"Lore gift"},
         {{"Price", "30g"},
          {"A gift from", "Mochi"},
          {"Type", "Keepsake — kept close, not placed"}}},
        {"lamp", "Lore gift", {"Lore gift"}, {{"Type", "Placeable furniture"}}},
        {"nook",
         "Upgrade",
         {"Upgrade", "Expansion"},
         {{"Price", "800g"}, {"Unlocks", "Reading nook"}, {"Requires", "Bright sign, ghost"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ItemFacts shown = facts(c.id);
        EXPECT_EQ(shown.kind, c.kind);
        EXPECT_EQ(shown.pills, c.pills);
        EXPECT_EQ(shown.rows, c.rows);
    }
}

TEST_F(ItemFactsTest, PriceFollowsTheDiscountButABasePriceDoesNot) {
    // The coupon's discount of 0.25 takes a quarter off a price: 40 × (1 − 0.25) = 30 for the
    // bench. The locket's 30 and the tea's 12 come from base_price and stay whole. rows.front()
    // works here because the price leads each of these cards.
    state().purchased_upgrades = {"coupon"};
    EXPECT_EQ(facts("bench").rows.front(), (ItemFactRow{"Price", "30g"}));
    EXPECT_EQ(facts("locket").rows.front(), (ItemFactRow{"Price", "30g"}));
    EXPECT_EQ(facts("mint_tea").rows.front(), (ItemFactRow{"Price", "12g"}));
}

TEST_F(ItemFactsTest, OwnedRowsCountStockPiecesAndThePouch) {
    auto row = [this](const char* id, const char* label) -> std::string {
        // Looping over the rows member directly keeps the temporary ItemFacts alive until the loop
        // ends. An accessor that returned a reference to the rows would not extend its life in the
        // same way.
        for (const ItemFactRow& r : facts(id).rows)
            if (r.label == label) return r.value;
        return "<none>";
    };
    state().inventory.add("oat_milk", 4);
    // The delivery is only queued, so its 6 are shown apart and not added to the 4 in stock.
    state().pantry().queue_delivery("oat_milk", 6, "ingredient");
    EXPECT_EQ(row("oat_milk", "You have"), "4 (+6 arriving)");
    // Seeds are not pieces: the pouch has its own row.
    state().garden_inventory.add("mint_seeds", 5);
    EXPECT_EQ(row("mint_seeds", "You have"), "<none>");
    EXPECT_EQ(row("mint_seeds", "In seed pouch"), "×5");
    state().owned_items = {"bench"};
    // owned_items holds one stored bench and this adds one placed, so the row must sum both lists
    // to 2.
    state().placed_decor.push_back(PlacedDecor{.item_id = "bench"});
    EXPECT_EQ(row("bench", "You have"), "2");
    // No clock is owned or placed. The queued delivery alone has to bring the row up, with a count
    // of 0.
    state().pantry().queue_delivery("clock", 1, "decoration");
    EXPECT_EQ(row("clock", "You have"), "0 (+1 arriving)");
    // The owned rows come before the description.
    EXPECT_EQ(facts("oat_milk").rows.back().label, "Description");
}

}  // namespace
}  // namespace test
}  // namespace game
