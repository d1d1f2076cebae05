#pragma once
// One seat of the main room as a node of its spawn-point layer, named "Seat" and its
// index: the guest sits at its position, facing its way, at the table it names and
// on the piece it names ("" for a standing place at a bare table).

#include "engine/scene/nodes/marker_2d.h"
#include "game/world/seat_builder.h"

#include <string>

namespace game {

class SeatPoint : public engine::Marker2D {
  public:
    static constexpr const char* NAME_PREFIX = "Seat";

    SeatPoint(int index, const SeatDef& seat);

    engine::Vec2 table_pos;
    std::string item_id;
};

}  // namespace game
