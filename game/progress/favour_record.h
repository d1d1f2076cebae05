#pragma once
// A favour a guest may ask today (FavourOffer), the accepted favour the player works on
// (FavourRecord) and what handing one in paid (FavourReward).

#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

struct FavourOffer {
    std::string kind;
    // An item id, or for "talk_to" a guest id.
    std::string target;
    int count = 0;

    // No favour: the guest asks nothing today.
    bool empty() const { return kind.empty(); }
    bool operator==(const FavourOffer&) const = default;
};

struct FavourRecord : FavourOffer {
    // The guest who asked.
    std::string character_id;
    // 1 once a "talk_to" target's conversation was counted.
    int progress = 0;
    int asked_day = 0;
    int expires_day = 0;
    // Readiness as last announced.
    bool ready = false;

    bool operator==(const FavourRecord&) const = default;

    // Counts and days as whole numbers (0 when missing), `ready` as a boolean.
    static FavourRecord from_json(const Record& record);
    Record to_json() const;
};

struct FavourReward {
    int gold = 0;
    int points = 0;
};

}  // namespace game
