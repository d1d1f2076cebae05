#include "game/progress/favour_system.h"

#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

void FavourSystem::expire_stale() {
    const int today = services().game_state().day;
    Record kept = Record::array();
    std::vector<std::string> expired;
    for (const Record& favour : active_) {
        if (record_int(favour, "expires_day") < today) {
            expired.push_back(record_text(favour, "character_id"));
        } else {
            kept.push_back(favour);
        }
    }
    active_ = std::move(kept);
    for (const std::string& id : expired) favour_expired.emit(id);
}

Record FavourSystem::favour_for(std::string_view character_id) const {
    for (const Record& favour : active_) {
        if (record_text(favour, "character_id") == character_id) return favour;
    }
    return Record::object();
}

void FavourSystem::load_data(const Record& data) {
    active_ = Record::array();
    if (!data.is_object() || !data.contains("active") || !data["active"].is_array()) return;
    for (const Record& f : data["active"]) {
        if (!f.is_object()) continue;
        active_.push_back(Record{{"character_id", record_text(f, "character_id")},
                                 {"kind", record_text(f, "kind")},
                                 {"target", record_text(f, "target")},
                                 {"count", record_int(f, "count")},
                                 {"progress", record_int(f, "progress")},
                                 {"asked_day", record_int(f, "asked_day")},
                                 {"expires_day", record_int(f, "expires_day")},
                                 {"ready", record_bool(f, "ready")}});
    }
}

}  // namespace game
