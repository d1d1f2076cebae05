#pragma once
// A guest's brew window on the 0 to 100 gauge and the gauge's speed, by guest id: the
// body keeps it for the visit and every order the guest places carries a copy.

#include <array>
#include <string_view>
#include <utility>

namespace game {

struct BrewProfile {
    double lo = 40;
    double hi = 60;
    // Gauge units per second, before the board's own scaling.
    double speed = 28;

    bool operator==(const BrewProfile&) const = default;
};

inline constexpr std::array<std::pair<std::string_view, BrewProfile>, 4> BREW_PROFILES = {{
    {"relaxed", {32, 68, 18}},
    {"standard", {40, 60, 28}},
    {"demanding", {45, 55, 45}},
    {"rushed", {38, 62, 55}},
}};

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 12>
    CHARACTER_BREW_PROFILE = {{
        {"clover", "relaxed"},
        {"briar", "relaxed"},
        {"maple", "relaxed"},
        {"mochi", "standard"},
        {"rue", "standard"},
        {"sable", "standard"},
        {"nim", "standard"},
        {"ember", "standard"},
        {"bram", "standard"},
        {"vesper", "demanding"},
        {"soren", "demanding"},
        {"pip", "rushed"},
    }};

// "standard" for every guest the table does not list.
BrewProfile brew_profile_for(std::string_view character_id);

}  // namespace game
