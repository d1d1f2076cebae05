/*
 * Converts a pending gift to and from its saved record; both directions must use the same four
 * keys, or a gift would come back with defaults after a load.
 */
#include "game/progress/pending_gift.h"

#include "engine/io/json_util.h"

namespace game {

PendingGift PendingGift::from_json(const Record& j) {
    PendingGift gift;
    gift.character_id = engine::get_string(j, "character_id");
    gift.threshold = engine::get_int(j, "threshold");
    gift.item = engine::get_object(j, "item");
    gift.drop_day = engine::get_int(j, "drop_day");
    return gift;
}

Record PendingGift::to_json() const {
    return Record{{"character_id", character_id},
                  {"threshold", threshold},
                  {"item", item},
                  {"drop_day", drop_day}};
}

}  // namespace game
