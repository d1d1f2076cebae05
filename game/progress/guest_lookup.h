#pragma once
// What favours and the magic sense read of the guests: their records, every guest of
// the guest data, the ones that can visit now and the ones present. The composition
// root answers it from the guest roster.

#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GuestLookup {
  public:
    virtual ~GuestLookup() = default;
    // An empty record for an unknown id.
    virtual const Record& get_character_data(std::string_view character_id) const = 0;
    // Every guest, locked batches included, in file order.
    virtual const std::vector<std::string>& get_all_character_ids() const = 0;
    // Of an open batch, and with its decor gate open: a guest that can come in today.
    virtual bool can_visit(std::string_view character_id) const = 0;
    // Guests present in any room.
    virtual const std::vector<std::string>& get_seated_ids() const = 0;
};

}  // namespace game
