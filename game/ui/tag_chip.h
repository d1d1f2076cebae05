#pragma once
// A small rounded tag lettered in its own colour: the kind and category pills of the item
// card and the items board. An accent tag ("NEW", "Placed", an item's kind) takes the
// theme's "FavChip" and "FavChipText"; a plain one "Chip" and "ChipLabel".

#include <string>

namespace engine {
class Node;
class PanelContainer;
}  // namespace engine

namespace game {

engine::PanelContainer& add_tag_chip(engine::Node& parent, const std::string& name,
                                     const std::string& text, bool accent);

}  // namespace game
