#include "game/systems/behavior.h"

#include "engine/core/rng.h"
#include "game/systems/game_state.h"
#include "game/systems/services.h"

namespace game {

std::string Behavior::pick_order(std::string_view) {
    GameState& state = services().game_state();
    std::vector<std::string> makeable;
    for (const std::string& id : state.active_menu) {
        if (state.can_make_item(state.get_menu_item_by_id(id))) makeable.push_back(id);
    }
    if (makeable.empty()) return {};
    const auto pick =
        services().rng().randi_range(0, static_cast<std::int64_t>(makeable.size()) - 1);
    return makeable[static_cast<size_t>(pick)];
}

void Behavior::note_ordered(std::string_view, std::string_view) {}

int Behavior::pick_seat(std::string_view, int free_seats) {
    if (free_seats <= 0) return -1;
    return static_cast<int>(services().rng().randi_range(0, free_seats - 1));
}

double Behavior::patience_multiplier(std::string_view) const {
    return 1.0;
}

std::string Behavior::comfort_emote(std::string_view) const {
    return {};
}

std::string Behavior::comfort_emote_seated(std::string_view) const {
    return {};
}

}  // namespace game
