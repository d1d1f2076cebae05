#pragma once
// The quest data file as read: the pool of quest definitions and the gold a definition
// pays by difficulty when it names none, and the daily draw from that pool.

#include "game/progress/daily_quest.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

inline constexpr const char* QUESTS_FILE = "data/quests.json";

struct QuestDef {
    std::string id;
    std::string type;
    std::string difficulty;
    int target = 1;
    std::optional<int> reward;
};

class QuestBook {
  public:
    // Anything that is not an object of the file's shape reads as an empty book.
    static QuestBook from_json(const Record& data);

    const std::vector<QuestDef>& pool() const { return pool_; }
    const std::map<std::string, int, std::less<>>& reward_by_difficulty() const { return rewards_; }
    // The definition's own reward, else its difficulty's, else 0.
    int reward_of(const QuestDef& def) const;

    // One quest per tier of DAILY_SET: an available definition of the tier, one of a type
    // not drawn yet today when the tier has one; a tier with nothing available is skipped.
    std::vector<DailyQuest> draw(const std::vector<std::string>& unlocked_areas,
                                 engine::Rng& rng) const;

  private:
    std::vector<QuestDef> pool_;
    std::map<std::string, int, std::less<>> rewards_;
};

}  // namespace game
