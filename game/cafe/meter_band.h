#pragma once
// One target band of the brew meter: its span on the 0 to 100 bar, the state that
// colours it and the half-width of its gold core.

#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

struct MeterBand {
    double lo = 0.0;
    double hi = 0.0;
    // "pending", "perfect", "good" or "miss"; anything else draws as "pending".
    std::string state = "pending";
    // In bar points, centred on the band; 0 for none.
    double core = 0.0;

    // A missing field, or one of another type, reads as its default.
    static MeterBand from_json(const Record& record);
    bool operator==(const MeterBand&) const = default;
};

}  // namespace game
