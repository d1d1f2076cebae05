/*
 * Turns a pouch line into a JSON object and back through the same two keys; a missing count reads
 * as 0.
 */
#include "game/state/seed_pouch_entry.h"

#include "engine/io/json_util.h"

namespace game {

SeedPouchEntry SeedPouchEntry::from_json(const nlohmann::json& j) {
    return {engine::get_string(j, "seed_id"), engine::get_int(j, "count", 0)};
}

nlohmann::json SeedPouchEntry::to_json() const {
    return {{"seed_id", seed_id}, {"count", count}};
}

}  // namespace game
