#pragma once
// One record of the "upgrades" list: a shop upgrade, or a skill node when it names a skill.

#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct UpgradeEntry {
    std::string id;
    std::string name;
    std::string note;
    std::string icon;
    int price = 0;
    std::string effect;
    int level = 0;
    double pilot_perfect = 0.0;
    double pilot_good = 0.0;
    double pilot_acceptable = 0.0;
    std::string area;
    std::vector<std::string> requirements;
    std::string skill;
    int xp_cost = 0;
    // The whole record: the effect's value field is named by the effect.
    Record record = Record::object();

    static UpgradeEntry from_record(const Record& record);

    // The real under `field` (the effect's value field), 0.0 when absent.
    double value(std::string_view field) const;
    bool is_skill_node() const { return !skill.empty(); }
    bool sold_in_shop() const { return skill.empty(); }
};

}  // namespace game
