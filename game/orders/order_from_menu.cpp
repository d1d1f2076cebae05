/*
 * Builds an order by copying the menu item's fields and then settling the milk: the guest's
 * preference first, replaced from stock only when the item offers a milk choice and the preferred
 * one is out.
 */
#include "game/orders/order_from_menu.h"

#include <algorithm>

namespace game {

std::string preferred_milk(const Record& guest) {
    const std::vector<std::string> liked = record_texts(guest, "liked_items");
    // The order of MILK_IDS decides, not that of the guest's list: a guest who likes soy and oat
    // gets oat.
    for (std::string_view milk : MILK_IDS)
        if (std::find(liked.begin(), liked.end(), milk) != liked.end()) return std::string(milk);
    return "milk";
}

std::string first_stocked_milk(const CountMap& stock) {
    // Asked first because "milk" stands last in MILK_IDS and the loop would prefer the others.
    if (stock.get("milk") > 0) return "milk";
    for (std::string_view milk : MILK_IDS)
        if (stock.get(milk) > 0) return std::string(milk);
    return "milk";
}

GuestOrder order_from_menu(const Record& item, bool is_food, const Record& guest,
                           const ItemCatalogue& catalogue, const CountMap& stock) {
    GuestOrder order;
    order.item_id = record_text(item, "id");
    order.name = record_text(item, "name");
    order.ingredients = record_texts(item, "ingredients");
    order.description = record_text(item, "description");
    const std::vector<std::string> modifiers = record_texts(item, "modifiers");
    order.requires_milk =
        std::find(modifiers.begin(), modifiers.end(), "milk_choice") != modifiers.end();
    order.required_milk = preferred_milk(guest);
    if (order.requires_milk && stock.get(order.required_milk) <= 0) {
        // The name must be taken before the next line replaces the id, or it would name the
        // substitute.
        order.milk_sold_out = catalogue.get_item_field(order.required_milk, "name");
        order.required_milk = first_stocked_milk(stock);
    }
    if (order.requires_milk)
        order.required_milk_name = catalogue.get_item_field(order.required_milk, "name");
    order.is_food = is_food;
    order.serving = record_text(item, "serving", "hot");
    // Holding false rather than nothing makes to_json write the field.
    order.tutorial = false;
    return order;
}

}  // namespace game
