#pragma once
// The café's four areas, in the order the game lists them: the id that data and saves
// use, the world's room node that shows the area, its name as the player reads it
// (translated when shown), and whether a fresh story has it open.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CafeArea {
    std::string_view id;
    std::string_view room_name;
    std::string_view display_name;
    bool opening = false;
};

inline constexpr std::array<CafeArea, 4> CAFE_AREAS = {{
    {"main_room", "MainRoom", "Main room", true},
    {"garden_patio", "GardenPatio", "Garden patio", true},
    {"reading_nook", "ReadingNook", "Reading nook", false},
    {"moonlit_terrace", "MoonlitTerrace", "Moonlit terrace", false},
}};

// The terrace's bar comes with a crate of bottles.
inline constexpr std::string_view TERRACE_AREA = CAFE_AREAS[3].id;

// Null for an id outside the table.
inline const CafeArea* find_cafe_area(std::string_view id) {
    for (const CafeArea& area : CAFE_AREAS)
        if (area.id == id) return &area;
    return nullptr;
}

// The areas a fresh story has open, in table order.
inline std::vector<std::string> opening_areas() {
    std::vector<std::string> ids;
    for (const CafeArea& area : CAFE_AREAS)
        if (area.opening) ids.emplace_back(area.id);
    return ids;
}

}  // namespace game
