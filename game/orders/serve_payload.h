#pragma once
// One prepared item waiting to be served, read from a record with the serve defaults
// so that an empty or partial payload still settles.

#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

struct ServePayload {
    std::string character_id;
    std::string item_id;
    double accuracy = 0.5;
    bool correct_milk = true;
    bool magic = false;
    bool by_hand = false;
    bool recipe_used = false;
    std::string milk;

    static ServePayload from_json(const Record& record);
    Record to_json() const;
    bool operator==(const ServePayload&) const = default;
};

}  // namespace game
