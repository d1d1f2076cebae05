/*
 * Answers a guest's choices from the shared random source and the current game state. Orders and
 * seats are even draws that ignore which guest is asking, while the emotes follow from comfort
 * values and, for a drop in comfort, from who is seated.
 */
#include "game/systems/behavior.h"

#include "engine/core/rng.h"
#include "game/systems/character_manager.h"
#include "game/systems/game_state.h"
#include "game/systems/services.h"

#include <algorithm>

namespace game {

std::string Behavior::pick_order(std::string_view) {
    GameState& state = services().game_state();
    std::vector<std::string> makeable;
    for (const std::string& id : state.active_menu) {
        // The menu is filtered afresh on each call, so a change in what can be made counts from
        // the next pick.
        if (state.can_make_item(state.get_menu_item_by_id(id))) makeable.push_back(id);
    }
    // With nothing makeable the draw below would have an upper bound of -1.
    if (makeable.empty()) return {};
    const auto pick =
        services().rng().randi_range(0, static_cast<std::int64_t>(makeable.size()) - 1);
    return makeable[static_cast<size_t>(pick)];
}

void Behavior::note_ordered(std::string_view, std::string_view) {}

int Behavior::pick_seat(std::string_view, int free_seats) {
    if (free_seats <= 0) return -1;
    // Both bounds can be drawn: 3 free seats give 0, 1 or 2.
    return static_cast<int>(services().rng().randi_range(0, free_seats - 1));
}

double Behavior::patience_multiplier(std::string_view) const {
    return 1.0;
}

std::string Behavior::comfort_emote(std::string_view character_id, double new_comfort,
                                    double old_comfort) const {
    if (new_comfort > old_comfort) return EMOTE_HAPPY;
    // Past this line comfort has fallen, and a fall alone shows nothing: someone on this guest's
    // disliked list must also be among the seated ids.
    if (new_comfort == old_comfort) return {};
    const CharacterManager& roster = services().character_manager();
    const std::vector<std::string> disliked =
        record_texts(roster.get_character_data(character_id), "disliked_characters");
    for (const std::string& present : roster.get_seated_ids()) {
        if (std::find(disliked.begin(), disliked.end(), present) != disliked.end())
            return EMOTE_DISCOMFORT;
    }
    return {};
}

std::string Behavior::comfort_emote_seated(std::string_view, double comfort) const {
    if (comfort > 0.0) return EMOTE_HAPPY;
    if (comfort < 0.0) return EMOTE_DISCOMFORT;
    return {};
}

}  // namespace game
