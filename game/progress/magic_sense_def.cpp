/*
 * Reads a guest record's sense block into a MagicSenseDef and builds the dialog's answers from
 * such blocks. sense_choices() reads the asked guest's block first, then gathers differing
 * responses from the other guests, and uses the random generator both to pick the wrong ones and
 * to mix the final list.
 */
#include "game/progress/magic_sense_def.h"

#include "engine/core/rng.h"
#include "game/progress/roster_facts.h"

#include <algorithm>
#include <climits>

namespace game {

MagicSenseDef MagicSenseDef::from_guest(const Record& guest, int default_unlock) {
    MagicSenseDef def;
    def.unlock_at = default_unlock;
    if (!guest.is_object() || !guest.contains("magic_sense")) return def;
    const Record& block = guest["magic_sense"];
    // Clamped while still wide, so a stored 5000000000 becomes INT_MAX instead of wrapping in the
    // cast.
    def.unlock_at = static_cast<int>(
        std::clamp<long long>(record_int(block, "unlock_at", default_unlock), INT_MIN, INT_MAX));
    def.impression = record_text(block, "impression", DEFAULT_IMPRESSION);
    def.correct_response = record_text(block, "correct_response", DEFAULT_RESPONSE);
    def.correct_action = record_text(block, "correct_action", SENSE_RESOLVE);
    def.serve_item = record_text(block, "serve_item");
    return def;
}

std::vector<SenseChoice> sense_choices(std::string_view character_id, const RosterFacts& guests,
                                       engine::Rng& rng) {
    const MagicSenseDef own = MagicSenseDef::from_guest(guests.get_character_data(character_id), 0);
    std::vector<SenseChoice> wrong;
    for (const std::string& other : guests.get_all_character_ids()) {
        if (other == character_id) continue;
        // A guest without a block yields DEFAULT_RESPONSE here, so that text can appear as a wrong
        // answer too, but once at most.
        std::string text =
            MagicSenseDef::from_guest(guests.get_character_data(other), 0).correct_response;
        const bool collected = std::any_of(wrong.begin(), wrong.end(),
                                           [&](const SenseChoice& c) { return c.text == text; });
        if (text.empty() || text == own.correct_response || collected) continue;
        wrong.push_back({std::move(text), false, SENSE_RESOLVE, "", other});
    }
    // Shuffled before the cut, or the first guests in file order would supply the wrong answers
    // every time. The second shuffle below keeps the right answer from always standing first.
    rng.shuffle(wrong);
    if (wrong.size() > SENSE_WRONG_CHOICES) wrong.resize(SENSE_WRONG_CHOICES);
    std::vector<SenseChoice> choices = {{own.correct_response, true, own.correct_action,
                                         own.serve_item, std::string(character_id)}};
    choices.insert(choices.end(), wrong.begin(), wrong.end());
    rng.shuffle(choices);
    return choices;
}

}  // namespace game
