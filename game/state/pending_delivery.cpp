/*
 * Works out delivery waits and converts pending deliveries to and from JSON.
 */
#include "game/state/pending_delivery.h"

#include "engine/io/json_util.h"

namespace game {

int delivery_wait_days(std::string_view item_type, bool fast_delivery) {
    if (fast_delivery) return 1;
    return item_type == "furniture" ? 2 : 1;
}

PendingDelivery PendingDelivery::from_json(const nlohmann::json& j) {
    PendingDelivery d;
    d.item_id = engine::get_string(j, "item_id");
    d.quantity = engine::get_int(j, "quantity", 1);
    // A delivery without a day reads as day 0, so it is already due when process_deliveries runs
    // on day 0 or later.
    d.arrives_day = engine::get_int(j, "arrives_day", 0);
    d.type = engine::get_string(j, "type");
    return d;
}

nlohmann::json PendingDelivery::to_json() const {
    return {
        {"item_id", item_id}, {"quantity", quantity}, {"arrives_day", arrives_day}, {"type", type}};
}

}  // namespace game
