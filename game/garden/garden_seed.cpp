/*
 * Turns one seed record of the catalogue into a GardenSeed, giving each missing field its default
 * instead of failing. from_record is the way in; the local helpers narrow numbers to int and read
 * the two nested objects, the producer's and the seasonal crops'.
 */
#include "game/garden/garden_seed.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

// The clamp comes before the cast, so a record value of 3000000000 ends at INT_MAX and does not
// turn negative.
int whole(const Record& record, std::string_view key, int fallback) {
    return static_cast<int>(
        std::clamp<long long>(record_int(record, key, fallback), INT_MIN, INT_MAX));
}

std::optional<SeedProduce> produce_of(const Record& record) {
    const auto it = record.find("produces");
    // An empty object counts as no producer too. GardenSystem tells producers from crops by this
    // optional alone.
    if (it == record.end() || !it->is_object() || it->empty()) return std::nullopt;
    SeedProduce produce;
    produce.ingredient = record_text(*it, "ingredient");
    produce.amount = whole(*it, "amount", 1);
    produce.every_days = whole(*it, "every_days", 1);
    produce.requires_decor = record_text(*it, "requires_decor");
    return produce;
}

std::map<std::string, std::string> seasonal_grows_of(const Record& record) {
    std::map<std::string, std::string> by_season;
    const auto it = record.find("seasonal_grows");
    if (it == record.end() || !it->is_object()) return by_season;
    for (const auto& [season, grows] : it->items()) {
        // A season whose value is not text is dropped, and GardenSystem::resolve_grows then falls
        // back to `grows` for it.
        if (grows.is_string()) by_season[season] = grows.get<std::string>();
    }
    return by_season;
}

}  // namespace

GardenSeed GardenSeed::from_record(const Record& record) {
    GardenSeed seed;
    // Anything but an object gives the plain defaults: no id, 3 days, yield 0, soil.
    if (!record.is_object()) return seed;
    seed.id = record_text(record, "id");
    seed.grows = record_text(record, "grows");
    seed.grow_time_days = whole(record, "grow_time_days", 3);
    seed.yield = whole(record, "yield", 0);
    seed.regrow_days = whole(record, "regrow_days", 0);
    seed.seasonal_harvest = record_text(record, "seasonal_harvest");
    seed.seasonal_grows = seasonal_grows_of(record);
    seed.mystery_pool = record_texts(record, "mystery_pool");
    seed.sprite_variants = record_texts(record, "sprite_variants");
    seed.habitat = record_text(record, "habitat", "soil");
    seed.produces = produce_of(record);
    return seed;
}

}  // namespace game
