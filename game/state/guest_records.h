#pragma once
// The guest data as GameState reads it: a guest's record and the guests' secret menu
// items. The guest roster holds them.

#include "game/state/item_catalogue_record.h"

#include <string_view>

namespace game {

class GuestRecords {
  public:
    virtual ~GuestRecords() = default;
    // An empty record for an unknown id.
    virtual const Record& get_character_data(std::string_view character_id) const = 0;
    virtual const Record& get_secret_menu_item(std::string_view item_id) const = 0;
};

}  // namespace game
