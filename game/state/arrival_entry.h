#pragma once
// One line of the morning's arrivals: a delivery, a gift or garden produce.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

struct PendingDelivery;

struct ArrivalEntry {
    std::string item_id;
    int quantity = 1;
    // "ingredient", "seed", "furniture" or "decoration" for deliveries; "gift"; "garden".
    std::string type;
    // Shown instead of the item's display name when not empty.
    std::string name;
    // Shown under the name when not empty; the card picks a note by type otherwise.
    std::string note;
    // Deliveries only: the day the delivery was due.
    std::optional<int> arrives_day;

    bool operator==(const ArrivalEntry&) const = default;

    static ArrivalEntry from_delivery(const PendingDelivery& delivery);
    static ArrivalEntry from_json(const nlohmann::json& j);
    // Leaves out the optional members that are absent.
    nlohmann::json to_json() const;
};

}  // namespace game
