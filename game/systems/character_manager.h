#pragma once
// The guest roster: every guest's record, the seated guests and their comfort. Until the
// roster rules land every guest is known but none is seated or unlocked by batch.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/item_catalogue_record.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int COMFORT_MAX = 2;

class CharacterManager : public GlobalService {
  public:
    explicit CharacterManager(Services& services) : GlobalService(services, "CharacterManager") {}

    // Stores every guest of every batch by id, and every secret menu item by its id.
    void load_roster(const Record& data);

    // An empty record for an unknown id.
    const Record& get_character_data(std::string_view character_id) const;
    const Record& get_secret_menu_item(std::string_view item_id) const;
    // In roster order.
    const std::vector<std::string>& get_all_character_ids() const { return ids_; }
    std::vector<std::string> get_seated_ids() const { return {}; }
    int get_comfort(std::string_view character_id) const;
    // The guest's `gift_config` block, or an empty record.
    Record get_gift_config(std::string_view character_id) const;
    std::string get_display_texture(std::string_view character_id) const;
    void record_observer_interaction(std::string_view character_id);
    // Answers the ids of guests that a newly earned batch brought in.
    std::vector<std::string> check_batch_unlock() { return {}; }

    // (character_id, new_comfort, old_comfort).
    engine::Signal<const std::string&, int, int> comfort_changed;

  protected:
    // Reads the guest data file.
    void start() override;

  private:
    std::vector<std::string> ids_;
    std::map<std::string, Record, std::less<>> characters_;
    std::map<std::string, Record, std::less<>> secret_items_;
    std::map<std::string, int, std::less<>> comfort_;
    Record empty_ = Record::object();
};

}  // namespace game
