#pragma once
// Which facing a guest's art is drawn in when the art lacks the one wanted, and which
// way a guest looks while it stands or sits.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// For each wanted facing, the facings tried in order.
inline constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 3>>, 8>
    DIR_FALLBACKS = {{
        {"down", {"down", "down-right", "down-left"}},
        {"up", {"up", "up-right", "up-left"}},
        {"left", {"left", "down-left", "up-left"}},
        {"right", {"right", "down-right", "up-right"}},
        {"down-left", {"down-left", "left", "down"}},
        {"down-right", {"down-right", "right", "down"}},
        {"up-left", {"up-left", "left", "up"}},
        {"up-right", {"up-right", "right", "up"}},
    }};

// The facings to try for `wanted`: its fallbacks, or `wanted` alone when it has none.
std::vector<std::string_view> facings_to_try(std::string_view wanted);

// The seated facing when set; else down-left after a facing toward the left and
// down-right after any other.
std::string idle_facing(std::string_view facing, std::string_view seated_facing);

}  // namespace game
