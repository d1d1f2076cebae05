/*
 * Converts placed pieces to and from JSON, accepting either a full object or a bare item id, and
 * writing the object form.
 */
#include "game/state/placed_decor.h"

#include "engine/io/json_util.h"

namespace game {

PlacedDecor PlacedDecor::from_json(const nlohmann::json& j) {
    PlacedDecor d;
    // A bare id returns early, leaving the struct's defaults for position, area and variant.
    if (j.is_string()) {
        d.item_id = j.get<std::string>();
        return d;
    }
    d.item_id = engine::get_string(j, "item_id");
    const nlohmann::json position = engine::get_object(j, "position");
    d.x = engine::get_double(position, "x");
    d.y = engine::get_double(position, "y");
    d.flipped = engine::get_bool(j, "flipped");
    const std::string area = engine::get_string(j, "area");
    // An empty area does not overwrite the default "main_room".
    if (!area.empty()) d.area = area;
    d.variant = engine::get_int(j, "variant");
    return d;
}

nlohmann::json PlacedDecor::to_json() const {
    return {{"item_id", item_id},
            {"position", {{"x", x}, {"y", y}}},
            {"flipped", flipped},
            {"area", area},
            {"variant", variant}};
}

}  // namespace game
