/*
 * Holds one active order and its prepared result, and settles serves. The usual path is
 * begin_order, prepare, take_prepared, then serve_order, with a signal after each step except the
 * taking. serve_order works from its arguments alone and leaves the active order in place, so
 * ending that order takes a separate call. Settling is split in two: settle computes the earnings
 * without changing anything, and apply hands them to the relationship, gold and storybook
 * services.
 */
#include "game/orders/order_system.h"

#include "engine/core/log.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {
namespace {

// Added on each side of the band: comfort 0.5 moves both edges by 2.
constexpr double SWEET_SPOT_WIDEN_PER_COMFORT = 4.0;
constexpr double SWEET_SPOT_MIN_WIDTH = 4.0;

}  // namespace

const CocktailData& OrderSystem::cocktail_data() {
    if (!cocktails_) cocktails_ = CocktailData::read(services().content());
    return *cocktails_;
}

void OrderSystem::begin_order(std::string_view character_id, const GuestOrder& order) {
    // An order for nobody could never be prepared, and its board would never close.
    if (character_id.empty()) {
        engine::log_warn("OrderSystem.begin_order", "no character_id");
        return;
    }
    character_id_ = std::string(character_id);
    order_ = order;
    // A result prepared for the previous order must not be served for the new one.
    prepared_.reset();
    // Listeners get local copies, so one that begins or clears an order during the signal does not
    // change the values the others receive.
    const std::string guest = character_id_;
    const GuestOrder copy = order_;
    order_placed.emit(guest, copy);
}

void OrderSystem::prepare(std::string_view item_id, double accuracy, bool correct_milk, bool magic,
                          bool by_hand, bool recipe_used, std::string_view milk) {
    if (character_id_.empty()) {
        engine::log_warn("OrderSystem.prepare", "no active order");
        return;
    }
    ServePayload payload;
    payload.character_id = character_id_;
    payload.item_id = std::string(item_id);
    payload.accuracy = accuracy;
    payload.correct_milk = correct_milk;
    payload.magic = magic;
    payload.by_hand = by_hand;
    payload.recipe_used = recipe_used;
    payload.milk = std::string(milk);
    // Preparing again replaces the earlier result, and it is stored before the signal so listeners
    // can already take it.
    prepared_ = payload;
    const std::string guest = character_id_;
    order_prepared.emit(guest, payload.item_id);
}

std::optional<ServePayload> OrderSystem::take_prepared() {
    std::optional<ServePayload> taken = std::move(prepared_);
    // Moving from an optional leaves it holding a moved-from value; without the reset
    // has_prepared() would stay true.
    prepared_.reset();
    return taken;
}

void OrderSystem::serve_order(std::string_view character_id, const Record& payload) {
    serve_order(character_id, ServePayload::from_json(payload));
}

void OrderSystem::serve_order(std::string_view character_id, const ServePayload& payload) {
    if (character_id.empty()) {
        engine::log_warn("OrderSystem.serve_order", "no character_id");
        return;
    }
    const std::string guest(character_id);
    // Must come before apply, which adds points, because the reward is worked out from the points
    // held before the serve.
    const ServeSettlement settlement = settle(guest, payload);
    // The last_ fields are set before apply and the signal, so whatever those set off reads this
    // serve and not the one before.
    last_tip = settlement.reward.tip;
    last_serve_by_hand = payload.by_hand;
    last_serve_recipe_used = payload.recipe_used;
    apply(guest, payload, settlement);
    order_served.emit(guest, settlement.stars);
}

void OrderSystem::apply(const std::string& guest, const ServePayload& payload,
                        const ServeSettlement& settlement) {
    // Told of every serve, even one with 0 stars, which earns neither points nor gold.
    services().relationship_system().notify_serve(guest, payload.item_id, settlement.stars,
                                                  payload.magic);
    if (settlement.stars > 0) {
        services().relationship_system().add_points(guest, settlement.points_added);
        services().game_state().add_gold(settlement.gold_added);
    }
    if (settlement.liked)
        services().storybook_system().record_favourite_food(guest, payload.item_id);
    if (settlement.stars >= 3) services().storybook_system().record_perfect_serve(guest);
}

ServeSettlement OrderSystem::settle(std::string_view character_id,
                                    const ServePayload& payload) const {
    ServeSettlement s;
    s.stars = serve_stars(payload.accuracy, payload.correct_milk, perfect_accuracy());
    s.liked = is_liked(character_id, payload);
    s.base_price = base_price_of(payload.item_id);
    ServeFacts facts;
    facts.stars = s.stars;
    facts.liked = s.liked;
    facts.magic = payload.magic;
    facts.comfort = services().character_manager().get_comfort(character_id);
    facts.base_price = s.base_price;
    facts.points_before = services().relationship_system().get_points(character_id);
    s.reward = serve_reward(facts, modifiers());
    // Without stars both amounts keep their default 0, whatever the reward holds.
    if (s.stars > 0) {
        const bool duo = services().character_manager().is_duo(character_id);
        // Only the points double for a duo guest: 6 become 12, while the gold stays the same.
        s.points_added = duo ? s.reward.points * 2 : s.reward.points;
        s.gold_added = s.reward.gold;
    }
    return s;
}

ServeModifiers OrderSystem::modifiers() const {
    return ServeModifiers{comfort_relationship_modifier, comfort_tip_modifier,
                          relationship_price_modifier};
}

int OrderSystem::base_price_of(std::string_view item_id) const {
    const GameState& state = services().game_state();
    Record item = state.get_menu_item_by_id(item_id);
    // The menu entry comes first; the general item lookup is used only when the menu has none.
    if (item.empty()) item = state.get_item_by_id(item_id);
    const auto it = item.is_object() ? item.find("base_price") : item.end();
    // No usable number means BASE_GOLD, whereas a price of zero, below zero or not finite means 0.
    if (it == item.end() || !it->is_number()) return BASE_GOLD;
    const double price = it->get<double>();
    if (!std::isfinite(price) || price <= 0.0) return 0;
    // The fraction is cut off, so 12.9 gives 12. The cap is needed because converting a double too
    // large for int is undefined.
    return price >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(price);
}

bool OrderSystem::is_liked(std::string_view character_id, const ServePayload& payload) const {
    const Record& guest = services().character_manager().get_character_data(character_id);
    const std::vector<std::string> liked = record_texts(guest, "liked_items");
    // Without any liked items the answer is settled, and the menu lookup is spared.
    if (liked.empty()) return false;
    const Record item = services().game_state().get_menu_item_by_id(payload.item_id);
    return is_liked_serve(record_texts(item, "ingredients"), payload.milk, liked);
}

void OrderSystem::abandon_order() {
    if (character_id_.empty()) return;
    // Cleared before the signal, so listeners find no active order and may begin a new one that
    // survives; the values they receive come from clear().
    const auto [guest, order] = clear();
    order_abandoned.emit(guest, order);
}

void OrderSystem::give_up_order() {
    if (character_id_.empty()) return;
    // Same steps as abandon_order; only the signal differs, which lets listeners treat the two
    // endings apart.
    const auto [guest, order] = clear();
    order_given_up.emit(guest, order);
}

void OrderSystem::cancel_order() {
    const std::string guest = character_id_;
    // Here the signal goes out first, so listeners can still read the order that failed. With no
    // active guest there is no signal, but a leftover prepared result is still dropped.
    if (!guest.empty()) order_failed.emit(guest);
    clear();
}

std::pair<std::string, GuestOrder> OrderSystem::clear() {
    std::pair<std::string, GuestOrder> was{std::move(character_id_), std::move(order_)};
    // A moved-from string or order holds an unspecified value, so each is set back explicitly; the
    // empty id is what marks that no order is active.
    character_id_.clear();
    order_ = GuestOrder{};
    prepared_.reset();
    return was;
}

double OrderSystem::perfect_accuracy() const {
    const double bonus = services().game_state().upgrade_total("perfect_zone", "perfect_bonus");
    // The upgrade bonus lowers the accuracy needed, but never below MIN_PERFECT_ACCURACY.
    return std::max(MIN_PERFECT_ACCURACY, PERFECT_ACCURACY - bonus);
}

std::pair<double, double> OrderSystem::get_adjusted_sweet_spot(double low, double high,
                                                               double comfort) {
    const double widen = comfort * SWEET_SPOT_WIDEN_PER_COMFORT;
    const double lo = low - widen;
    const double hi = high + widen;
    // Negative comfort narrows the band and could even cross its edges. For 40 to 44 at comfort
    // -0.5 both edges land on 42, so the result is rebuilt around the middle as 40 to 44.
    if (hi - lo >= SWEET_SPOT_MIN_WIDTH) return {lo, hi};
    const double mid = (low + high) / 2.0;
    return {mid - SWEET_SPOT_MIN_WIDTH / 2.0, mid + SWEET_SPOT_MIN_WIDTH / 2.0};
}

}  // namespace game
