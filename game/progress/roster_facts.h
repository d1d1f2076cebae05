#pragma once
// What the relationships, favours and the magic sense read of the guest roster beyond
// a guest's record: every guest in file order, who can visit, who is seated now, and
// the guest data's gift chances. The roster answers.

#include "game/state/guest_records.h"
#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class RosterFacts : public GuestRecords {
  public:
    // Locked batches included.
    virtual const std::vector<std::string>& get_all_character_ids() const = 0;
    // Of an open batch, and with its decor gate open: a guest that can come in today.
    virtual bool can_visit(std::string_view character_id) const = 0;
    // Every area, in seating order.
    virtual const std::vector<std::string>& get_seated_ids() const = 0;
    // An empty record when the guest data has none.
    virtual const Record& get_gift_config() const = 0;
};

}  // namespace game
