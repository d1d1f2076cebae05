/*
 * Turns one seat definition into a named marker node, copying its table and item so they no longer
 * depend on the definition.
 */
#include "game/cafe/seat_point.h"

namespace game {

SeatPoint::SeatPoint(int index, const SeatDef& seat)
    : Marker2D(NAME_PREFIX + std::to_string(index)),
      table_pos(seat.table_pos),
      item_id(seat.item_id) {
    set_position(seat.position);
    set_facing(seat.facing);
}

}  // namespace game
