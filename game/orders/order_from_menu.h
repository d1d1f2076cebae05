#pragma once
// The order a guest places for a menu item: the item's recipe and serving, and the milk
// the guest prefers, or the first stocked one when that is out.

#include "game/orders/guest_order.h"
#include "game/state/count_map.h"
#include "game/state/item_catalogue.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 4> MILK_IDS = {"oat_milk", "soy_milk", "almond_milk",
                                                             "milk"};

// The first of MILK_IDS the guest likes, else "milk".
std::string preferred_milk(const Record& guest);
// "milk" while the pantry holds any, else the first of MILK_IDS in stock, else "milk".
std::string first_stocked_milk(const CountMap& stock);
// The brew numbers are left to the guest's body, which the caller copies in.
GuestOrder order_from_menu(const Record& item, bool is_food, const Record& guest,
                           const ItemCatalogue& catalogue, const CountMap& stock);

}  // namespace game
