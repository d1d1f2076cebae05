/*
 * Presses its way through the shop panel and checks what that does to the game state, the toasts
 * and the panel's own controls. Menu, stock and tutorial flag are set before open_shop, while gold
 * may also change with the shop open. Purchases arrive either through the buttons and the popup or
 * straight through confirm, and are judged by the gold left and by the goods or areas gained.
 * Frames run between steps so that layout, folds and fading colours catch up before the next look.
 */
#include "game/ui/shop.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/ui/item_detail.h"
#include "game/ui/purchase_popup.h"
#include "game/world/toast_display.h"
#include "tests/game/ui/panel_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// Joining the toast group is what lets the shop's messages land here; each text is kept in order,
// so back() is the latest one.
struct HeardToasts : engine::Node, ToastDisplay {
    HeardToasts() : Node("Toasts") { add_to_group(ToastDisplay::GROUP); }
    void flash_toast(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class ShopTest : public PanelTest {
  protected:
    // The toast listener joins the tree before the shop, so it is in place for the first message.
    // The closing frame lays the panel out, which positions must have before anything is clicked.
    Shop& open_shop() {
        toasts_ = tree_.root()->make_child<HeardToasts>();
        Shop& shop = add_panel<Shop>();
        shop.open();
        frame();
        return shop;
    }
    engine::Button* tab(Shop& shop, const char* name) {
        return shop.tabs()->get_node_as<engine::Button>(name);
    }
    // Looks the section up by its key at each call, so a test gets the node that stands there now
    // and not one from before a tap or purchase.
    engine::Control* section(Shop& shop, const std::string& key) {
        return shop.sections()->get_node_as<engine::Control>(key);
    }
    // Returns the part of a section that folding hides; the head is a separate child and stays
    // tappable. Null when the section itself is missing.
    engine::Control* cards(Shop& shop, const std::string& key) {
        engine::Control* box = section(shop, key);
        return box ? box->get_node_as<engine::Control>("Cards") : nullptr;
    }

    // Owned by the tree's root, and null until open_shop has run.
    HeardToasts* toasts_ = nullptr;
};

// Closes and reopens the same Shop: the Seeds tab and the folded garden_seeds must come back as
// they were, while water_seeds, never tapped, stays unfolded. Folds are asked for by tab and
// section together.
TEST_F(ShopTest, TabsAndFoldsFollowTapsAndLastUntilTheGameCloses) {
    Shop& shop = open_shop();
    ASSERT_TRUE(shop.is_open());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(shop.tabs()->children().size(), SHOP_TABS.size());
    EXPECT_EQ(tab(shop, "Decorations")->theme_type_variation(), "PrimaryButton");
    EXPECT_EQ(tab(shop, "Seeds")->theme_type_variation(), "IconButton");
    EXPECT_EQ(shop.gold_label()->text(), std::to_string(state().gold) + "g");

    click(tab(shop, "Seeds"));
    frame();
    EXPECT_EQ(shop.current_tab(), "Seeds");
    ASSERT_NE(section(shop, "garden_seeds"), nullptr);

    // A drag that starts on a head scrolls; only a tap folds it.
    engine::Control* head = section(shop, "garden_seeds")->get_node_as<engine::Control>("Head");
    drag(head, head->global_rect().center() + engine::Vec2{0, 60});
    EXPECT_FALSE(shop.collapsed("Seeds", "garden_seeds"));
    click(section(shop, "garden_seeds")->get_node_as<engine::Control>("Head"));
    frame();
    EXPECT_TRUE(shop.collapsed("Seeds", "garden_seeds"));
    EXPECT_FALSE(cards(shop, "garden_seeds")->is_visible());

    bool closed = false;
    shop.closed.connect([&closed] { closed = true; });
    click(shop.close_button());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(shop.is_open());
    EXPECT_FALSE(state().interaction_active);
    shop.open();
    frame();
    EXPECT_EQ(shop.current_tab(), "Seeds");
    EXPECT_FALSE(cards(shop, "garden_seeds")->is_visible());
    EXPECT_TRUE(cards(shop, "water_seeds")->is_visible());
}

// With espresso alone on the menu and nothing in stock or on its way, the bar has to offer the
// full target of coffee beans and nothing else. At a price of 3 and a target of 10, for example,
// it would read 30g.
TEST_F(ShopTest, BuyAllChargesOnceAndTooLittleGoldFlashesTheGold) {
    state().active_menu = {"espresso"};
    state().inventory = CountMap{};
    state().pending_deliveries.clear();
    Shop& shop = open_shop();
    click(tab(shop, "Ingredients"));
    frame();
    auto* buy_all = section(shop, std::string(RECOMMENDED_KEY))
                        ->get_node_as<engine::Button>("BuyAllBar/BuyAll");
    ASSERT_NE(buy_all, nullptr);
    // The expected price passes through shop_price, not straight from the catalogue, so the test
    // follows whatever that call makes of it.
    const int price = state().shop_price(
        static_cast<int>(record_int(state().get_item_by_id("coffee_beans"), "price")));
    EXPECT_EQ(buy_all->text(), "Buy all · " + std::to_string(price * REC_TARGET_STOCK) + "g");

    // One gold cannot pay for the restock, so the press must order nothing and only flash the
    // label.
    state().gold = 1;
    click(buy_all);
    EXPECT_TRUE(state().pending_deliveries.empty());
    // Untinted, the green channel is 1, so a red flash shows as a drop in green. It is read before
    // any frame runs, then again after 30 frames, when the tint must be gone.
    EXPECT_LT(shop.gold_label()->modulate().g, 0.5f) << "the gold flashes red";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(shop.gold_label()->modulate().g, 1.0f);

    state().gold = 1000;
    click(buy_all);
    frame();
    EXPECT_EQ(state().gold, 1000 - price * REC_TARGET_STOCK);
    // Bought goods wait as pending deliveries, and these already count as stock: that is why the
    // bar then says fully stocked and is disabled.
    EXPECT_EQ(state().pantry().get_pending_count("coffee_beans"), REC_TARGET_STOCK);
    ASSERT_FALSE(toasts_->texts.empty());
    EXPECT_EQ(toasts_->texts.back(),
              "🛒 Restocked recommended items to 10 — arrives tomorrow morning");
    buy_all = section(shop, std::string(RECOMMENDED_KEY))
                  ->get_node_as<engine::Button>("BuyAllBar/BuyAll");
    EXPECT_EQ(buy_all->text(), FULLY_STOCKED);
    EXPECT_TRUE(buy_all->is_disabled());
}

// Calls confirm directly, without the popup. The terrace must end up among the unlocked areas and
// not in purchased_upgrades, although the purchase is of the kind "upgrade"; 5000 gold less 1500
// leaves 3500.
TEST_F(ShopTest, UnlockingTheTerraceToastsTheUnlockWithTheCrateBeneathIt) {
    state().unlocked_areas = {"main_room", "garden_patio", "reading_nook"};
    state().gold = 5000;
    Shop& shop = open_shop();
    shop.confirm({"unlock_moonlit_terrace", 1, "upgrade", 1500});
    frame();
    EXPECT_EQ(state().gold, 3500);
    EXPECT_NE(
        std::find(state().unlocked_areas.begin(), state().unlocked_areas.end(), "moonlit_terrace"),
        state().unlocked_areas.end());
    EXPECT_TRUE(state().purchased_upgrades.empty());
    ASSERT_FALSE(toasts_->texts.empty());
    const std::string& last = toasts_->texts.back();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The crate line may follow anywhere after it.
    EXPECT_EQ(last.rfind("🎉 Moonlit Terrace unlocked!\n", 0), 0u) << last;
    EXPECT_NE(last.find(BAR_CRATE_TOAST), std::string::npos) << last;

    // The same confirmation again charges nothing.
    shop.confirm({"unlock_moonlit_terrace", 1, "upgrade", 1500});
    EXPECT_EQ(state().gold, 3500);
}

// The flag has to be set before the shop opens. While guided, a tap on a disabled tab leaves the
// current one as it was; buying oat milk ends the guidance and frees the tabs.
TEST_F(ShopTest, TheGuidedFirstShopLeavesOnlyIngredientsAndOatMilk) {
    state().tutorial_shop_pending = true;
    Shop& shop = open_shop();
    EXPECT_EQ(shop.automation_property("guided"), "true");
    for (const ShopTabDef& t : SHOP_TABS)
        EXPECT_EQ(tab(shop, std::string(t.name).c_str())->is_disabled(), t.name != GUIDED_TAB)
            << t.name;
    click(tab(shop, "Furniture"));
    frame();
    EXPECT_EQ(shop.current_tab(), "Decorations");
    click(tab(shop, "Ingredients"));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_LT(tab(shop, "Ingredients")->modulate().b, 0.99f) << "the tab pulses";

    shop.confirm({"oat_milk", 2, "ingredient", 4});
    frame();
    EXPECT_EQ(shop.automation_property("guided"), "false");
    EXPECT_FALSE(tab(shop, "Furniture")->is_disabled());
    EXPECT_EQ(state().pantry().get_pending_count("oat_milk"), 2);
}

// The popup joins the screen after the shop, as the game screen adds them; the shop finds it
// at the first buy button pressed.
TEST_F(ShopTest, ABuyButtonOpensThePopupAddedAfterTheShopAndItsConfirmBuys) {
    state().tutorial_shop_pending = true;
    Shop& shop = open_shop();
    PurchasePopup& popup = add_panel<PurchasePopup>();
    click(tab(shop, "Ingredients"));
    frame();
    // Folding these two shortens the list before the press on the dairy card. A section that is
    // not there is skipped.
    for (const char* fold : {"recommended", "powder"})
        if (section(shop, fold)) click(section(shop, fold)->get_node_as<engine::Control>("Head"));
    frame();
    auto* buy = cards(shop, "dairy")->get_node_as<engine::Button>("oat_milk/Column/Buy");
    ASSERT_NE(buy, nullptr);
    click(buy);
    ASSERT_TRUE(popup.is_open());
    // Taken just before the purchase, so the later check measures this one alone: one step up
    // makes the quantity 2, charged at twice the shop price.
    const std::int64_t gold = state().gold;
    click(popup.step_button(1));
    click(popup.confirm_button());
    frame();
    EXPECT_FALSE(popup.is_open());
    EXPECT_EQ(state().pantry().get_pending_count("oat_milk"), 2);
    EXPECT_EQ(state().gold, gold - 2 * state().shop_price(4));
    EXPECT_EQ(shop.automation_property("guided"), "false");
}

// A tap on a card shows its item card; a press of its buy button opens only the popup.
TEST_F(ShopTest, ACardTapOpensTheItemCardAndItsBuyButtonOnlyThePopup) {
    Shop& shop = open_shop();
    PurchasePopup& popup = add_panel<PurchasePopup>();
    ItemDetail& card = add_panel<ItemDetail>();
    auto* tile = cards(shop, "walls_floors")->get_node_as<engine::Control>("wallpaper_ivy");
    ASSERT_NE(tile, nullptr);
    click(tile->get_node_as<engine::Control>("Column/Thumb"));
    EXPECT_TRUE(card.is_open());
    EXPECT_FALSE(popup.is_open());
    EXPECT_TRUE(shop.is_open()) << "the card lies over the board";
    // The item card must be closed before the second half, or its is_open check could not tell an
    // old card from one opened by the buy button.
    card.close();
    frame();

    click(tile->get_node_as<engine::Control>("Column/Buy"));
    EXPECT_TRUE(popup.is_open());
    EXPECT_FALSE(card.is_open());
}

}  // namespace
}  // namespace game::test
