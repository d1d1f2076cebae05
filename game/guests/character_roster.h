#pragma once
// The guest data as loaded: every guest's record by id in file order, the batches
// with their guests, the secret menu items of all guests by item id and the gift
// chances. Read once; it never changes while the game runs.

#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CharacterBatch {
    std::string id;
    // In file order; a guest already listed by an earlier batch is left out.
    std::vector<std::string> character_ids;
};

class CharacterRoster {
  public:
    // Replaces everything with the guests of `data`; anything but an object reads as empty.
    void load(const Record& data);

    // An empty record for an id that the data does not hold.
    const Record& character(std::string_view character_id) const;
    const Record& secret_item(std::string_view item_id) const;
    bool has_character(std::string_view character_id) const;
    const std::vector<std::string>& all_ids() const { return ids_; }
    const std::vector<CharacterBatch>& batches() const { return batches_; }
    const Record& gift_config() const { return gift_config_; }

  private:
    void add_character(const Record& guest, CharacterBatch& batch);

    std::vector<std::string> ids_;
    std::vector<CharacterBatch> batches_;
    std::map<std::string, Record, std::less<>> characters_;
    std::map<std::string, Record, std::less<>> secret_items_;
    Record gift_config_ = Record::object();
    Record empty_ = Record::object();
};

// The records of a list field, or an empty list for a missing field or another type.
const Record& record_list(const Record& record, std::string_view key);

}  // namespace game
