#pragma once
// Every sound file the game can ask `Sfx` for, in one place: the interface sounds
// it plays by name, each guest's voices, the footsteps of the default surface, the
// notes of each seat instrument and the music. The content check and the tests
// walk this list, so a sound that is played but never made shows up there.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemCatalogue;

inline constexpr std::array<std::string_view, 30> UI_SOUNDS = {
    "ui_click",     "choice_hover", "door_chime",   "coin",           "resonance",  "plop",
    "dish_pop",     "brew_stop",    "chime_1",      "chime_2",        "chime_3",    "page_turn",
    "watering",     "purchase",     "prep_chop",    "prep_chop_miss", "prep_stir",  "prep_flip",
    "coffee_grind", "milk_pour",    "steam_hiss",   "cook_hiss",      "cook_stir",  "cook_sizzle",
    "cook_rumble",  "cook_whirr",   "cook_whistle", "cook_chop",      "cook_toast", "cook_bubble"};

inline constexpr std::string_view DEFAULT_STEP_SURFACE = "wood";
inline constexpr std::string_view DEFAULT_NOTE_FAMILY = "piano";

struct SoundFile {
    // What the file sounds for: a sound name, a guest id, a surface or a family.
    std::string owner;
    std::string path;
};

// All files for these guests and seat families, the default surface's steps and the music.
std::vector<SoundFile> sound_files(const std::vector<std::string>& guest_ids,
                                   const std::vector<std::string>& note_families);

// The "seat_sound" of every furniture, decoration and placeable gift, read as the seats
// read it, and the default family; each once, sorted.
std::vector<std::string> seat_sound_families(const ItemCatalogue& catalogue);

}  // namespace game
