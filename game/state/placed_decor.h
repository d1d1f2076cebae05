#pragma once
// One placed piece of furniture or decoration, in the placed list's order.

#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

inline constexpr const char* DEFAULT_DECOR_AREA = "main_room";

struct PlacedDecor {
    std::string item_id;
    // Room coordinates as the room gave them; kept as reals so a save keeps them exactly.
    double x = 0.0;
    double y = 0.0;
    bool flipped = false;
    std::string area = DEFAULT_DECOR_AREA;
    int variant = 0;

    bool operator==(const PlacedDecor&) const = default;

    engine::Vec2 position() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    void set_position(engine::Vec2 p) {
        x = p.x;
        y = p.y;
    }

    // A bare id stands for that item at the origin; anything else that is not an
    // object gives a record with an empty id. Never throws.
    static PlacedDecor from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

}  // namespace game
