#pragma once
// game/orders: a guest's order from the moment it is placed to the settling of its serve.
//
// The one order being prepared and its prepared result, and the settling of a serve:
// stars, relationship points, gold and tip, and what a serve sets off.

#include "engine/core/signal.h"
#include "game/orders/cocktail_data.h"
#include "game/orders/guest_order.h"
#include "game/orders/serve_payload.h"
#include "game/orders/serve_reward.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// What a serve earned, before the relationship service caps the stored points.
struct ServeSettlement {
    int stars = 0;
    bool liked = false;
    int base_price = BASE_GOLD;
    ServeReward reward;
    // The amount handed to add_points: doubled for the duo guest, 0 without stars.
    int points_added = 0;
    int gold_added = 0;
};

class OrderSystem : public GlobalService {
  public:
    explicit OrderSystem(Services& services) : GlobalService(services, "OrderSystem") {}

    double comfort_relationship_modifier = 0.1;
    double comfort_tip_modifier = 0.1;
    double relationship_price_modifier = 0.5;

    int last_tip = 0;
    bool last_serve_by_hand = false;
    bool last_serve_recipe_used = false;

    // A copy becomes the active order, replacing any other.
    void begin_order(std::string_view character_id, const GuestOrder& order);
    void prepare(std::string_view item_id, double accuracy, bool correct_milk, bool magic,
                 bool by_hand = false, bool recipe_used = false, std::string_view milk = "");
    // The stored payload, cleared; nullopt when none. The active order stays.
    std::optional<ServePayload> take_prepared();
    void serve_order(std::string_view character_id, const ServePayload& payload);
    // Reads the record with the payload defaults.
    void serve_order(std::string_view character_id, const Record& payload);
    void abandon_order();
    void give_up_order();
    void cancel_order();

    const std::string& get_current_character_id() const { return character_id_; }
    const GuestOrder& current_order() const { return order_; }
    bool has_prepared() const { return prepared_.has_value(); }
    const std::optional<ServePayload>& prepared() const { return prepared_; }

    double perfect_accuracy() const;
    // The guest's brewing band widened (or narrowed) by comfort, never under 4 wide.
    static std::pair<double, double> get_adjusted_sweet_spot(double low, double high,
                                                             double comfort);
    // What serving the payload to the guest would earn now, applying nothing.
    ServeSettlement settle(std::string_view character_id, const ServePayload& payload) const;

    // The terrace bar's data, read on first use and kept: its guest host and its board
    // share one reading.
    const CocktailData& cocktail_data();

    engine::Signal<const std::string&, const GuestOrder&> order_placed;
    engine::Signal<const std::string&, const std::string&> order_prepared;
    engine::Signal<const std::string&, int> order_served;
    engine::Signal<const std::string&> order_failed;
    engine::Signal<const std::string&, const GuestOrder&> order_abandoned;
    engine::Signal<const std::string&, const GuestOrder&> order_given_up;

  private:
    ServeModifiers modifiers() const;
    int base_price_of(std::string_view item_id) const;
    bool is_liked(std::string_view character_id, const ServePayload& payload) const;
    void apply(const std::string& character_id, const ServePayload& payload,
               const ServeSettlement& settlement);
    // Clears guest, order and payload; answers the guest and order that were active.
    std::pair<std::string, GuestOrder> clear();

    std::string character_id_;
    GuestOrder order_;
    std::optional<ServePayload> prepared_;
    std::optional<CocktailData> cocktails_;
};

}  // namespace game
