#pragma once
// One purchase on its way to the café; it arrives on the morning of `arrives_day`.

#include <nlohmann/json.hpp>

#include <string>

namespace game {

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
