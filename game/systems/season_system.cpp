#include "game/systems/season_system.h"

#include "game/systems/game_state.h"
#include "game/systems/services.h"

#include <algorithm>

namespace game {

void SeasonSystem::advance_day() {
    GameState& state = services().game_state();
    ++state.day;
    state.current_hour = state.day_start_hour();
    state.refill_stamina();
    state.garden_tended_today = false;
    day_started.emit(state.day, current_weather);
}

std::vector<std::string> SeasonSystem::get_seasonal_item_ids() const {
    const GameState& state = services().game_state();
    std::vector<std::string> ids;
    for (const Record* list : {&state.catalogue().get_drinks(), &state.catalogue().get_food()}) {
        for (const Record& item : *list) {
            if (record_text(item, "available") != "seasonal" ||
                record_text(item, "season") != state.season)
                continue;
            const std::string id = record_text(item, "id");
            if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace game
