/*
 * Checks that the saved records read incomplete or wrongly typed JSON without failing, and that a
 * record written and read again equals itself. The tests feed odd input to the from_json functions
 * and look at what comes out: a single record falls back to defaults, while maps leave out the
 * entries they can't use.
 */
#include "game/state/arrival_entry.h"
#include "game/state/count_map.h"
#include "game/state/fixture_placement.h"
#include "game/state/pending_delivery.h"
#include "game/state/placed_decor.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GameRecords, PlacedDecorReadsBareIdsAndFillsDefaults) {
    // An entry may be a plain string, which is taken as the item id.
    const PlacedDecor bare = PlacedDecor::from_json(nlohmann::json("cafe_chair"));
    EXPECT_EQ(bare.item_id, "cafe_chair");
    EXPECT_EQ(bare.area, "main_room");

    // The text in y reads as 0, the missing area becomes main_room, and the real 2.0 becomes the
    // whole number 2.
    const PlacedDecor odd = PlacedDecor::from_json(nlohmann::json::parse(
        R"({"item_id": "lamp", "position": {"x": 12.75, "y": "high"}, "flipped": 1, "variant": 2.0})"));
    EXPECT_EQ(odd.item_id, "lamp");
    EXPECT_DOUBLE_EQ(odd.x, 12.75);
    EXPECT_DOUBLE_EQ(odd.y, 0.0);
    EXPECT_EQ(odd.area, "main_room");
    EXPECT_EQ(odd.variant, 2);

    // Neither a string nor an object: the result is a record with an empty id and not an
    // exception.
    EXPECT_EQ(PlacedDecor::from_json(nlohmann::json(42)).item_id, "");
    const PlacedDecor round = PlacedDecor::from_json(odd.to_json());
    EXPECT_EQ(round, odd);
}

TEST(GameRecords, FixtureVariantsTakeRealsAsWholeNumbers) {
    // Reals are cut and not rounded, so 1.9 gives 1. The text and 1e20, which no int can hold, are
    // left out.
    const FixtureVariants v = fixture_variants_from_json(
        nlohmann::json::parse(R"({"sink": 2.0, "stove": 1.9, "bad": "x", "big": 1e20})"));
    EXPECT_EQ(v, (FixtureVariants{{"sink", 2}, {"stove", 1}}));
    EXPECT_TRUE(fixture_variants_from_json(nlohmann::json::array()).empty());
}

TEST(GameRecords, FixtureLayoutRoundTripsAndSkipsNonObjects) {
    // The entry named x is a number and not an object, so only sink remains.
    const FixtureLayout layout = fixture_layout_from_json(
        nlohmann::json::parse(R"({"sink": {"x": 3.5, "y": 4, "flipped": true}, "x": 5})"));
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout.at("sink"), (FixturePlacement{3.5, 4.0, true}));
    EXPECT_EQ(fixture_layout_from_json(fixture_layout_to_json(layout)), layout);
}

TEST(GameRecords, CountMapKeepsInsertionOrderThroughJson) {
    // ordered_json keeps the keys as written, while plain json sorts them and would put aster
    // first. Leaving out the bad entry does not disturb the order of the others.
    const CountMap counts = CountMap::from_json(
        nlohmann::ordered_json::parse(R"({"zinnia": 2, "aster": 1.0, "bad": "x", "mint": 3})"));
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.entries()[0].first, "zinnia");
    EXPECT_EQ(counts.entries()[1].first, "aster");
    EXPECT_EQ(counts.entries()[2].first, "mint");
    EXPECT_EQ(CountMap::from_json(counts.to_json()), counts);
}

TEST(GameRecords, PendingDeliveryAndArrivalAreTolerant) {
    // A missing quantity counts as one piece, and a type that is not text reads as empty.
    const PendingDelivery d =
        PendingDelivery::from_json(nlohmann::json::parse(R"({"item_id": "milk", "type": 3})"));
    EXPECT_EQ(d.item_id, "milk");
    EXPECT_EQ(d.quantity, 1);
    EXPECT_EQ(d.type, "");
    EXPECT_EQ(PendingDelivery::from_json(d.to_json()), d);

    const ArrivalEntry e = ArrivalEntry::from_delivery({"milk", 4, 6, "ingredient"});
    EXPECT_EQ(ArrivalEntry::from_json(e.to_json()), e);
    // Without the field the arrival day stays unset, which can be told apart from day 0.
    EXPECT_FALSE(ArrivalEntry::from_json(nlohmann::json::parse(R"({"item_id": "x"})")).arrives_day);
}

}  // namespace
}  // namespace game
