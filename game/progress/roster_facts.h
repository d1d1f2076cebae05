#pragma once
// What the relationships read of the guest roster beyond a guest's record: every
// guest in file order, who is seated now, and the guest data's gift chances. The
// roster answers.

#include "game/state/guest_records.h"
#include "game/state/item_catalogue_record.h"

#include <string>
#include <vector>

namespace game {

class RosterFacts : public GuestRecords {
  public:
    // Locked batches included.
    virtual const std::vector<std::string>& get_all_character_ids() const = 0;
    // Every area, in seating order.
    virtual const std::vector<std::string>& get_seated_ids() const = 0;
    // An empty record when the guest data has none.
    virtual const Record& get_gift_config() const = 0;
};

}  // namespace game
