/*
 * Passes each field's initial value as the fallback, so the defaults are written only in the
 * struct.
 */
#include "game/cafe/meter_band.h"

namespace game {

MeterBand MeterBand::from_json(const Record& record) {
    MeterBand band;
    band.lo = record_real(record, "lo", band.lo);
    band.hi = record_real(record, "hi", band.hi);
    band.state = record_text(record, "state", band.state);
    band.core = record_real(record, "core", band.core);
    return band;
}

}  // namespace game
