#pragma once
// The guests' decision rules: what a guest orders, which free seat it takes, how its
// comfort stretches its patience and which emote shows a change of comfort. It
// remembers only each guest's recent orders of the current game day.

#include "engine/core/math.h"
#include "game/guests/behavior_weights.h"
#include "game/guests/order_picker.h"
#include "game/guests/recent_orders.h"
#include "game/state/season_facts.h"
#include "game/guests/seat_pick_context.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The red heart with the emoji variation selector, and the broken heart.
inline constexpr const char* EMOTE_HAPPY = "\u2764\uFE0F";
inline constexpr const char* EMOTE_DISCOMFORT = "\U0001F494";

class Behavior : public GlobalService {
  public:
    explicit Behavior(Services& services) : GlobalService(services, "Behavior") {}

    BehaviorWeights weights;

    // The calendar that orders read; without one they know no weather and no season.
    void set_season_facts(const SeasonFacts* seasons) { seasons_ = seasons; }

    // One record of the pool, or an empty record for an empty pool.
    Record pick_order(std::string_view character_id, const std::vector<Record>& pool);
    void note_ordered(std::string_view character_id, std::string_view item_id);
    // The index of the chosen seat position; nothing for an empty list.
    std::optional<size_t> pick_seat(std::string_view character_id,
                                    std::span<const engine::Vec2> seats,
                                    const SeatPickContext& context);
    double patience_multiplier(std::string_view character_id) const;
    std::string comfort_emote(std::string_view character_id, double new_comfort,
                              double old_comfort) const;
    std::string comfort_emote_seated(std::string_view character_id, double comfort) const;

    // Today's orders of the guest, oldest first.
    std::vector<std::string> recent_orders(std::string_view character_id) const {
        return recent_.of(character_id);
    }

  private:
    void check_day();
    OrderFacts order_facts(std::string_view character_id) const;

    RecentOrders recent_;
    const SeasonFacts* seasons_ = nullptr;
};

}  // namespace game
