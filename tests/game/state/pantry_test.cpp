/*
 * Checks how goods reach the player and are used up: delayed deliveries, bundles, owned counts,
 * ingredients, seeds, and gifts or starter stock that are granted once. The tests call the pantry
 * and then look at the game state, because that is where the results end up. A delivery's arrival
 * day is fixed when it is queued, from the day at that moment, so a test sets the day first,
 * queues, and moves the day on before processing. SetUp empties the stores the tests compare, so
 * the expected lists hold only what a test adds.
 */
#include "tests/game/state/game_state_fixture.h"

#include "engine/core/log.h"

namespace game::test {
namespace {

class PantryTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        use_catalogue(small_catalogue());
        state().owned_items.clear();
        state().inventory.clear();
        state().garden_inventory.clear();
        state().unseen_items.clear();
    }
};

// One row of the delivery table; arrives is the day itself, not the number of days to wait.
struct DeliveryCase {
    const char* type;
    bool courier;
    int arrives;
};

TEST_F(PantryTest, DeliveriesArriveByTypeAndCourier) {
    // All rows queue on day 5. Furniture takes two days, 5 + 2 = 7, and the other types one. The
    // courier brings furniture down to one day as well, while a seed, already at one day, gains
    // nothing.
    const DeliveryCase cases[] = {
        {"furniture", false, 7},  {"decoration", false, 6}, {"seed", false, 6},
        {"ingredient", false, 6}, {"furniture", true, 6},   {"seed", true, 6},
    };
    for (const DeliveryCase& c : cases) {
        // Emptied each round, so that entry 0 is the delivery just queued.
        state().pending_deliveries.clear();
        state().day = 5;
        state().purchased_upgrades =
            c.courier ? std::vector<std::string>{"courier"} : std::vector<std::string>{};
        state().pantry().queue_delivery("thing", 1, c.type);
        ASSERT_EQ(state().pending_deliveries.size(), 1u);
        EXPECT_EQ(state().pending_deliveries[0].arrives_day, c.arrives)
            << c.type << " courier " << c.courier;
    }
}

TEST_F(PantryTest, ProcessingHandsOutDueDeliveriesByTypeInQueueOrder) {
    // Queued on day 4, the ingredient, the seed and the decoration are due on day 5. The furniture
    // is due on day 6 and has to stay in the queue on the first processing.
    state().day = 4;
    state().pantry().queue_delivery("milk", 5, "ingredient");
    state().pantry().queue_delivery("mint_seeds", 3, "seed");
    state().pantry().queue_delivery("cafe_table", 2, "furniture");
    state().pantry().queue_delivery("mystery_box", 1, "decoration");
    state().day = 5;
    std::vector<PendingDelivery> arrived = state().pantry().process_deliveries();
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[0].item_id, "milk");
    EXPECT_EQ(arrived[1].item_id, "mint_seeds");
    EXPECT_EQ(arrived[2].item_id, "mystery_box");
    // The type decides where goods go: ingredients to the inventory, seeds to the seed pouch,
    // decorations to owned_items. All three are also listed as unseen.
    EXPECT_EQ(state().inventory.get("milk"), 5);
    EXPECT_EQ(state().pantry().get_seed_count("mint_seeds"), 3);
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"mystery_box"}));
    EXPECT_EQ(state().unseen_items,
              (std::vector<std::string>{"milk", "mint_seeds", "mystery_box"}));
    ASSERT_EQ(state().pending_deliveries.size(), 1u);
    // Counts pieces and not queue entries: the one entry left has a quantity of 2.
    EXPECT_EQ(state().pantry().get_pending_count("cafe_table"), 2);

    // A skipped day still delivers what was due before it.
    state().day = 9;
    arrived = state().pantry().process_deliveries();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_TRUE(state().pending_deliveries.empty());
    EXPECT_EQ(state().pantry().get_owned_count("cafe_table", "furniture"), 2);
}

TEST_F(PantryTest, ABundleArrivesAsItsPiecesEachTime) {
    state().pantry().queue_delivery("reading_set", 2, "furniture");
    // Furniture without the courier is due two days after it is queued.
    state().day += 2;
    state().pantry().process_deliveries();
    // The bundle's own id is not stored. A quantity of 2 unfolds into the three pieces twice, set
    // after set, which makes six entries.
    EXPECT_EQ(state().owned_items,
              (std::vector<std::string>{"armchair", "side_lamp", "footstool", "armchair",
                                        "side_lamp", "footstool"}));
    // Each id is listed as unseen once, though two of each piece arrived.
    EXPECT_EQ(state().unseen_items,
              (std::vector<std::string>{"armchair", "side_lamp", "footstool"}));
}

TEST_F(PantryTest, NextBundlePieceIsTheFirstOtherOwnedPiece) {
    EXPECT_EQ(state().pantry().next_bundle_piece("armchair"), "");
    state().owned_items = {"footstool", "side_lamp", "armchair"};
    // The order of the pieces in the bundle decides, not that of owned_items, where footstool
    // comes first.
    EXPECT_EQ(state().pantry().next_bundle_piece("armchair"), "side_lamp");
    EXPECT_EQ(state().pantry().next_bundle_piece("side_lamp"), "armchair");
    EXPECT_EQ(state().pantry().next_bundle_piece("cafe_table"), "");
}

TEST_F(PantryTest, OwnedCountsTakePlacedPiecesIntoAccount) {
    state().owned_items = {"cafe_table"};
    // One table is owned and two are placed, one read from a bare id and one from an object, so
    // the count is 1 + 2 = 3.
    state().placed_decor.push_back(PlacedDecor::from_json(nlohmann::json("cafe_table")));
    state().placed_decor.push_back(
        PlacedDecor::from_json(nlohmann::json{{"item_id", "cafe_table"}}));
    EXPECT_EQ(state().pantry().get_owned_count("cafe_table", "furniture"), 3);
    state().inventory.set("milk", 4);
    // For an ingredient the count is simply the amount in stock.
    EXPECT_EQ(state().pantry().get_owned_count("milk", "ingredient"), 4);
}

TEST_F(PantryTest, ConsumingNeverGoesBelowZeroAndSkipsUnknownIds) {
    state().inventory.set("milk", 1);
    // One milk is there and two are asked for, so the second leaves the count at 0. Consuming
    // sugar, which was never stocked, must not create an entry for it.
    state().pantry().consume_ingredients({"milk", "milk", "sugar"});
    EXPECT_EQ(state().inventory.get("milk"), 0);
    EXPECT_FALSE(state().inventory.contains("sugar"));
}

TEST_F(PantryTest, NegativeAmountsAreRefused) {
    state().inventory.set("milk", 5);
    state().pantry().add_to_inventory("milk", -3);
    EXPECT_EQ(state().inventory.get("milk"), 5);
    state().pantry().add_seed("mint_seeds", 2);
    // A refused amount leaves the count as it was: it stays 2, and is neither lowered nor set to
    // 0.
    state().pantry().add_seed("mint_seeds", -5);
    // Zero is refused as well, so the pouch gains no entry without seeds.
    state().pantry().add_seed("rose_seeds", 0);
    EXPECT_EQ(state().pantry().get_seed_count("mint_seeds"), 2);
    EXPECT_FALSE(state().garden_inventory.contains("rose_seeds"));
    // A negative purchase would show as negative stock on its way.
    state().pantry().queue_delivery("milk", -2, "ingredient");
    EXPECT_TRUE(state().pending_deliveries.empty());
    EXPECT_EQ(state().pantry().get_pending_count("milk"), 0);
}

TEST_F(PantryTest, SeedPouchKeepsInsertionOrderAndDropsEmptySeeds) {
    state().pantry().add_seed("zinnia_seeds", 1);
    state().pantry().add_seed("aster_seeds", 2);
    state().pantry().add_seed("mint_seeds", 1);
    // Adding to a seed already in the pouch raises its count, 1 + 1 = 2, and keeps its place at
    // the front.
    state().pantry().add_seed("zinnia_seeds", 1);
    // Using the last seed removes its entry, so the next use finds nothing and returns false.
    EXPECT_TRUE(state().pantry().use_seed("mint_seeds"));
    EXPECT_FALSE(state().pantry().use_seed("mint_seeds"));
    EXPECT_FALSE(state().garden_inventory.contains("mint_seeds"));
    const std::vector<SeedPouchEntry> seeds = {{"zinnia_seeds", 2}, {"aster_seeds", 2}};
    EXPECT_EQ(state().pantry().get_available_seeds(), seeds);
}

TEST_F(PantryTest, OnboardingGiftsComeOncePerStoryFromTheirHour) {
    state().day = 2;
    // The gift of day 2 opens at 14: 13.99 is too early, and 14.0 itself already counts.
    state().current_hour = 13.99;
    EXPECT_FALSE(state().pantry().claim_onboarding_gift());
    state().current_hour = 14.0;
    const std::optional<ArrivalEntry> gift = state().pantry().claim_onboarding_gift();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->item_id, "pastry_display");
    EXPECT_EQ(gift->type, "gift");
    EXPECT_EQ(gift->quantity, 1);
    EXPECT_EQ(gift->note, "A little something for the counter — the café's own housewarming gift.");
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"pastry_display"}));
    EXPECT_TRUE(state().pantry().onboarding_gift_claimed(2));
    EXPECT_FALSE(state().pantry().claim_onboarding_gift());
    EXPECT_EQ(state().owned_items.size(), 1u);

    state().day = 3;
    // The gift of day 3 has no such wait and can be claimed at hour 0.
    state().current_hour = 0.0;
    ASSERT_TRUE(state().pantry().claim_onboarding_gift());
    EXPECT_EQ(state().owned_items.back(), "picnic_blanket");
    state().day = 4;
    EXPECT_FALSE(state().pantry().claim_onboarding_gift());
}

TEST_F(PantryTest, AGiftOfAnUnknownItemWarnsOnceAndStaysClaimable) {
    // An empty catalogue knows no items, so the gift's id cannot be resolved.
    use_catalogue(Record::object());
    state().day = 3;
    engine::LogCapture log;
    // The claim is tried again on each frame, so the warning has to be logged once and not once
    // per try.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(state().pantry().claim_onboarding_gift());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(
                  "[GameState] onboarding gift for day 3 references unknown item 'picnic_blanket'"),
              std::string::npos);
    EXPECT_FALSE(state().pantry().onboarding_gift_claimed(3));
    // A failed claim does not mark the gift as taken, so it succeeds as soon as the item is known.
    use_catalogue(small_catalogue());
    EXPECT_TRUE(state().pantry().claim_onboarding_gift());
}

TEST_F(PantryTest, ShopLessonAndBarCrateAreGrantedOnce) {
    // The returned map lists what this call granted. The second call returns an empty map and adds
    // nothing, so honey stays at 3.
    const CountMap lesson = state().pantry().claim_shop_lesson_ingredients();
    EXPECT_EQ(lesson, (CountMap{{"honey", 3}, {"chamomile", 3}, {"ginger", 2}, {"wildberry", 2}}));
    EXPECT_TRUE(state().pantry().claim_shop_lesson_ingredients().empty());
    EXPECT_EQ(state().inventory.get("honey"), 3);

    const CountMap crate = state().pantry().grant_bar_starter_stock();
    EXPECT_EQ(crate, (CountMap{{"rum", BAR_STARTER_QUANTITY}, {"gin", BAR_STARTER_QUANTITY}}));
    EXPECT_TRUE(state().pantry().grant_bar_starter_stock().empty());
    // The plain 10 ties the test to the present value of BAR_STARTER_QUANTITY: changing the
    // constant means changing this line.
    EXPECT_EQ(state().inventory.get("rum"), 10);
    EXPECT_EQ(state().inventory.get("lime"), 0);
}

// The grant counts as used even when there was nothing to hand out, so a fuller catalogue later
// brings no crate. This differs from the onboarding gift, which stays claimable after an unknown
// item.
TEST_F(PantryTest, ABarCrateWithoutBottlesStillUsesUpItsGrant) {
    use_catalogue(Record::object());
    EXPECT_TRUE(state().pantry().grant_bar_starter_stock().empty());
    use_catalogue(small_catalogue());
    EXPECT_TRUE(state().pantry().grant_bar_starter_stock().empty());
    EXPECT_EQ(state().inventory.get("rum"), 0);
}

}  // namespace
}  // namespace game::test
