#pragma once
// One tile of the edit tray: an item and how many copies of it the tile stands for,
// placed in the room or held in the owned items.

#include <string>

namespace game {

struct EditTrayEntry {
    std::string id;
    std::string name;
    int count = 1;
    std::string icon;
    bool placed = false;
    // The item whose colour variants the tile offers.
    std::string colour_id;
    int variant = 0;
    // The tile's swatches recolour placed copies.
    bool recolour = false;

    bool operator==(const EditTrayEntry&) const = default;
};

}  // namespace game
