/*
 * Checks how the bar's data is read and what a cocktail earns. from_json turns one record into
 * lists of bar items, cocktails and glass names, filling gaps with defaults, and the look-ups then
 * search those lists by id. The source value tells a missing file from one of the wrong shape, and
 * unknown_references reports recipe ids that match no item. The gold rule is a separate function
 * of price and stars.
 */
#include "game/orders/cocktail_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

using References = std::vector<std::pair<std::string, std::string>>;

TEST(CocktailData, EveryKeyIsOptionalAndReadWithItsDefault) {
    // The plain string among the bottles is dropped, so three entries leave two. "teal" is not a
    // hex colour, so gin gets the default grey.
    const CocktailData data = CocktailData::from_json(Record::parse(R"({
        "bottles": [{}, "not an item", {"id": "gin", "colour": "teal"}],
        "cocktails": [{}]
    })"));
    ASSERT_FALSE(data.empty());
    ASSERT_EQ(data.bottles().size(), 2u);
    const BarItem& blank = data.bottles()[0];
    EXPECT_EQ(blank.id, "");
    EXPECT_EQ(blank.colour, engine::Color::from_hex("#cccccc"));
    EXPECT_TRUE(blank.has_stock());
    EXPECT_EQ(data.bottles()[1].colour, engine::Color::from_hex("#cccccc"));
    ASSERT_EQ(data.cocktails().size(), 1u);
    const CocktailDef& def = data.cocktails()[0];
    EXPECT_TRUE(def.shaken());
    EXPECT_EQ(def.glass, "rocks");
    EXPECT_EQ(def.price, 20);
    EXPECT_TRUE(def.ingredients.empty());
    EXPECT_TRUE(data.mixers().empty());
    // A glass without an entry is shown by its id.
    EXPECT_EQ(data.glass_name("rocks"), "rocks");
}

TEST(CocktailData, AnythingButAnObjectLeavesTheBarEmpty) {
    EXPECT_EQ(CocktailData::from_json(Record::parse("[1, 2]")).source(),
              CocktailData::Source::NOT_AN_OBJECT);
    EXPECT_TRUE(CocktailData::from_json(Record::parse("[1, 2]")).empty());
    EXPECT_EQ(CocktailData::read(nullptr).source(), CocktailData::Source::MISSING);
}

TEST(CocktailData, LooksUpItemsOverTheThreeListsTheLaterEntryWinning) {
    // Gin stands in two lists to show which one wins. Rum, olive and tonic are in none of them.
    CocktailData data = CocktailData::from_json(Record::parse(R"({
        "bottles": [{"id": "gin", "name": "Old Gin"}],
        "mixers": [{"id": "gin", "name": "Mixer Gin"}, {"id": "soda_water"}],
        "prep_items": [{"id": "add_ice", "step_text": "Add ice"}],
        "cocktails": [{"id": "fizz", "ingredients": ["gin", "rum"], "prep": ["add_ice", "olive"],
                       "technique": "stir", "glass": "coupe", "price": 17},
                      {"ingredients": ["tonic"]}],
        "glasses": {"coupe": {"name": "coupe glass"}, "flute": {}}
    })"));
    // A copy keeps its look-ups: nothing points into the original.
    const CocktailData copy = data;
    // Emptying the original makes any look-up that still leans on it fail below.
    data = CocktailData();
    ASSERT_NE(copy.item("gin"), nullptr);
    EXPECT_EQ(copy.item("gin")->name, "Mixer Gin");
    // Prep steps are found like other items, but have no stock to run out of.
    EXPECT_FALSE(copy.item("add_ice")->has_stock());
    EXPECT_EQ(copy.item("rum"), nullptr);
    const CocktailDef* fizz = copy.cocktail("fizz");
    ASSERT_NE(fizz, nullptr);
    EXPECT_FALSE(fizz->shaken());
    EXPECT_EQ(fizz->price, 17);
    EXPECT_EQ(copy.cocktail("sour"), nullptr);
    EXPECT_EQ(copy.glass_name("coupe"), "coupe glass");
    EXPECT_EQ(copy.glass_name("flute"), "flute");
    // Ingredients are reported before prep, in recipe order, and a cocktail without an id appears
    // as "?".
    EXPECT_EQ(copy.unknown_references(),
              (References{{"fizz", "rum"}, {"fizz", "olive"}, {"?", "tonic"}}));
}

TEST(CocktailGold, IsSixtyEightyAndAHundredPercentOfThePriceRounded) {
    struct Case {
        int price;
        int gold[3];
    };
    // Rounding goes to the nearest whole: at 17, 60% is 10.2 and pays 10, while 80% is 13.6 and
    // pays 14.
    for (const Case& c : {Case{20, {12, 16, 20}}, Case{17, {10, 14, 17}}, Case{23, {14, 18, 23}}})
        for (int stars = 1; stars <= 3; ++stars)
            EXPECT_EQ(cocktail_gold(c.price, stars), c.gold[stars - 1])
                << c.price << " at " << stars << " stars";
}

}  // namespace
}  // namespace game::test
