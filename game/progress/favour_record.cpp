/*
 * Reads and writes an accepted favour as a flat Record, with the fields inherited from FavourOffer
 * beside its own.
 */
#include "game/progress/favour_record.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

int whole(const Record& record, const char* key) {
    // A number outside the int range stops at the nearest limit, so the cast cannot change its
    // sign.
    return static_cast<int>(std::clamp<long long>(record_int(record, key), INT_MIN, INT_MAX));
}

}  // namespace

FavourRecord FavourRecord::from_json(const Record& record) {
    FavourRecord f;
    f.character_id = record_text(record, "character_id");
    f.kind = record_text(record, "kind");
    f.target = record_text(record, "target");
    f.count = whole(record, "count");
    f.progress = whole(record, "progress");
    f.asked_day = whole(record, "asked_day");
    f.expires_day = whole(record, "expires_day");
    // Kept with the favour so that one announced before saving is not announced again after
    // loading: refresh_readiness emits only when this flag was false.
    f.ready = record_bool(record, "ready");
    return f;
}

Record FavourRecord::to_json() const {
    return Record{{"character_id", character_id},
                  {"kind", kind},
                  {"target", target},
                  {"count", count},
                  {"progress", progress},
                  {"asked_day", asked_day},
                  {"expires_day", expires_day},
                  {"ready", ready}};
}

}  // namespace game
