#pragma once
// What the player has learned about one guest: the served foods it liked, the stories
// of its milestones, the moments of the magic sense and the perfect serves.

#include "game/state/item_catalogue_record.h"

#include <string>
#include <vector>

namespace game {

struct StorybookEntry {
    // Item ids, each once, in the order first recorded.
    std::vector<std::string> favourite_foods;
    // Milestone story ids, each once, in unlock order.
    std::vector<std::string> stories;
    // Such as "resonance", each once.
    std::vector<std::string> memories;
    int perfect_serves = 0;

    bool operator==(const StorybookEntry&) const = default;

    // A list or the counter that is missing or mistyped reads as empty or 0, so an
    // entry is whole again once written; non-text list elements are dropped.
    static StorybookEntry from_json(const Record& j);
    Record to_json() const;
};

}  // namespace game
