#pragma once
// One of today's quests as drawn from the pool, with its progress and claim; also the
// form the save file keeps.

#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

struct DailyQuest {
    std::string id;
    std::string type;
    int target = 1;
    int reward = 0;
    // The tier it was drawn for.
    std::string difficulty;
    int progress = 0;
    bool claimed = false;

    bool complete() const { return progress >= target; }
    bool operator==(const DailyQuest&) const = default;

    // A missing target counts as 1; anything else missing reads as empty, 0 or false.
    static DailyQuest from_json(const Record& record);
    Record to_json() const;
};

}  // namespace game
