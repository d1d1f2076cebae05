/*
 * Checks the rules that turn an order into work at a station: which station takes it, how wide the
 * timing band is, how hard the preparation step is, and which tint and picture go with it. The
 * functions are called directly with small hand-made orders and catalogues, so no room or guest is
 * needed. Most of the checks are tables in which neighbouring rows settle which rule wins when two
 * apply.
 */
#include "game/cafe/station_choice.h"

#include "game/cafe/prep_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The defaults describe a hot drink, so a row in the table spells out only what makes its order
// special.
GuestOrder order_of(std::string id, std::vector<std::string> ingredients, bool food = false,
                    std::string serving = "hot") {
    GuestOrder order;
    order.item_id = std::move(id);
    order.ingredients = std::move(ingredients);
    order.is_food = food;
    order.serving = std::move(serving);
    return order;
}

TEST(StationChoice, TheStationTableInItsOrder) {
    struct Case {
        const char* why;
        GuestOrder order;
        Record item;
        const char* station;
    };
    // An item with no fields at all, so the station has to follow from the order's id, ingredients
    // and serving.
    const Record none = Record::object();
    const Case cases[] = {
        {"named station wins over the ingredients", order_of("bao", {"yogurt"}, true),
         Record{{"station", "steamer"}}, "steamer"},
        {"a soup goes to the pot even when sweet and iced",
         order_of("sweet_soup", {"pumpkin"}, true, "iced"), Record{{"subcategory", "sweet"}},
         "pot"},
        {"noodles go to the pot", order_of("bowl", {"noodles"}, true), none, "pot"},
        {"sweet and iced: mixing bowl", order_of("parfait", {"yogurt"}, true, "iced"),
         Record{{"subcategory", "sweet"}}, "mixing_bowl"},
        {"sweet and hot: oven", order_of("scone", {"flour"}, true),
         Record{{"subcategory", "sweet"}}, "oven"},
        {"savoury iced, even a toast: cutting board",
         order_of("iced_toast", {"bread"}, true, "iced"), none, "cutting_board"},
        {"a toast by its id", order_of("cheesy_toast", {"bread"}, true), none, "toaster"},
        {"a croissant by its ingredient", order_of("sandwich", {"croissant"}, true), none,
         "toaster"},
        {"any other food: pan", order_of("omelette", {"egg"}, true), none, "pan"},
        {"yogurt beats beans: blender", order_of("mocha_shake", {"yogurt", "coffee_beans"}), none,
         "blender"},
        {"a smoothie by category", order_of("green", {"kale"}), Record{{"category", "smoothie"}},
         "blender"},
        {"beans beat matcha: espresso", order_of("dirty_matcha", {"matcha_powder", "coffee_beans"}),
         none, "espresso"},
        {"fancy beans: espresso", order_of("pour_over", {"fancy_coffee_beans"}), none, "espresso"},
        {"matcha", order_of("ceremony", {"premium_matcha_powder"}), none, "matcha"},
        {"any other drink: kettle", order_of("tea", {"jasmine_tea", "milk"}), none, "kettle"},
        {"no placed ingredients: the item's", order_of("latte", {}),
         Record{{"ingredients", {"coffee_beans"}}}, "espresso"},
    };
    // The food flag splits the table, and within each half the earlier rule wins. For dirty_matcha
    // both matcha and beans match, and the answer is espresso, so beans are looked at first.
    for (const Case& c : cases) EXPECT_EQ(station_for_order(c.order, c.item), c.station) << c.why;
}

TEST(StationChoice, EveryStationHasItsNameAndAnUnknownOneIsTheKettle) {
    EXPECT_STREQ(station_display_name("pan"), "Sauté pan");
    EXPECT_STREQ(station_display_name("steamer"), "Steamer");
    EXPECT_STREQ(station_display_name("kettle"), "Brewing kettle");
    // An id outside the table falls back to the kettle's name instead of failing.
    EXPECT_STREQ(station_display_name("wok"), "Brewing kettle");
    for (std::string_view id : STATION_IDS)
        EXPECT_NE(std::string(station_display_name(id)), "") << id;
}

// The width comes from the guest and the centre is fixed at 72. A range of 40 to 60 has a
// half-width of 10 and gives 62 to 82. Two points of discomfort take 8 off each end, leaving 48 to
// 52 and so 70 to 74. For 45 to 55 the ends would cross at 53 and 47, so 48 to 52 is used instead.
TEST(StationChoice, TheBandIsCentredOnTheHotCentreAndSizedByTheGuest) {
    struct Case {
        const char* guest;
        double lo, hi, comfort;
        double band_lo, band_hi;
    };
    const Case cases[] = {
        {"standard", 40, 60, 0, 62, 82},
        {"standard, unhappy: the sweet spot narrows to 48-52", 40, 60, -2, 70, 74},
        {"relaxed: the widest half", 32, 68, 0, 54, 90},
        {"relaxed and happy: no wider still", 32, 68, 2, 54, 90},
        {"demanding, unhappy: would invert, falls back to 48-52", 45, 55, -2, 70, 74},
        {"a profile far from the centre keeps only its width", 5, 15, 0, 67, 77},
    };
    for (const Case& c : cases) {
        // The third number stays at 28 throughout, so only the range and the comfort can move the
        // band.
        const GaugeBand band = timing_band({c.lo, c.hi, 28}, c.comfort);
        EXPECT_DOUBLE_EQ(band.lo, c.band_lo) << c.guest;
        EXPECT_DOUBLE_EQ(band.hi, c.band_hi) << c.guest;
    }
}

// Default numbers, neutral comfort and a speed factor of 1 must reproduce PrepGame's reference
// values, which ties the two sets of constants together.
TEST(StationChoice, TheReferenceGuestGetsTheReferenceDifficulty) {
    const BrewNumbers standard;
    EXPECT_DOUBLE_EQ(band_tolerance(standard, 0.0), PrepGame::REF_TOLERANCE);
    // Compared with a tiny tolerance because the sweep is calculated and may differ in its last
    // digits.
    EXPECT_NEAR(gauge_sweep(standard, 1.0), PrepGame::REF_SWEEP, 1e-12);
    const PrepParams stir = prep_difficulty("stir", standard, 0.0, 1.0, 2);
    EXPECT_DOUBLE_EQ(stir.ideal, 6.5);
    const PrepParams chop = prep_difficulty("chop", standard, 0.0, 1.0, 7);
    EXPECT_EQ(chop.cuts, 6);
    // Meter-speed upgrades slow the sweep, never below 0.4 of it; the knife keeps 0.3.
    EXPECT_NEAR(gauge_sweep(standard, 0.4), 0.4 * PrepGame::REF_SWEEP, 1e-12);
    EXPECT_DOUBLE_EQ(prep_difficulty("chop", {40, 60, 5}, 0.0, 0.4, 3).speed, 0.3);
    // Without a preparation kind there is nothing to chop, so the count stays at zero.
    EXPECT_EQ(prep_difficulty("", standard, 0.0, 1.0, 3).cuts, 0);
}

// A small catalogue with a gap for each fallback: mystery has an unknown category and no icon, and
// ghost names a picture that the existence check below denies.
Record tint_catalogue() {
    return Record::parse(R"({"ingredients": [
        {"id": "milk", "category": "dairy"}, {"id": "cream", "category": "dairy"},
        {"id": "honey", "category": "luxury", "icon": "assets/sprites/ingredients/honey.png"},
        {"id": "jasmine_tea", "category": "tea"}, {"id": "mystery", "category": "sparkle"},
        {"id": "matcha_powder", "category": "powder"},
        {"id": "truffle", "category": "specialty", "icon": "assets/truffle.png"},
        {"id": "egg", "category": "protein", "icon": "assets/egg.png"},
        {"id": "ghost", "category": "produce", "icon": "assets/missing.png"}
    ]})");
}

TEST(StationChoice, TheBrewTintComesFromTheFirstTintingIngredient) {
    ItemCatalogue catalogue;
    catalogue.load_merged(tint_catalogue());
    struct Case {
        std::vector<std::string> required;
        engine::Color tint;
    };
    // Being first in the list is not enough. Cream comes before honey, yet honey gives the colour,
    // and dairy counts only when nothing stronger follows, as with cream and mystery. An empty
    // list or an unknown category ends at the default.
    const Case cases[] = {
        {{"cream", "honey", "jasmine_tea"}, engine::Color::rgba8(0xD8, 0xB2, 0x58)},
        {{"jasmine_tea", "matcha_powder"}, MATCHA_TINT},
        {{"cream", "mystery"}, DAIRY_TINT},
        {{"mystery"}, DEFAULT_BREW_TINT},
        {{}, DEFAULT_BREW_TINT},
    };
    for (const Case& c : cases) EXPECT_EQ(brew_tint(c.required, catalogue), c.tint);
}

TEST(StationChoice, CookAndSubjectPictures) {
    ItemCatalogue catalogue;
    catalogue.load_merged(tint_catalogue());
    // Only the pan swaps the egg for its fried picture. In the pot it keeps the catalogue's icon.
    EXPECT_EQ(cook_icon_path("egg", "pan", catalogue), FRIED_EGG_ICON);
    EXPECT_EQ(cook_icon_path("egg", "pot", catalogue), "assets/egg.png");
    // Takes the place of a file lookup, so the test needs no assets on disk.
    auto exists = [](const std::string& path) { return path != "assets/missing.png"; };
    // Past the missing picture; the specialty one only when nothing else has one.
    EXPECT_EQ(prep_subject_icon({"ghost", "truffle", "egg"}, "pot", catalogue, exists),
              "assets/egg.png");
    EXPECT_EQ(prep_subject_icon({"truffle", "mystery"}, "pot", catalogue, exists),
              "assets/truffle.png");
    // One picture is missing and the other ingredient has none, so the result is an empty path and
    // not a broken one.
    EXPECT_EQ(prep_subject_icon({"ghost", "mystery"}, "pot", catalogue, exists), "");
}

}  // namespace
}  // namespace game::test
