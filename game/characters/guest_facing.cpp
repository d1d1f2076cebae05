#include "game/characters/guest_facing.h"

namespace game {

std::vector<std::string_view> facings_to_try(std::string_view wanted) {
    for (const auto& [facing, tried] : DIR_FALLBACKS)
        if (facing == wanted) return {tried.begin(), tried.end()};
    return {wanted};
}

std::string idle_facing(std::string_view facing, std::string_view seated_facing) {
    if (!seated_facing.empty()) return std::string(seated_facing);
    return facing.find("left") != std::string_view::npos ? "down-left" : "down-right";
}

}  // namespace game
