#pragma once
// A milestone's gift on its way (PendingGift, saved under "pending_gifts") and the
// line it leaves when it is handed over on a morning (DeliveredGift).

#include "game/state/item_catalogue_record.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

// The `type` of a milestone's `gift_item`; "none" gives nothing.
inline constexpr std::array<std::string_view, 4> MILESTONE_GIFT_TYPES = {"none", "lore",
                                                                         "ingredient", "seed"};

struct PendingGift {
    std::string character_id;
    int threshold = 0;
    // A copy of the milestone's `gift_item`: {type, id, quantity}.
    Record item = Record::object();
    // The first game day on which it is due.
    int drop_day = 0;

    bool operator==(const PendingGift&) const = default;

    // Missing or mistyped members read as the defaults; reals are cut to whole days.
    static PendingGift from_json(const Record& j);
    Record to_json() const;
};

struct DeliveredGift {
    std::string character_id;
    // The item's display name (not translated).
    std::string name;
    std::string item_id;
    // "lore", "ingredient" or "seed".
    std::string type;

    bool operator==(const DeliveredGift&) const = default;
};

}  // namespace game
