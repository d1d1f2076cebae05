#pragma once
// One guest's order: what the service floor builds when it takes an order, and what
// the order board, the order service and the display's ticket read. An ordinary order
// says whether it is the tutorial's first; a golden one, which a serve resonance asks
// for, says that it is golden.

#include "game/state/item_catalogue_record.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct GuestOrder {
    std::string item_id;
    // The item's "name".
    std::string name;
    // The item's "ingredients", milk-choice ids included where the recipe has them.
    std::vector<std::string> ingredients;
    std::string description;
    bool requires_milk = false;
    // Set even when the item takes no milk.
    std::string required_milk;
    // Empty unless the item takes milk.
    std::string required_milk_name;
    bool is_food = false;
    // "hot" or "iced".
    std::string serving = "hot";
    // Names of what the guest wanted and the pantry could not give; ordinary orders only.
    std::string wanted_sold_out;
    std::string milk_sold_out;
    // Ordinary orders only.
    std::optional<bool> tutorial;
    // Golden orders only.
    bool golden = false;
    // From the guest's body, when it is present.
    std::optional<double> brew_lo;
    std::optional<double> brew_hi;
    std::optional<double> brew_speed;

    // A missing field, or one of another type, reads as its default; never throws.
    static GuestOrder from_json(const Record& record);
    // The fields an order does not have are left out.
    Record to_json() const;
    bool operator==(const GuestOrder&) const = default;
};

}  // namespace game
