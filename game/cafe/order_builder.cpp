/*
 * Turns a guest id into a filled order in two stages: a menu record is selected, then combined
 * with the guest's record, the inventory and an optional brew profile. Ordinary orders go through
 * choose(), which can change game state, and are reported to the behaviour object; golden ones
 * look their item up directly and do neither. Both share build(), and extra notes are written onto
 * its result afterwards.
 */
#include "game/cafe/order_builder.h"

#include "engine/core/log.h"
#include "game/guests/behavior.h"
#include "game/orders/order_from_menu.h"
#include "game/state/game_state.h"
#include "game/state/guest_records.h"

namespace game {
namespace {

constexpr const char* TUTORIAL_GUEST = "mochi";
constexpr const char* TUTORIAL_DRINK = "hot_cocoa";

void copy_brew(GuestOrder& order, std::optional<BrewProfile> brew) {
    // Without a profile, the order keeps the brew values it already had.
    if (!brew) return;
    order.brew_lo = brew->lo;
    order.brew_hi = brew->hi;
    order.brew_speed = brew->speed;
}

}  // namespace

std::string guest_name(const Record& guest, const std::string& id) {
    return record_text(guest, "name", id);
}

GuestOrder OrderBuilder::build(const std::string& id, const Record& item,
                               std::optional<BrewProfile> brew) const {
    const Record& guest = guests_.get_character_data(id);
    GuestOrder order = order_from_menu(item, state_.is_food_item(item), guest, state_.catalogue(),
                                       state_.inventory);
    copy_brew(order, brew);
    return order;
}

// An empty record means nothing can be made. The two output arguments are written only when they
// apply, so the caller must initialise them.
Record OrderBuilder::choose(const std::string& id, std::string& wanted_sold_out, bool& tutorial) {
    state_.ensure_default_menu();
    std::vector<Record> wishes;
    std::vector<Record> makeable;
    for (const std::string& item_id : state_.active_menu) {
        Record item = state_.get_menu_item_by_id(item_id);
        // Unknown items, and food while the stove is not ready, enter neither list, so they are
        // never reported as a sold-out wish.
        if (item.empty() || (state_.is_food_item(item) && !state_.stove_ready)) continue;
        // The copy must be made before the move below empties item.
        if (state_.can_make_item(item)) makeable.push_back(item);
        wishes.push_back(std::move(item));
    }
    if (state_.tutorial_first_order_pending && id == TUTORIAL_GUEST) {
        // Cleared before the stock check, so the tutorial order is lost if the drink cannot be
        // made at this moment.
        state_.tutorial_first_order_pending = false;
        const Record& cocoa = state_.catalogue().get_drink_by_id(TUTORIAL_DRINK);
        if (!cocoa.empty() && state_.can_make_item(cocoa)) {
            tutorial = true;
            return cocoa;
        }
    }
    if (!wishes.empty()) {
        Record wish = behavior_.pick_order(id, wishes);
        if (!wish.empty() && state_.can_make_item(wish)) return wish;
        // The guest wishes from the whole list first. If that item cannot be made, its name is
        // kept and a second pick is made from makeable; the name stays even if the start-drink
        // fallback is used.
        if (!wish.empty()) wanted_sold_out = record_text(wish, "name");
        Record fallback = behavior_.pick_order(id, makeable);
        if (!fallback.empty()) return fallback;
    }
    for (const Record& drink : state_.catalogue().get_drinks())
        if (record_text(drink, "available") == "start" && state_.can_make_item(drink)) return drink;
    engine::log_warn("", "[Café] No makeable menu items — get_drinks() size: " +
                             std::to_string(state_.catalogue().get_drinks().size()));
    return {};
}

std::optional<GuestOrder> OrderBuilder::generate(const std::string& id,
                                                 std::optional<BrewProfile> brew) {
    std::string wanted_sold_out;
    bool tutorial = false;
    const Record item = choose(id, wanted_sold_out, tutorial);
    if (item.empty()) return std::nullopt;
    behavior_.note_ordered(id, record_text(item, "id"));
    GuestOrder order = build(id, item, brew);
    order.wanted_sold_out = wanted_sold_out;
    order.tutorial = tutorial;
    order.description = guest_name(guests_.get_character_data(id), id) +
                        " ordered: " + record_text(item, "name", "?");
    return order;
}

std::optional<GuestOrder> OrderBuilder::golden(const std::string& id, const std::string& item_id,
                                               std::optional<BrewProfile> brew) const {
    const Record item = state_.get_menu_item_by_id(item_id);
    if (item.empty()) return std::nullopt;
    GuestOrder order = build(id, item, brew);
    // build() consults the inventory and may leave sold-out notes, which a golden order must not
    // carry.
    order.wanted_sold_out.clear();
    order.milk_sold_out.clear();
    order.tutorial.reset();
    order.golden = true;
    order.description =
        guest_name(guests_.get_character_data(id), id) + " — a quiet, knowing order";
    return order;
}

}  // namespace game
