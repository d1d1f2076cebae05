/*
 * Checks the numbers the item catalogue derives from the upgrades a player owns: effect totals,
 * shop prices, and the odds and results of the autopilot. The catalogue does not keep what is
 * owned; the ids are passed in with each query, so one catalogue serves all cases of a test. A
 * total adds up one field over the owned upgrades that have the wanted effect, and the getters
 * build on it with their own base, limit or rounding. For the autopilot, one set of odds is chosen
 * first, and a roll is then placed within it to give an accuracy.
 */
#include "game/state/item_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// Two upgrades per effect, so totals, clamps and rounding show with one or both owned.
ItemCatalogue effect_catalogue() {
    ItemCatalogue catalogue;
    // Each effect keeps its number under its own field name, such as hours or discount.
    // wrong_field has the open_early effect but only a discount, so it must add nothing to the
    // hours. Upgrades such as courier have no number and work just by being owned.
    catalogue.load_merged(Record::parse(R"({"upgrades": [
        {"id": "early_a", "effect": "open_early", "hours": 1.0},
        {"id": "early_b", "effect": "open_early", "hours": 0.5},
        {"id": "late_a", "effect": "open_late", "hours": 2.0},
        {"id": "discount_a", "effect": "shop_discount", "discount": 0.25},
        {"id": "discount_b", "effect": "shop_discount", "discount": 0.55},
        {"id": "discount_negative", "effect": "shop_discount", "discount": -0.3},
        {"id": "patience_a", "effect": "customer_patience", "patience_bonus": 0.6},
        {"id": "patience_b", "effect": "customer_patience", "patience_bonus": 0.7},
        {"id": "walk_a", "effect": "walk_speed", "speed_multiplier": 0.25},
        {"id": "walk_b", "effect": "walk_speed", "speed_multiplier": 1.0},
        {"id": "meter_a", "effect": "meter_speed", "speed_reduction": 0.3},
        {"id": "meter_b", "effect": "meter_speed", "speed_reduction": 0.4},
        {"id": "hint_a", "effect": "brew_hint", "hint_bonus": 1.5},
        {"id": "hint_b", "effect": "brew_hint", "hint_bonus": 0.4},
        {"id": "orders_a", "effect": "carry_orders", "capacity_bonus": 1.5},
        {"id": "dishes_a", "effect": "carry_dishes", "capacity_bonus": 1},
        {"id": "cocktails_a", "effect": "carry_cocktails", "capacity_bonus": 1.4},
        {"id": "glasses_a", "effect": "carry_glasses", "capacity_bonus": 2},
        {"id": "books_a", "effect": "carry_books", "capacity_bonus": 2.5},
        {"id": "perfect_a", "effect": "perfect_zone", "perfect_bonus": 0.2},
        {"id": "perfect_b", "effect": "perfect_zone", "perfect_bonus": 0.3},
        {"id": "bar_a", "effect": "bar_meter", "ease": 0.3},
        {"id": "bar_b", "effect": "bar_meter", "ease": 0.4},
        {"id": "band_a", "effect": "bar_perfect_zone", "band_bonus": 0.05},
        {"id": "band_b", "effect": "bar_perfect_zone", "band_bonus": 0.1},
        {"id": "harvest_a", "effect": "harvest_bonus", "yield_bonus": 0.5},
        {"id": "harvest_b", "effect": "harvest_bonus", "yield_bonus": 1},
        {"id": "water_a", "effect": "water_spread", "spread": 1.49},
        {"id": "courier", "effect": "fast_delivery"},
        {"id": "priority", "effect": "pilot_priority"},
        {"id": "greet", "effect": "pilot_greet"},
        {"id": "finder", "effect": "find_books"},
        {"id": "wrong_field", "effect": "open_early", "discount": 9.0},
        {"id": "area", "effect": "unlock_area", "area": "reading_nook"}
    ]})"));
    return catalogue;
}

// One row of the table: a getter and what it must return with no upgrade, with one and with the
// fuller list owned.
struct EffectCase {
    const char* name;
    // Whatever the getter returns is turned into a double, so yes-or-no effects fit the same table
    // as 0 and 1.
    std::function<double(const ItemCatalogue&, const OwnedUpgrades&)> read;
    double none;
    OwnedUpgrades one;
    double with_one;
    // Where an effect has a single upgrade, this list repeats it or adds one of another effect,
    // which must not change the result.
    OwnedUpgrades both;
    double with_both;
};

// Limits apply to the finished number and not to each upgrade. Brew speed with both upgrades is 1
// - 0.3 - 0.4 = 0.3 and is raised to 0.4. Perfect accuracy is 0.85 - 0.2 - 0.3 = 0.35 and is
// raised to 0.5. Bar meter ease is 1 - 0.3 - 0.4 = 0.3 and is raised to 0.5. Patience and walk
// speed have no upper limit here: 1 + 0.25 + 1.0 gives 2.25.
TEST(UpgradeEffects, EachDerivedNumberSumsOwnedUpgradesAndClampsWhereItIsUsed) {
    ItemCatalogue catalogue = effect_catalogue();
    using C = const ItemCatalogue&;
    using O = const OwnedUpgrades&;
    // Multipliers start from 1, bonuses and hours from 0, and brew hints from one hint. Rounded
    // effects take halves upward: a carry bonus of 1.5 gives 2, 1.4 gives 1, and 2.5 gives 3,
    // where rounding halves to even would give 2. A watering spread of 1.49 gives 1. For harvest,
    // 0.5 alone gives 1, and 0.5 + 1 = 1.5 gives 2. Hints with hint_a are 1 + 1.5 = 2.5, so 3, and
    // hint_b with its 0.4 does not reach a fourth.
    const std::vector<EffectCase> cases = {
        {"open early",
         [](C c, O o) { return c.open_early_hours(o); },
         0.0,
         {"early_a"},
         1.0,
         {"early_a", "early_b", "wrong_field"},
         1.5},
        {"open late",
         [](C c, O o) { return c.open_late_hours(o); },
         0.0,
         {"late_a"},
         2.0,
         {"late_a"},
         2.0},
        {"patience, no clamp",
         [](C c, O o) { return c.customer_patience_multiplier(o); },
         1.0,
         {"patience_a"},
         1.6,
         {"patience_a", "patience_b"},
         2.3},
        {"walk speed, no clamp",
         [](C c, O o) { return c.player_speed_multiplier(o); },
         1.0,
         {"walk_a"},
         1.25,
         {"walk_a", "walk_b"},
         2.25},
        {"brew speed, at least 0.4",
         [](C c, O o) { return c.brew_speed_multiplier(o); },
         1.0,
         {"meter_a"},
         0.7,
         {"meter_a", "meter_b"},
         0.4},
        {"brew hints, rounded",
         [](C c, O o) { return c.brew_hint_count(o); },
         1.0,
         {"hint_a"},
         3.0,
         {"hint_a", "hint_b"},
         3.0},
        {"carry orders",
         [](C c, O o) { return c.carry_bonus(o, "carry_orders"); },
         0.0,
         {"orders_a"},
         2.0,
         {"orders_a", "dishes_a"},
         2.0},
        {"carry dishes",
         [](C c, O o) { return c.carry_bonus(o, "carry_dishes"); },
         0.0,
         {"dishes_a"},
         1.0,
         {"dishes_a", "orders_a"},
         1.0},
        {"carry cocktails",
         [](C c, O o) { return c.carry_bonus(o, "carry_cocktails"); },
         0.0,
         {"cocktails_a"},
         1.0,
         {"cocktails_a"},
         1.0},
        {"carry glasses",
         [](C c, O o) { return c.carry_bonus(o, "carry_glasses"); },
         0.0,
         {"glasses_a"},
         2.0,
         {"glasses_a"},
         2.0},
        {"carry books, halves away from zero",
         [](C c, O o) { return c.carry_bonus(o, "carry_books"); },
         0.0,
         {"books_a"},
         3.0,
         {"books_a"},
         3.0},
        {"perfect accuracy, at least 0.5",
         [](C c, O o) { return c.perfect_accuracy(o); },
         0.85,
         {"perfect_a"},
         0.65,
         {"perfect_a", "perfect_b"},
         0.5},
        {"bar meter ease, at least 0.5",
         [](C c, O o) { return c.bar_meter_ease(o); },
         1.0,
         {"bar_a"},
         0.7,
         {"bar_a", "bar_b"},
         0.5},
        {"bar perfect bonus",
         [](C c, O o) { return c.bar_perfect_bonus(o); },
         0.0,
         {"band_a"},
         0.05,
         {"band_a", "band_b"},
         0.15},
        {"harvest bonus, rounded",
         [](C c, O o) { return c.harvest_yield_bonus(o); },
         0.0,
         {"harvest_a"},
         1.0,
         {"harvest_a", "harvest_b"},
         2.0},
        {"watering spread, rounded",
         [](C c, O o) { return c.watering_spread(o); },
         0.0,
         {"water_a"},
         1.0,
         {"water_a"},
         1.0},
        {"fast delivery",
         [](C c, O o) { return c.fast_delivery(o); },
         0.0,
         {"courier"},
         1.0,
         {"courier"},
         1.0},
        {"pilot priority",
         [](C c, O o) { return c.pilot_prioritises(o); },
         0.0,
         {"priority"},
         1.0,
         {"priority"},
         1.0},
        {"pilot greets",
         [](C c, O o) { return c.pilot_greets(o); },
         0.0,
         {"greet"},
         1.0,
         {"greet"},
         1.0},
        {"finds books",
         [](C c, O o) { return c.finds_books(o); },
         0.0,
         {"finder"},
         1.0,
         {"finder"},
         1.0},
    };
    for (const EffectCase& c : cases) {
        EXPECT_DOUBLE_EQ(c.read(catalogue, {}), c.none) << c.name;
        EXPECT_DOUBLE_EQ(c.read(catalogue, c.one), c.with_one) << c.name;
        // EXPECT_DOUBLE_EQ allows a difference of a few last bits, which sums of doubles need:
        // 0.05 + 0.1 is not exactly 0.15.
        EXPECT_DOUBLE_EQ(c.read(catalogue, c.both), c.with_both) << c.name;
        // Owning upgrades of other effects changes nothing.
        EXPECT_DOUBLE_EQ(c.read(catalogue, {"area", "courier_missing", ""}), c.none) << c.name;
    }
}

TEST(UpgradeEffects, TotalsCountOnlyOwnedUpgradesOfTheEffect) {
    ItemCatalogue catalogue = effect_catalogue();
    // late_a also has an hours field, but its effect is another one, so only the 1.0 of early_a
    // counts.
    EXPECT_DOUBLE_EQ(catalogue.upgrade_total({"early_a", "late_a"}, "open_early", "hours"), 1.0);
    // The effect matches but the field is absent, which adds 0. The 9.0 stored under discount must
    // not be taken in its place.
    EXPECT_DOUBLE_EQ(catalogue.upgrade_total({"wrong_field"}, "open_early", "hours"), 0.0);
    EXPECT_DOUBLE_EQ(catalogue.upgrade_total({"early_a"}, "open_early", "no_field"), 0.0);
    // Only the effect is asked for, so an upgrade without any number is enough.
    EXPECT_TRUE(catalogue.has_upgrade_effect({"area"}, "unlock_area"));
    EXPECT_FALSE(catalogue.has_upgrade_effect({"early_a"}, "unlock_area"));
    // An owned id that the catalogue does not know is passed over and is no error.
    EXPECT_FALSE(catalogue.has_upgrade_effect({"unknown_id"}, "open_early"));
}

TEST(ShopPrice, DiscountIsClampedAndThePriceRoundedToAtLeastOne) {
    ItemCatalogue catalogue = effect_catalogue();
    struct Case {
        OwnedUpgrades owned;
        int base;
        int price;
    };
    // The price is the base times 1 minus the discount: 10 × 0.75 = 7.5, which gives 8. The
    // discounts are added up first and the sum is then held between 0 and 0.5. With discount_a and
    // discount_negative the sum is 0.25 - 0.3 = -0.05, so 40 stays 40; limiting each upgrade by
    // itself would have given 30.
    const std::vector<Case> cases = {
        {{}, 10, 10},
        {{}, 0, 0},
        {{"discount_a"}, 10, 8},                  // 7.5 rounds up
        {{"discount_a"}, 2, 2},                   // 1.5 rounds up
        {{"discount_a"}, 0, 0},                   // a free item stays free
        {{"discount_b"}, 1, 1},                   // clamped to 0.5: 0.5 rounds to 1
        {{"discount_b"}, 3, 2},                   // 1.5 rounds up
        {{"discount_a", "discount_b"}, 100, 50},  // 0.8 acts as 0.5
        {{"discount_negative"}, 40, 40},          // below 0 acts as no discount
        {{"discount_a", "discount_negative"}, 40, 40},
        {{"discount_a"}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.shop_price(c.owned, c.base), c.price) << "base " << c.base;
    }
}

ItemCatalogue pilot_catalogue() {
    ItemCatalogue catalogue;
    // Level 2 is listed before level 1, so taking the last owned entry would give the wrong odds.
    // pilot_two_again shares level 2 and lacks two of the odds, pilot_zero has no level, and
    // bar_one belongs to a separate effect.
    catalogue.load_merged(Record::parse(R"({"upgrades": [
        {"id": "pilot_two", "effect": "pilot_odds", "level": 2, "pilot_perfect": 0.5, "pilot_good": 0.3, "pilot_acceptable": 0.2},
        {"id": "pilot_one", "effect": "pilot_odds", "level": 1, "pilot_perfect": 0.3, "pilot_good": 0.35, "pilot_acceptable": 0.3},
        {"id": "pilot_two_again", "effect": "pilot_odds", "level": 2, "pilot_perfect": 0.9},
        {"id": "pilot_zero", "effect": "pilot_odds", "pilot_good": 1.0},
        {"id": "bar_one", "effect": "bar_pilot_odds", "level": 1, "pilot_perfect": 0.1, "pilot_good": 0.1, "pilot_acceptable": 0.1}
    ]})"));
    return catalogue;
}

// Compares the odds one by one, so a failure shows which of them is off, while what names the
// case.
void expect_odds(const PilotOdds& odds, double perfect, double good, double acceptable,
                 const char* what) {
    EXPECT_DOUBLE_EQ(odds.perfect, perfect) << what;
    EXPECT_DOUBLE_EQ(odds.good, good) << what;
    EXPECT_DOUBLE_EQ(odds.acceptable, acceptable) << what;
}

TEST(PilotOdds, TheHighestOwnedLevelReplacesAllThreeOdds) {
    ItemCatalogue catalogue = pilot_catalogue();
    // The defaults apply when no matching upgrade is owned. They add up to 0.9, which leaves 0.1
    // for a miss.
    expect_odds(catalogue.pilot_odds({}), 0.2, 0.3, 0.4, "none owned");
    expect_odds(catalogue.pilot_odds({"pilot_one"}), 0.3, 0.35, 0.3, "level 1");
    // The higher level replaces the lower one and is not added to it: a sum would make perfect
    // 0.8.
    expect_odds(catalogue.pilot_odds({"pilot_one", "pilot_two"}), 0.5, 0.3, 0.2, "levels 1 and 2");
    // Equal levels: the first in catalogue order counts; absent fields read 0.
    expect_odds(catalogue.pilot_odds({"pilot_two_again", "pilot_two"}), 0.5, 0.3, 0.2,
                "two of level 2");
    expect_odds(catalogue.pilot_odds({"pilot_two_again"}), 0.9, 0.0, 0.0, "fields missing");
    // An upgrade without a level counts as level 0, and owning it still puts the defaults aside.
    expect_odds(catalogue.pilot_odds({"pilot_zero"}), 0.0, 1.0, 0.0, "level 0 owned");
    // The bar's autopilot has its own effect.
    expect_odds(catalogue.pilot_odds({"pilot_two"}, "bar_pilot_odds"), 0.2, 0.3, 0.4,
                "bar, none owned");
    // pilot_two has the higher level but the wrong effect, so bar_one decides.
    expect_odds(catalogue.pilot_odds({"bar_one", "pilot_two"}, "bar_pilot_odds"), 0.1, 0.1, 0.1,
                "bar");
    // The third argument replaces the defaults for this call, and is used because nothing is
    // owned.
    expect_odds(catalogue.pilot_odds({}, "pilot_odds", PilotOdds{0.6, 0.2, 0.1}), 0.6, 0.2, 0.1,
                "scene defaults");
}

TEST(PilotOdds, TheRollFallsIntoPerfectGoodAcceptableOrMiss) {
    // The odds are laid end to end from 0, which gives the limits 0.2, 0.5 and 0.9. A roll below
    // the first is perfect (1.0), below the second good (0.4), below the third acceptable (-0.5),
    // and the rest is a miss (-1.0).
    const PilotOdds defaults;
    struct Case {
        double r;
        double accuracy;
    };
    // A roll equal to a limit belongs to the next band, so 0.2 is already good. Around 0.5 and 0.9
    // the rolls stay slightly off the limit, because a sum of doubles can land on either side of
    // it.
    for (const Case& c :
         {Case{0.0, 1.0}, Case{0.1999, 1.0}, Case{0.2, 0.4}, Case{0.4999, 0.4}, Case{0.5001, -0.5},
          Case{0.8999, -0.5}, Case{0.9001, -1.0}, Case{0.9999, -1.0}}) {
        EXPECT_DOUBLE_EQ(ItemCatalogue::pilot_accuracy_for_roll(defaults, c.r), c.accuracy) << c.r;
    }
    // Odds may add up to more than 1. Perfect reaches 0.6 and good would reach 1.1, so 0.9999 is
    // good and no roll below 1 is left for acceptable or a miss.
    const PilotOdds generous{0.6, 0.5, 0.4};
    EXPECT_DOUBLE_EQ(ItemCatalogue::pilot_accuracy_for_roll(generous, 0.9999), 0.4);
    // With all odds at 0 even the lowest roll is a miss, which holds only while the comparison
    // with a limit is strict.
    const PilotOdds none{0.0, 0.0, 0.0};
    EXPECT_DOUBLE_EQ(ItemCatalogue::pilot_accuracy_for_roll(none, 0.0), -1.0);

    ItemCatalogue catalogue = pilot_catalogue();
    // Choosing the odds and placing the roll, joined in one call. With level 2, perfect reaches
    // 0.5, so 0.45 is perfect. With level 1 it ends at 0.3 and good reaches 0.65, so the same roll
    // is good. With no upgrade, good runs from 0.2 to 0.5.
    EXPECT_DOUBLE_EQ(catalogue.roll_pilot_accuracy({"pilot_one", "pilot_two"}, 0.45), 1.0);
    EXPECT_DOUBLE_EQ(catalogue.roll_pilot_accuracy({"pilot_one"}, 0.45), 0.4);
    EXPECT_DOUBLE_EQ(catalogue.roll_pilot_accuracy({}, 0.45), 0.4);
    // bar_one has three bands of 0.1 each: 0.25 falls into the third and is acceptable, while 0.35
    // lies beyond them all and misses.
    EXPECT_DOUBLE_EQ(catalogue.roll_pilot_accuracy({"bar_one"}, 0.25, "bar_pilot_odds"), -0.5);
    EXPECT_DOUBLE_EQ(catalogue.roll_pilot_accuracy({"bar_one"}, 0.35, "bar_pilot_odds"), -1.0);
}

}  // namespace
}  // namespace game
