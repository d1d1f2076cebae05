#include "game/progress/quest_system.h"

#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

void QuestSystem::roll_daily() {
    const int today = services().game_state().day;
    if (rolled_day_ == today) return;
    rolled_day_ = today;
    quests_ = Record::array();
}

bool QuestSystem::has_claimable() const {
    for (const Record& q : quests_) {
        if (!record_bool(q, "claimed") && record_int(q, "progress") >= record_int(q, "target", 1))
            return true;
    }
    return false;
}

void QuestSystem::load_data(const Record& data) {
    rolled_day_ = static_cast<int>(record_int(data, "rolled_day"));
    quests_ = data.is_object() && data.contains("quests") && data["quests"].is_array()
                  ? data["quests"]
                  : Record::array();
}

}  // namespace game
