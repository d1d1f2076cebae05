#pragma once
// A guest's magic-sense block read with its defaults, and the responses the sense dialog
// offers for it: the guest's own right response among other guests' as wrong ones.

#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class RosterFacts;

inline constexpr const char* SENSE_RESOLVE = "resolve";
inline constexpr const char* SENSE_SERVE = "serve";

struct MagicSenseDef {
    static constexpr const char* DEFAULT_IMPRESSION = "something just out of reach";
    static constexpr const char* DEFAULT_RESPONSE = "be present with them";

    int unlock_at = 0;
    std::string impression = DEFAULT_IMPRESSION;
    std::string correct_response = DEFAULT_RESPONSE;
    std::string correct_action = SENSE_RESOLVE;
    std::string serve_item;

    // The guest record's "magic_sense"; `default_unlock` stands in for a missing "unlock_at".
    static MagicSenseDef from_guest(const Record& guest, int default_unlock);
};

struct SenseChoice {
    std::string text;
    bool correct = false;
    std::string action = SENSE_RESOLVE;
    std::string serve_item;
    // The guest whose own response the text is.
    std::string owner;

    // Settled by a serve rather than at once.
    bool hands_to_serve() const { return correct && action == SENSE_SERVE && !serve_item.empty(); }
};

inline constexpr size_t SENSE_WRONG_CHOICES = 2;

// The guest's right response and up to SENSE_WRONG_CHOICES other guests' responses (locked
// guests included) that are not empty and differ from it and from each other, shuffled.
std::vector<SenseChoice> sense_choices(std::string_view character_id, const RosterFacts& guests,
                                       engine::Rng& rng);

}  // namespace game
