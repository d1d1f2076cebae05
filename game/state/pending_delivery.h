#pragma once
// One purchase on its way to the café; it arrives on the morning of `arrives_day`.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace game {

// Days a purchase of the type waits before it arrives: furniture two, everything else
// one, and everything one while a fast-delivery upgrade is owned. The delivery queue
// and the purchase popup's arrival line both read it, so they cannot disagree.
int delivery_wait_days(std::string_view item_type, bool fast_delivery);

struct PendingDelivery {
    std::string item_id;
    int quantity = 1;
    int arrives_day = 0;
    // "ingredient", "seed", "furniture" or "decoration".
    std::string type;

    bool operator==(const PendingDelivery&) const = default;

    // Missing or mistyped members read as the defaults; never throws.
    static PendingDelivery from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

}  // namespace game
