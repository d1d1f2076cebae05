#pragma once
// What one guest orders from a pool of menu items: a request that names an item
// settles it, otherwise a draw weighted by each item's order score.

#include "engine/core/rng.h"
#include "game/guests/ai_profile.h"
#include "game/guests/behavior_weights.h"
#include "game/state/item_catalogue_record.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr std::array<std::string_view, 4> ITEM_REQUEST_TYPES = {
    "serve_item", "serve_item_perfect", "serve_item_on_weather", "serve_item_on_season"};

// Everything the choice reads about the guest and the day, gathered by `Behavior`.
struct OrderFacts {
    AiProfile profile;
    std::vector<std::string> liked_items;
    // The guest's own secret items that are unlocked.
    std::vector<std::string> signature_items;
    double relationship_points = 0.0;
    std::vector<std::string> recent_orders;
    // The active milestone's `request_condition`, or an empty record.
    Record request = Record::object();
    // Only read for a "serve_new" request.
    std::string newest_secret_item;
    std::string weather;
    std::vector<std::string> seasonal_item_ids;
};

class OrderPicker {
  public:
    OrderPicker(const BehaviorWeights& weights, OrderFacts facts)
        : weights_(weights), facts_(std::move(facts)) {}

    double score(const Record& item) const;
    // An empty record for an empty pool.
    Record pick(const std::vector<Record>& pool, engine::Rng& rng) const;

  private:
    // The pool item a request settles on; null when the request does not settle it.
    const Record* requested(const std::vector<Record>& pool) const;
    const Record* weighted_draw(const std::vector<Record>& pool, engine::Rng& rng) const;
    bool fits_weather(const Record& item) const;
    bool is_seasonal(const Record& item) const;

    const BehaviorWeights& weights_;
    OrderFacts facts_;
};

}  // namespace game
