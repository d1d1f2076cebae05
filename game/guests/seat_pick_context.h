#pragma once
// What the main room knows about the floor when a guest chooses a seat.

#include "engine/core/math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct SeatPickContext {
    // Guest id to the position of that guest's seat.
    std::map<std::string, engine::Vec2, std::less<>> seated;
    // Placed pieces the choosing guest favours.
    std::vector<engine::Vec2> fav_decor;
    std::optional<engine::Vec2> entrance;
};

}  // namespace game
