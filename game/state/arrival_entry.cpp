/*
 * Builds arrival lines from a delivery or from JSON and writes them back as JSON.
 */
#include "game/state/arrival_entry.h"

#include "engine/io/json_util.h"
#include "game/state/pending_delivery.h"

namespace game {

// The name and note stay empty, so the display falls back to the item's own name and a note chosen
// by type.
ArrivalEntry ArrivalEntry::from_delivery(const PendingDelivery& delivery) {
    ArrivalEntry e;
    e.item_id = delivery.item_id;
    e.quantity = delivery.quantity;
    e.type = delivery.type;
    e.arrives_day = delivery.arrives_day;
    return e;
}

ArrivalEntry ArrivalEntry::from_json(const nlohmann::json& j) {
    ArrivalEntry e;
    e.item_id = engine::get_string(j, "item_id");
    e.quantity = engine::get_int(j, "quantity", 1);
    e.type = engine::get_string(j, "type");
    e.name = engine::get_string(j, "name");
    e.note = engine::get_string(j, "note");
    // The day stays unset when the member is missing or as_int64 gives nothing, which keeps "no
    // day" apart from day 0.
    if (const auto* day = engine::find_member(j, "arrives_day")) {
        if (auto v = engine::as_int64(*day)) e.arrives_day = static_cast<int>(*v);
    }
    return e;
}

nlohmann::json ArrivalEntry::to_json() const {
    nlohmann::json j = {{"item_id", item_id}, {"quantity", quantity}, {"type", type}};
    // The item id, quantity and type are written even when they hold defaults; these three members
    // only when set.
    if (!name.empty()) j["name"] = name;
    if (!note.empty()) j["note"] = note;
    if (arrives_day) j["arrives_day"] = *arrives_day;
    return j;
}

}  // namespace game
