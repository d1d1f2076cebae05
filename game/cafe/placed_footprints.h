#pragma once
// The placed pieces of a room as simple footprints on its floor, and its seats as
// dots, drawn while the pieces have no pictures of their own. Tables, seats and the
// rest each have their own colour, so a player can tell them apart.

#include "engine/core/node_2d.h"
#include "game/state/placed_decor.h"
#include "game/world/seat_builder.h"

#include <vector>

namespace game {

class PlacedFootprints : public engine::Node2D {
  public:
    static constexpr engine::Vec2 FOOT_HALF{26.0f, 13.0f};
    static constexpr float PIECE_HEIGHT = 18.0f;
    static constexpr float SEAT_DOT_RADIUS = 4.0f;

    explicit PlacedFootprints(std::string name = "PlacedItems") : Node2D(std::move(name)) {}

    void show(std::vector<PlacedDecor> pieces, std::vector<SeatDef> seats);
    const std::vector<PlacedDecor>& pieces() const { return pieces_; }

    void draw(engine::Canvas& canvas) override;

  private:
    std::vector<PlacedDecor> pieces_;
    std::vector<SeatDef> seats_;
};

}  // namespace game
