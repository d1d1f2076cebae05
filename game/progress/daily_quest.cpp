/*
 * Reads and writes a DailyQuest as a Record with the same seven keys both ways, fitting stored
 * numbers into int on reading.
 */
#include "game/progress/daily_quest.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

int whole(const Record& record, const char* key, int fallback) {
    // Clamped before the cast: a stored 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(
        std::clamp<long long>(record_int(record, key, fallback), INT_MIN, INT_MAX));
}

}  // namespace

DailyQuest DailyQuest::from_json(const Record& record) {
    DailyQuest q;
    q.id = record_text(record, "id");
    q.type = record_text(record, "type");
    // Falls back to 1 because a target of 0 would make complete() true with no progress.
    q.target = whole(record, "target", 1);
    q.reward = whole(record, "reward", 0);
    q.difficulty = record_text(record, "difficulty");
    q.progress = whole(record, "progress", 0);
    q.claimed = record_bool(record, "claimed");
    return q;
}

Record DailyQuest::to_json() const {
    return Record{{"id", id},
                  {"type", type},
                  {"target", target},
                  {"reward", reward},
                  {"difficulty", difficulty},
                  {"progress", progress},
                  {"claimed", claimed}};
}

}  // namespace game
