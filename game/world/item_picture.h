#pragma once
// The picture of one furniture or decoration piece, placed or carried, with what the
// room keeps on it: the item it shows, where it was placed, its colour variant, and how
// far it was lowered to sort in front of the host whose surface it stands on.

#include "engine/core/node_2d.h"

#include <string>

namespace game {

class ItemPicture : public engine::Node2D {
  public:
    explicit ItemPicture(std::string name = "ItemPicture") : Node2D(std::move(name)) {}

    std::string item_id;
    int variant = 0;
    engine::Vec2 placed_position;
    // Origin moved down by this, art up by it; 0 while on the floor.
    float surface_dy = 0.0f;
};

}  // namespace game
