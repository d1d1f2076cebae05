/*
 * Builds a typed upgrade from one JSON record and keeps the whole record beside the typed fields,
 * so that value() can still read a field whose name is known only at run time.
 */
#include "game/state/upgrade_entry.h"

#include <climits>

namespace game {

namespace {

// Narrows by saturating, so a price of 3000000000 becomes INT_MAX instead of wrapping to a
// negative number.
int clamped_int(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

UpgradeEntry UpgradeEntry::from_record(const Record& record) {
    UpgradeEntry entry;
    // Anything but an object gives an entry with every default, including an empty id.
    if (!record.is_object()) return entry;
    entry.record = record;
    entry.id = record_text(record, "id");
    // The id must be read first, because it stands in for a missing name.
    entry.name = record_text(record, "name", entry.id);
    entry.note = record_text(record, "note");
    entry.icon = record_text(record, "icon");
    entry.price = clamped_int(record_int(record, "price"));
    entry.effect = record_text(record, "effect");
    entry.level = clamped_int(record_int(record, "level"));
    entry.pilot_perfect = record_real(record, "pilot_perfect");
    entry.pilot_good = record_real(record, "pilot_good");
    entry.pilot_acceptable = record_real(record, "pilot_acceptable");
    entry.area = record_text(record, "area");
    entry.requirements = record_texts(record, "requirements");
    entry.skill = record_text(record, "skill");
    entry.xp_cost = clamped_int(record_int(record, "xp_cost"));
    return entry;
}

double UpgradeEntry::value(std::string_view field) const {
    return record_real(record, field);
}

}  // namespace game
