#pragma once
// The pantry: the rules that move goods in and out of a story (stock, the seed pouch,
// deliveries on their way, the one-time grants) and the fixed goods they hand out.
// GameState owns it; the rules work on the story's own fields (`inventory`,
// `garden_inventory`, `pending_deliveries`, `owned_items`), whose names the save file
// and every reader share.

#include "game/state/arrival_entry.h"
#include "game/state/count_map.h"
#include "game/state/pending_delivery.h"
#include "game/state/seed_pouch_entry.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class GameState;

inline constexpr std::array<std::string_view, 4> STARTER_INGREDIENTS = {
    "coffee_beans", "matcha_powder", "coco_powder", "milk"};
inline constexpr int STARTER_INGREDIENT_STOCK = 20;
inline constexpr std::array<std::string_view, 6> STARTER_FURNITURE = {
    "cafe_table", "cafe_table", "cafe_chair", "cafe_chair", "counter_stool", "counter_stool"};
inline constexpr std::array<std::string_view, 2> STARTER_SKINS = {"wallpaper", "floor"};
inline constexpr std::array<std::pair<std::string_view, int>, 2> STARTER_SEEDS = {
    {{"chamomile_seeds", 2}, {"wildberry_seeds", 2}}};
inline constexpr std::array<std::pair<std::string_view, int>, 4> SHOP_LESSON_INGREDIENTS = {
    {{"honey", 3}, {"chamomile", 3}, {"ginger", 2}, {"wildberry", 2}}};
inline constexpr int BAR_STARTER_QUANTITY = 10;
inline constexpr std::string_view BAR_LIQUOR_CATEGORY = "liquor";

inline constexpr std::string_view SHOP_LESSON_MARKER = "onboarding_shop_bundle";
inline constexpr std::string_view BAR_STARTER_MARKER = "bar_starter_stock";

struct OnboardingGift {
    int day = 0;
    std::string_view item_id;
    // The gift waits until this hour of its day.
    double hour = 0.0;
    std::string_view note;
};

inline constexpr std::array<OnboardingGift, 2> ONBOARDING_GIFTS = {{
    {2, "pastry_display", 14.0,
     "A little something for the counter — the café's own housewarming gift."},
    {3, "picnic_blanket", 0.0,
     "A housewarming gift for the café — spread it out and it's another seat."},
}};

std::optional<OnboardingGift> onboarding_gift_for(int day);

class Pantry {
  public:
    explicit Pantry(GameState& state) : state_(state) {}

    // Stock and counts. Negative quantities are refused.
    void add_to_inventory(std::string_view item_id, int quantity = 1);
    void consume_ingredients(const std::vector<std::string>& ids);
    int get_owned_count(std::string_view id, std::string_view item_type) const;
    int get_pending_count(std::string_view id) const;

    // Seed pouch; a seed at 0 has no key, so counts of 0 or less are refused.
    void add_seed(std::string_view seed_id, int count = 1);
    int get_seed_count(std::string_view seed_id) const;
    bool use_seed(std::string_view seed_id);
    std::vector<SeedPouchEntry> get_available_seeds() const;

    // Deliveries; a negative quantity is refused.
    void queue_delivery(std::string_view item_id, int quantity, std::string_view item_type);
    // Days until a purchase of the type bought today arrives, by the owned upgrades.
    int delivery_wait(std::string_view item_type) const;
    std::vector<PendingDelivery> process_deliveries();
    std::string next_bundle_piece(std::string_view item_id) const;
    // The pieces that arrive for an item: its furniture bundle, else the id alone.
    std::vector<std::string> delivered_pieces(std::string_view item_id) const;

    // One-time grants.
    std::optional<ArrivalEntry> claim_onboarding_gift();
    bool onboarding_gift_claimed(int gift_day) const;
    CountMap claim_shop_lesson_ingredients();
    CountMap grant_bar_starter_stock();
    void grant_starter_goods();

  private:
    GameState& state_;
    // Days whose broken onboarding gift was already reported this run.
    std::set<int> warned_gift_days_;
};

}  // namespace game
