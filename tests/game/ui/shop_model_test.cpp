/*
 * Tests the shop's rules without its screen: what is for sale, how goods are grouped, what a card
 * says, what a price comes to and what a purchase does. The fixture loads a small catalogue into a
 * real game state, and the model reads that state afresh, so a test changes gold, stock or
 * upgrades and simply asks again. Buying goes through confirm() or buy_all_now(), which check the
 * rules once more before charging. Goods become pending deliveries, while upgrades apply at once,
 * with areas opened through a fake AreaOpener.
 */
#include "game/ui/shop_model.h"

#include "game/ui/guided_tutorial.h"
#include "tests/game/state/game_state_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// A small shop: two on-menu ingredients and one not yet priced, decorations with and without
// their art, furniture by effect, seeds by habitat, and upgrades with requirements.
Record shop_catalogue() {
    // Many entries lack a field on purpose, and tests depend on the gap: saffron and coming_soon
    // have no price, coffee_beans and unlock_attic no category, clock no area_hint, side_table no
    // effect. pilot_master requires an upgrade that does not exist, and haggler belongs to a
    // skill. Filling one of these in changes expected groups, counts or button states.
    return Record::parse(R"({
        "ingredients": [
            {"id": "milk", "name": "Milk", "price": 3, "category": "dairy"},
            {"id": "oat_milk", "name": "Oat Milk", "price": 4, "category": "dairy"},
            {"id": "coffee_beans", "name": "Coffee Beans", "price": 5},
            {"id": "saffron", "name": "Saffron", "category": "luxury"},
            {"id": "rum", "name": "Rum", "price": 9, "buyable": false}
        ],
        "drinks": [
            {"id": "latte", "ingredients": ["coffee_beans", "milk"]},
            {"id": "gold_latte", "ingredients": ["saffron", "milk"]}
        ],
        "decorations": [
            {"id": "wallpaper_ivy", "price": 140, "category": "walls_floors", "sprite": "ivy.png",
             "area_hint": ["main_room"]},
            {"id": "fern", "price": 25, "sprite": "fern.png", "area_hint": ["garden_patio"]},
            {"id": "clock", "price": 55, "sprite": "clock.png"},
            {"id": "ghost", "price": 10, "sprite": "missing.png"},
            {"id": "wildflower", "price": 12, "sprite": "fern.png", "buyable": false}
        ],
        "furniture": [
            {"id": "chair", "price": 35, "effect": "increases_capacity", "sprite": "chair.png"},
            {"id": "hive", "price": 180, "effect": "honey_production", "sprite": "hive.png"},
            {"id": "side_table", "price": 40, "sprite": "chair.png"}
        ],
        "seeds": [
            {"id": "mint_seeds", "price": 6, "habitat": "soil", "yield": 2},
            {"id": "lily_seeds", "price": 8, "habitat": "water", "yield": 1},
            {"id": "apple_seeds", "price": 12, "habitat": "tree", "yield": 3}
        ],
        "upgrades": [
            {"id": "unlock_reading_nook", "name": "Reading Nook", "effect": "unlock_area",
             "price": 800, "category": "expansion", "area": "reading_nook"},
            {"id": "unlock_moonlit_terrace", "name": "Moonlit Terrace", "effect": "unlock_area",
             "price": 1500, "category": "expansion", "area": "moonlit_terrace",
             "requirements": ["unlock_reading_nook"]},
            {"id": "unlock_attic", "name": "Attic", "effect": "unlock_area", "price": 300,
             "area": "attic"},
            {"id": "pilot_apprentice", "name": "Pilot Apprentice", "effect": "pilot_odds",
             "price": 300, "category": "pilot"},
            {"id": "pilot_master", "name": "Pilot Master", "effect": "pilot_odds", "price": 1200,
             "category": "pilot", "requirements": ["no_such_upgrade", "pilot_apprentice"]},
            {"id": "loyalty_card", "name": "Loyalty Card", "effect": "shop_discount",
             "discount": 0.25, "price": 600, "category": "general"},
            {"id": "gold_card", "name": "Gold Card", "effect": "shop_discount",
             "discount": 0.45, "price": 900, "category": "general"},
            {"id": "coming_soon", "name": "Coming Soon", "effect": "open_late"},
            {"id": "haggler", "effect": "shop_discount", "discount": 0.1, "skill": "general"}
        ]
    })");
}

// The rooms' own opener: the area joins the list, the terrace brings its crate's toast.
struct FakeAreas : AreaOpener {
    // Inside the initialiser the outer name is the member and the inner one the parameter.
    explicit FakeAreas(GameState& state) : state(state) {}
    // The returned lines are extra toasts, which the model appends to its own unlock message; an
    // empty list adds nothing.
    std::vector<std::string> open_area(std::string_view area_id) override {
        opened.emplace_back(area_id);
        state.unlocked_areas.emplace_back(area_id);
        if (area_id == "moonlit_terrace") return {"🍸 A crate for the bar!"};
        return {};
    }
    // A reference to the test's own state, so an opened area is visible to the model straight
    // away.
    GameState& state;
    // Records the calls in order, which lets a test tell an area opened by the model from one it
    // put into the state itself.
    std::vector<std::string> opened;
};

class ShopModelTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        ContentAccess content;
        // Every picture exists except missing.png, the one named by "ghost".
        content.exists = [](const std::string& path) { return path != "missing.png"; };
        state().catalogue().load_merged(shop_catalogue(), content);
        // Enough for any single upgrade in the catalogue, so refusals in the tests come from other
        // rules unless a test lowers the gold or raises the quantity.
        state().gold = 5000;
        state().unlocked_areas = {"main_room", "garden_patio"};
        // The starter goods would hide the counts these tests set.
        state().inventory = CountMap{};
        state().owned_items.clear();
        state().active_menu.clear();
    }

    // Dereferences the lookup directly, so pass only names of existing tabs.
    const ShopTabDef& tab(std::string_view name) { return *ShopModel::find_tab(name); }
    Record entry(std::string_view id) { return state().get_item_by_id(id); }
    ShopCard card(std::string_view id, std::string_view tab_name) {
        return model.card(entry(id), tab(tab_name));
    }
    std::vector<std::string> section_keys(std::string_view tab_name) {
        std::vector<std::string> keys;
        for (const ShopSection& s : model.sections(tab(tab_name))) keys.push_back(s.key);
        return keys;
    }
    // Both lines are needed: guidance runs while the shop step is pending and has not been seen.
    void guide() {
        state().tutorial_shop_pending = true;
        state().tutorial_seen.clear();
    }

    // Must stay above model, which is given a reference to it; members are initialised in the
    // order they are declared.
    FakeAreas areas{state()};
    ShopModel model{state(), [](std::string_view s) { return std::string(s); }, areas};
};

TEST_F(ShopModelTest, ForSaleLeavesOutWhatCannotBeBoughtOrShown) {
    auto ids = [&](std::string_view tab_name) {
        std::vector<std::string> out;
        // ghost drops out for its missing art, wildflower and rum for "buyable": false. Saffron
        // stays although it has no price: it is shown, but cannot be bought yet.
        for (const Record& e : model.for_sale(tab(tab_name))) out.push_back(record_text(e, "id"));
        return out;
    };
    EXPECT_EQ(ids("Decorations"), (std::vector<std::string>{"wallpaper_ivy", "fern", "clock"}));
    EXPECT_EQ(ids("Ingredients"),
              (std::vector<std::string>{"milk", "oat_milk", "coffee_beans", "saffron"}));
    // Nine upgrades less haggler. coming_soon counts, since a missing price does not hide an
    // entry.
    EXPECT_EQ(ids("Upgrades").size(), 8u) << "skill nodes are learned, not bought";

    // The new seed list takes the place of the old one, and its single seed is not buyable, so not
    // even an empty section is left.
    state().catalogue().load_merged(Record::parse(R"({"seeds": [{"id": "x", "buyable": false}]})"));
    EXPECT_TRUE(model.sections(tab("Seeds")).empty()) << "the board then says " << NOTHING_HERE;
}

TEST_F(ShopModelTest, GroupsFollowTheirKeysInTheOrderFirstMet) {
    // The wallpaper has both a category and an area_hint, and the category wins. Fern has only the
    // hint and is grouped by it; clock has neither and falls to "other".
    EXPECT_EQ(section_keys("Decorations"),
              (std::vector<std::string>{"walls_floors", "garden_patio", "other"}));
    EXPECT_EQ(section_keys("Furniture"),
              (std::vector<std::string>{"increases_capacity", "honey_production", "other"}));
    // Seed groups come from the habitat: soil, water and tree in turn.
    EXPECT_EQ(section_keys("Seeds"),
              (std::vector<std::string>{"garden_seeds", "water_seeds", "tree_seeds"}));
    // "other" is not moved to the end. The attic, which has no category, is met before the pilots,
    // so its group comes second.
    EXPECT_EQ(section_keys("Upgrades"),
              (std::vector<std::string>{"expansion", "other", "pilot", "general"}));

    struct Case {
        std::string_view type, key, label;
    };
    // The type is part of the lookup, and two furniture keys share one label. A key without a
    // label of its own, such as herb_floral, is turned into a title.
    for (const Case& c : std::vector<Case>{
             {"decoration", "walls_floors", "Walls & floors"},
             {"furniture", "tree_bed", "Garden expansion"},
             {"furniture", "garden_plots", "Garden expansion"},
             {"seed", "mushroom_spores", "Spores — grow on the mushroom log"},
             {"upgrade", "general", "Everyday — moving and carrying"},
             {"ingredient", "herb_floral", "Herb Floral"},
             {"furniture", "other", "Other"},
         })
        EXPECT_EQ(model.group_label(c.type, c.key), c.label) << c.type << "|" << c.key;
}

TEST_F(ShopModelTest, RecommendedSectionListsOnMenuIngredientsLowestFirst) {
    EXPECT_EQ(section_keys("Ingredients"), (std::vector<std::string>{"dairy", "other", "luxury"}))
        << "nothing on the menu, no recommended section";

    // Both drinks use milk, but it is listed once. Oat milk is in neither recipe and is left out.
    state().active_menu = {"latte", "gold_latte"};
    state().inventory.add("milk", 6);
    state().inventory.add("coffee_beans", 2);
    std::vector<ShopSection> sections = model.sections(tab("Ingredients"));
    ASSERT_EQ(sections.front().key, RECOMMENDED_KEY);
    EXPECT_EQ(sections.front().label, RECOMMENDED_TITLE);
    std::vector<std::string> order;
    for (const Record& e : sections.front().items) order.push_back(record_text(e, "id"));
    // Sorted by stock: saffron 0, coffee beans 2, milk 6.
    EXPECT_EQ(order, (std::vector<std::string>{"saffron", "coffee_beans", "milk"}));
    // The recommended section plus dairy, other and luxury.
    EXPECT_EQ(sections.size(), 4u) << "the recommended entries stay in their own groups too";
}

TEST_F(ShopModelTest, BuyAllFillsEachPricedShortfallToTen) {
    state().active_menu = {"latte", "gold_latte"};
    state().inventory.add("milk", 4);
    // Goods on their way count as stock, so milk stands at 4 + 3 = 7.
    state().pantry().queue_delivery("milk", 3, "ingredient");
    state().inventory.add("coffee_beans", 10);
    // Milk 3 short at 3g; the beans are full; saffron has no price yet and stays out.
    ShopBuyAll bar = model.buy_all();
    EXPECT_EQ(bar.total, 9);
    EXPECT_EQ(bar.caption, "Buy all · 9g");
    EXPECT_FALSE(bar.disabled);

    // One gold short of the 9 needed. The purchase is all or nothing: the one delivery left is the
    // one this test queued.
    state().gold = 8;
    EXPECT_EQ(model.buy_all_now().status, PurchaseStatus::TooLittleGold);
    EXPECT_EQ(state().pending_deliveries.size(), 1u);

    state().gold = 100;
    PurchaseOutcome outcome = model.buy_all_now();
    EXPECT_EQ(outcome.status, PurchaseStatus::Bought);
    EXPECT_EQ(outcome.toast, "🛒 Restocked recommended items to 10 — arrives tomorrow morning");
    EXPECT_EQ(state().gold, 91);
    ASSERT_EQ(state().pending_deliveries.size(), 2u);
    // Three milk, arriving on day 2.
    EXPECT_EQ(state().pending_deliveries.back(), (PendingDelivery{"milk", 3, 2, "ingredient"}));
    EXPECT_EQ(state().pantry().get_pending_count("saffron"), 0);

    // Milk now stands at 4 + 3 + 3 = 10. Saffron is still at 0, but without a price it does not
    // keep the bar active.
    bar = model.buy_all();
    EXPECT_EQ(bar.caption, FULLY_STOCKED);
    EXPECT_TRUE(bar.disabled);
    // The same call is refused once nothing is short, so pressing again cannot charge twice.
    EXPECT_EQ(model.buy_all_now().status, PurchaseStatus::Refused);
    EXPECT_EQ(state().gold, 91);
}

TEST_F(ShopModelTest, DiscountsApplyToEveryShownAndChargedPrice) {
    struct Case {
        std::vector<std::string> owned;
        std::string_view id;
        std::string_view tab;
        std::string price;
    };
    state().catalogue().load_merged(
        [] {
            // Adds two cheap goods to a copy of the catalogue, because rounding shows best on
            // small prices.
            Record r = shop_catalogue();
            r["ingredients"].push_back(
                Record::parse(R"({"id": "salt", "price": 1, "category": "spice"})"));
            r["ingredients"].push_back(
                Record::parse(R"({"id": "sugar", "price": 10, "category": "spice"})"));
            return r;
        }(),
        {});
    // A quarter off 10 is 7.5, rounded to 8, and off 1 is 0.75, rounded to 1. With both cards the
    // discounts add up to 0.70, which would give 3; the expected 5 is half price, the most that
    // can be taken off.
    for (const Case& c : std::vector<Case>{
             {{}, "sugar", "Ingredients", "10g"},
             {{"loyalty_card"}, "sugar", "Ingredients", "8g"},
             {{"loyalty_card"}, "salt", "Ingredients", "1g"},
             {{"loyalty_card", "gold_card"}, "sugar", "Ingredients", "5g"},
         }) {
        state().purchased_upgrades = c.owned;
        EXPECT_EQ(card(c.id, c.tab).buy.text, c.price) << c.id << " with " << c.owned.size();
    }
    state().purchased_upgrades = {"loyalty_card"};
    state().active_menu = {};
    // The fields are id, quantity, type and unit price. The discount is rounded per piece and then
    // multiplied: 3 × 8 = 24, not 30 × 0.75 = 22.5.
    EXPECT_EQ(model.confirm({"sugar", 3, "ingredient", 8}).status, PurchaseStatus::Bought);
    EXPECT_EQ(state().gold, 5000 - 24);
}

TEST_F(ShopModelTest, CardLinesSayWhatIsOwnedAndWhatIsNeeded) {
    state().inventory.add("milk", 2);
    state().pantry().queue_delivery("oat_milk", 5, "ingredient");
    state().owned_items = {"chair"};
    // A chair standing in the room counts as owned too: one in owned_items plus one placed gives
    // "Owned 2".
    state().placed_decor.push_back(PlacedDecor{});
    state().placed_decor.back().item_id = "chair";
    struct Case {
        std::string_view id, tab, tag, ownership;
        bool pink;
    };
    // Pending goods alone turn the line pink, even with none in hand. The tag is the category as a
    // title, so the wallpaper reads "Walls Floors" here but "Walls & floors" as a group. Without a
    // category, furniture and seeds show their type and an ingredient shows nothing.
    for (const Case& c : std::vector<Case>{
             {"milk", "Ingredients", "Dairy", "Owned 2", true},
             {"oat_milk", "Ingredients", "Dairy", "Owned 0 (+5 soon)", true},
             {"coffee_beans", "Ingredients", "", "Not owned yet", false},
             {"chair", "Furniture", "Furniture", "Owned 2", true},
             {"wallpaper_ivy", "Decorations", "Walls Floors", "Not owned yet", false},
             {"mint_seeds", "Seeds", "Seed", "Not owned yet", false},
             {"pilot_master", "Upgrades", "Pilot", "Not unlocked yet", false},
         }) {
        ShopCard shown = card(c.id, c.tab);
        EXPECT_EQ(shown.tag, c.tag) << c.id;
        EXPECT_EQ(shown.ownership, c.ownership) << c.id;
        EXPECT_EQ(shown.ownership_pink, c.pink) << c.id;
    }
    // The requirement that matches no upgrade is skipped, so the player is not told to get
    // something that cannot be bought.
    EXPECT_EQ(card("pilot_master", "Upgrades").needs, "Needs Pilot Apprentice first");
    // The hint depends on the area that the upgrade opens; an upgrade without an area has none.
    EXPECT_EQ(card("unlock_moonlit_terrace", "Upgrades").hint,
              "🪙 Guests tip here · 🍸 New mini-game: mix cocktails at the bar");
    EXPECT_EQ(card("unlock_attic", "Upgrades").hint, "🪙 Guests here leave small tips");
    EXPECT_TRUE(card("pilot_apprentice", "Upgrades").hint.empty());
}

TEST_F(ShopModelTest, BuyButtonTakesTheFirstRuleThatFits) {
    // Owning the apprentice serves two cases: its own button reads "Unlocked", and it meets the
    // one real requirement of pilot_master.
    state().purchased_upgrades = {"pilot_apprentice"};
    struct Case {
        std::string_view id;
        BuyLook look;
        std::string text;
        bool disabled;
    };
    // A missing price is tested by coming_soon and saffron, ownership by the apprentice, and a
    // missing requirement by the terrace, whose nook is not open. The last two have nothing in the
    // way and show their price.
    for (const Case& c : std::vector<Case>{
             {"coming_soon", BuyLook::Soon, "Soon", true},
             {"saffron", BuyLook::Soon, "Soon", true},
             {"pilot_apprentice", BuyLook::Unlocked, "Unlocked", true},
             {"unlock_moonlit_terrace", BuyLook::Locked, "🔒 1500g", true},
             {"pilot_master", BuyLook::Price, "1200g", false},
             {"unlock_reading_nook", BuyLook::Price, "800g", false},
         }) {
        const std::string_view tab_name = c.id == "saffron" ? "Ingredients" : "Upgrades";
        ShopBuyButton button = card(c.id, tab_name).buy;
        EXPECT_EQ(button.look, c.look) << c.id;
        EXPECT_EQ(button.text, c.text) << c.id;
        EXPECT_EQ(button.disabled, c.disabled) << c.id;
        // Opening the purchase has to follow the same rule as the button, or a disabled card could
        // still lead to a sale.
        EXPECT_EQ(model.can_open_purchase(entry(c.id), tab(tab_name)), !c.disabled) << c.id;
    }
}

TEST_F(ShopModelTest, AnUnlockedAreaCountsAsItsUpgradeWithoutBeingPurchased) {
    state().unlocked_areas.push_back("reading_nook");
    // Only the area list is touched. The upgrade counts as owned through its area, so an area
    // opened by other means is not sold again.
    state().unlocked_areas.push_back("moonlit_terrace");
    ASSERT_TRUE(state().purchased_upgrades.empty());
    EXPECT_EQ(card("unlock_moonlit_terrace", "Upgrades").buy.look, BuyLook::Unlocked);
    EXPECT_EQ(card("unlock_moonlit_terrace", "Upgrades").ownership, "Unlocked");

    // A requirement met by its area alone: the terrace's needs are only the nook.
    state().unlocked_areas = {"main_room", "reading_nook"};
    EXPECT_TRUE(model.missing_requirements(entry("unlock_moonlit_terrace")).empty());
    // With the terrace itself off the list and the nook open, the lock gives way to the plain
    // price.
    EXPECT_EQ(card("unlock_moonlit_terrace", "Upgrades").buy.text, "1500g");
}

TEST_F(ShopModelTest, ConfirmedUpgradesApplyAtOnce) {
    PurchaseOutcome nook = model.confirm({"unlock_reading_nook", 1, "upgrade", 800});
    EXPECT_EQ(nook.status, PurchaseStatus::Bought);
    EXPECT_EQ(nook.toast, "🎉 Reading Nook unlocked!");
    EXPECT_EQ(areas.opened, (std::vector<std::string>{"reading_nook"}));
    // An area upgrade is remembered by its unlocked area alone and is not added to the purchased
    // upgrades.
    EXPECT_TRUE(state().purchased_upgrades.empty());

    // The crate's toast and the unlock share the one toast line.
    PurchaseOutcome terrace = model.confirm({"unlock_moonlit_terrace", 1, "upgrade", 1500});
    // This purchase relies on the one above: without the nook it would be refused. The unlock
    // message comes first and the opener's lines follow, separated by line breaks.
    EXPECT_EQ(terrace.toast, "🎉 Moonlit Terrace unlocked!\n🍸 A crate for the bar!");
    // 800 for the nook and 1500 for the terrace.
    EXPECT_EQ(state().gold, 5000 - 2300);

    PurchaseOutcome pilot = model.confirm({"pilot_apprentice", 1, "upgrade", 300});
    EXPECT_EQ(pilot.toast, "🎉 Pilot Apprentice unlocked!");
    // An upgrade without an area is recorded here instead.
    EXPECT_EQ(state().purchased_upgrades, (std::vector<std::string>{"pilot_apprentice"}));
    EXPECT_TRUE(state().pending_deliveries.empty());
}

TEST_F(ShopModelTest, ConfirmRefusesWhatNoLongerFitsAndChargesNothing) {
    state().purchased_upgrades = {"pilot_apprentice"};
    state().unlocked_areas.push_back("reading_nook");
    struct Case {
        ShopPurchase purchase;
        PurchaseStatus status;
    };
    // The refusals are an upgrade already purchased, an area already open and an id that does not
    // exist. The attic is the one sale, showing that the setup does allow buying. 200 chairs at 35
    // cost 7000, more than the 5000 at hand.
    for (const Case& c : std::vector<Case>{
             {{"pilot_apprentice", 1, "upgrade", 300}, PurchaseStatus::Refused},
             {{"unlock_reading_nook", 1, "upgrade", 800}, PurchaseStatus::Refused},
             {{"unlock_attic", 1, "upgrade", 300}, PurchaseStatus::Bought},
             {{"no_such_upgrade", 1, "upgrade", 5}, PurchaseStatus::Refused},
             {{"chair", 200, "furniture", 35}, PurchaseStatus::TooLittleGold},
         }) {
        // Reset for each case, because buying the attic changes the gold, the areas and the
        // opener's record.
        state().gold = 5000;
        state().unlocked_areas = {"main_room", "reading_nook"};
        areas.opened.clear();
        const PurchaseOutcome outcome = model.confirm(c.purchase);
        EXPECT_EQ(outcome.status, c.status) << c.purchase.item_id;
        if (c.status != PurchaseStatus::Bought) {
            EXPECT_EQ(state().gold, 5000) << c.purchase.item_id;
            EXPECT_TRUE(areas.opened.empty()) << c.purchase.item_id;
        }
    }
    // Takes the nook away again, so the requirement is checked on confirming and not just when the
    // card is drawn.
    state().unlocked_areas = {"main_room"};
    EXPECT_EQ(model.confirm({"unlock_moonlit_terrace", 1, "upgrade", 1500}).status,
              PurchaseStatus::Refused)
        << "the nook is needed first";
    // The attic was bought in the loop, but as an area it leaves no entry here.
    EXPECT_EQ(state().purchased_upgrades, (std::vector<std::string>{"pilot_apprentice"}));
    EXPECT_TRUE(state().pending_deliveries.empty());
}

TEST_F(ShopModelTest, GoodsArriveAsDeliveriesOfTheirType) {
    state().day = 4;
    model.confirm({"chair", 2, "furniture", 35});
    model.confirm({"fern", 1, "decoration", 25});
    model.confirm({"lily_seeds", 3, "seed", 8});
    // From day 4 the furniture takes two days and arrives on day 6; the decoration and the seeds
    // come on day 5. The list keeps the order of purchase.
    EXPECT_EQ(state().pending_deliveries,
              (std::vector<PendingDelivery>{{"chair", 2, 6, "furniture"},
                                            {"fern", 1, 5, "decoration"},
                                            {"lily_seeds", 3, 5, "seed"}}));
    // 2 × 35 for the chairs, 25 for the fern and 3 × 8 for the seeds.
    EXPECT_EQ(state().gold, 5000 - 70 - 25 - 24);
}

TEST_F(ShopModelTest, GuidedFirstShopSellsOnlyOatMilkUntilItIsBought) {
    guide();
    // Puts milk and coffee beans on the menu with none in stock, so the buy-all bar would have
    // something to order; guidance alone disables it below.
    state().active_menu = {"latte"};
    ASSERT_TRUE(model.guided());
    for (const ShopTabDef& t : SHOP_TABS)
        EXPECT_EQ(model.tab_enabled(t), t.name == GUIDED_TAB) << t.name;
    EXPECT_TRUE(card("oat_milk", "Ingredients").buy.pulses);
    EXPECT_FALSE(card("oat_milk", "Ingredients").buy.disabled);
    EXPECT_TRUE(card("milk", "Ingredients").buy.disabled);
    EXPECT_FALSE(card("milk", "Ingredients").buy.pulses);
    // Goods on other tabs are blocked card by card as well, not just by their disabled tab.
    EXPECT_TRUE(card("fern", "Decorations").buy.disabled);
    EXPECT_TRUE(model.buy_all().disabled);
    EXPECT_EQ(model.buy_all_now().status, PurchaseStatus::Refused);

    // Confirming another ingredient leaves the guidance running.
    EXPECT_FALSE(model.confirm({"milk", 1, "ingredient", 3}).guidance_ended);
    EXPECT_TRUE(model.guided());
    // The id is what ends the guidance, with no set quantity: seven cartons do as well as one.
    EXPECT_TRUE(model.confirm({"oat_milk", 7, "ingredient", 4}).guidance_ended);
    EXPECT_FALSE(model.guided());
    // Ending it also clears the pending flag in the state, and the tabs and cards open up without
    // the model being rebuilt.
    EXPECT_FALSE(state().tutorial_shop_pending);
    EXPECT_TRUE(model.tab_enabled(tab("Decorations")));
    EXPECT_FALSE(card("fern", "Decorations").buy.disabled);

    // Once the hint is marked seen, a pending flag left in an old story guides nothing.
    state().tutorial_shop_pending = true;
    state().tutorial_seen = {SHOP_STEP};
    EXPECT_FALSE(model.guided());
}

// Underscores become spaces and each word gets a capital. An empty key stays empty.
TEST(ShopWords, CapitalisedWordsTurnKeysIntoTitles) {
    EXPECT_EQ(capitalised_words("herb_floral"), "Herb Floral");
    EXPECT_EQ(capitalised_words("walls_floors"), "Walls Floors");
    EXPECT_EQ(capitalised_words("tea"), "Tea");
    EXPECT_EQ(capitalised_words(""), "");
}

}  // namespace
}  // namespace game::test
