#pragma once
// The eleven preparation stations and what each one is on the board: where its
// ingredients land and its steam puffs rise (in the appliance box's units), its cooking
// sound and sound word, and its display name. Holds no state.

#include "engine/core/math.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

struct StationFacts {
    std::string_view id;
    engine::Vec2 landing;  // box units from the appliance box's top-left corner
    engine::Vec2 vent;     // where the puffs rise from while it cooks
    std::string_view cook_sound;
    std::string_view station_word;  // untranslated
    std::string_view display_name;  // untranslated; an unknown station is named a kettle
};

inline constexpr std::string_view DEFAULT_STATION = "pot";

// The landing point is the vent for every station but the steamer, whose food lands
// in its window while the steam leaves through its top.
inline constexpr std::array<StationFacts, 11> STATIONS = {{
    {"pot", {15, 6.4f}, {15, 6.4f}, "cook_bubble", "BLUB BLUB!", "Stock pot"},
    {"kettle", {15, 6.8f}, {15, 6.8f}, "cook_whistle", "FWEEEE!", "Brewing kettle"},
    {"pan", {15, 12.8f}, {15, 12.8f}, "cook_sizzle", "SIZZLE!", "Sauté pan"},
    {"oven", {15, 9.6f}, {15, 9.6f}, "cook_rumble", "POOF!", "Oven"},
    {"espresso", {15, 4.2f}, {15, 4.2f}, "cook_hiss", "PSSHHH!", "Espresso machine"},
    {"blender", {15, 5.4f}, {15, 5.4f}, "cook_whirr", "WHIRRRR!", "Blender"},
    {"cutting_board", {15, 14.4f}, {15, 14.4f}, "cook_chop", "CHOP CHOP!", "Cutting board"},
    {"mixing_bowl", {15, 9.2f}, {15, 9.2f}, "cook_stir", "SWISH SWISH!", "Mixing bowl"},
    {"toaster", {15, 8.4f}, {15, 8.4f}, "cook_toast", "TICK... POP!", "Toaster"},
    {"matcha", {15, 12.4f}, {15, 12.4f}, "cook_stir", "SHAKA SHAKA!", "Matcha bowl"},
    {"steamer", {9, 16.0f}, {15, 13.0f}, "cook_hiss", "HISSSS!", "Steamer"},
}};

bool is_station(std::string_view id);
// The station's facts; any other id is the pot's.
const StationFacts& station_facts(std::string_view id);

}  // namespace game
