#pragma once
// The shop's rules without a screen: what each tab sells and how it groups, the
// recommended restock and its buy-all, each card's lines and buy button, the guided first
// shop, and applying a confirmed purchase. The board (`Shop`) draws what this says.

#include "game/state/item_catalogue_record.h"
#include "game/state/text_fill.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameState;

struct ShopTabDef {
    std::string_view name;
    // The catalogue type its entries are bought as.
    std::string_view type;
    // The chip of a card whose entry has no category.
    std::string_view tag;
};

inline constexpr std::array<ShopTabDef, 5> SHOP_TABS = {{
    {"Decorations", "decoration", "Decor"},
    {"Furniture", "furniture", "Furniture"},
    {"Ingredients", "ingredient", ""},
    {"Seeds", "seed", "Seed"},
    {"Upgrades", "upgrade", "Upgrade"},
}};
inline constexpr std::string_view FIRST_SHOP_TAB = "Decorations";
inline constexpr std::string_view GUIDED_TAB = "Ingredients";
inline constexpr std::string_view GUIDED_ITEM = "oat_milk";

// Buy-all fills each recommended ingredient to this, stock and deliveries together.
inline constexpr int REC_TARGET_STOCK = 10;
inline constexpr std::string_view RECOMMENDED_KEY = "recommended";

struct ShopGroupLabel {
    std::string_view type;
    std::string_view key;
    std::string_view title;
};

inline constexpr std::array<ShopGroupLabel, 19> SHOP_GROUP_LABELS = {{
    {"furniture", "increases_capacity", "Seating & tables"},
    {"furniture", "ambience", "Ambience"},
    {"furniture", "weather_forecast", "Utility"},
    {"furniture", "garden_plots", "Garden expansion"},
    {"furniture", "tree_bed", "Garden expansion"},
    {"furniture", "honey_production", "Garden helpers"},
    {"seed", "garden_seeds", "Garden seeds"},
    {"seed", "water_seeds", "Water seeds — grow on the pond"},
    {"seed", "mushroom_spores", "Spores — grow on the mushroom log"},
    {"seed", "tree_seeds", "Tree seeds — grow on a tree bed"},
    {"upgrade", "expansion", "Café expansions"},
    {"upgrade", "pilot", "Pilot mode — hands-free service"},
    {"upgrade", "manual", "Hand brewing — the prep panel"},
    {"upgrade", "general", "Everyday — moving and carrying"},
    {"decoration", "walls_floors", "Walls & floors"},
    {"decoration", "main_room", "Main room"},
    {"decoration", "garden_patio", "Garden patio"},
    {"decoration", "reading_nook", "Reading nook"},
    {"decoration", "moonlit_terrace", "Moonlit terrace"},
}};

inline constexpr const char* NOTHING_HERE = "Nothing here yet.";
inline constexpr const char* RECOMMENDED_TITLE = "⭐ Recommended — on today's menu";
inline constexpr const char* RESTOCK_LINE = "Restock each to %d";
inline constexpr const char* BUY_ALL_FORMAT = "Buy all · %dg";
inline constexpr const char* FULLY_STOCKED = "Fully stocked";
inline constexpr const char* RESTOCKED_TOAST =
    "🛒 Restocked recommended items to %d — arrives tomorrow morning";
inline constexpr const char* UNLOCKED_TOAST = "🎉 %s unlocked!";
inline constexpr const char* PRICE_FORMAT = "%dg";

// One side area opened, and the toasts that raised on the way (the terrace's crate).
class AreaOpener {
  public:
    virtual ~AreaOpener() = default;
    virtual std::vector<std::string> open_area(std::string_view area_id) = 0;
};

struct ShopSection {
    std::string key;
    // Shown, translated.
    std::string label;
    std::vector<Record> items;
};

enum class BuyLook { Soon, Unlocked, Locked, Price };

struct ShopBuyButton {
    BuyLook look = BuyLook::Price;
    std::string text;
    bool disabled = false;
    // The guided first shop's one button.
    bool pulses = false;
};

// A card's texts, every one shown as it stands (translated); empty means no such line.
struct ShopCard {
    std::string id;
    std::string name;
    std::string tag;
    std::string ownership;
    bool ownership_pink = false;
    std::string needs;
    std::string hint;
    ShopBuyButton buy;
};

struct ShopBuyAll {
    int total = 0;
    std::string caption;
    bool disabled = true;
};

// What the purchase popup confirmed.
struct ShopPurchase {
    std::string item_id;
    int quantity = 1;
    std::string item_type;
    int unit_price = 0;
};

enum class PurchaseStatus { Refused, TooLittleGold, Bought };

struct PurchaseOutcome {
    PurchaseStatus status = PurchaseStatus::Refused;
    // Shown at once, translated; empty for none.
    std::string toast;
    // The guided first shop ended with this purchase.
    bool guidance_ended = false;
};

class ShopModel {
  public:
    ShopModel(GameState& state, Translate tr, AreaOpener& areas);

    static const ShopTabDef* find_tab(std::string_view name);

    // The tab's entries for sale, in catalogue order.
    std::vector<Record> for_sale(const ShopTabDef& tab) const;
    static std::string group_key(std::string_view type, const Record& entry);
    std::string group_label(std::string_view type, std::string_view key) const;
    // The recommended section first (Ingredients only, when it has entries), then one
    // section per group in the order the groups are first met.
    std::vector<ShopSection> sections(const ShopTabDef& tab) const;
    // The on-menu ingredients for sale, the lowest stock plus deliveries first.
    std::vector<Record> recommended() const;
    ShopBuyAll buy_all() const;

    // An area upgrade counts as unlocked by its area, any other by ownership.
    bool upgrade_unlocked(const Record& upgrade) const;
    // The names of the requirements not yet unlocked; unknown ids are skipped.
    std::vector<std::string> missing_requirements(const Record& upgrade) const;
    ShopCard card(const Record& entry, const ShopTabDef& tab) const;

    bool guided() const;
    bool tab_enabled(const ShopTabDef& tab) const;
    // Whether a buy button for this entry may open the purchase popup.
    bool can_open_purchase(const Record& entry, const ShopTabDef& tab) const;

    PurchaseOutcome confirm(const ShopPurchase& purchase);
    PurchaseOutcome buy_all_now();

  private:
    int shortfall(std::string_view ingredient_id) const;
    std::string shown_price(const Record& entry) const;
    std::string ownership(const Record& entry, const ShopTabDef& tab) const;
    ShopBuyButton buy_button(const Record& entry, const ShopTabDef& tab) const;
    void apply_upgrade(const Record& upgrade, PurchaseOutcome& outcome);

    GameState& state_;
    Translate tr_;
    AreaOpener& areas_;
};

}  // namespace game
