#pragma once
// Favours guests ask of the player. Until the favour rules land it keeps the active
// favours it is given and lets stale ones expire.

#include "engine/core/signal.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>

namespace game {

class FavourSystem : public GlobalService {
  public:
    explicit FavourSystem(Services& services) : GlobalService(services, "FavourSystem") {}

    // Drops every active favour whose expiry day lies before today.
    void expire_stale();
    // The active FavourRecord list.
    const Record& get_active() const { return active_; }
    // The guest's active favour, or an empty record.
    Record favour_for(std::string_view character_id) const;
    bool accept(std::string_view character_id) {
        (void)character_id;
        return false;
    }
    bool complete(std::string_view character_id) {
        (void)character_id;
        return false;
    }
    std::string label(const Record& favour) const { return record_text(favour, "kind"); }

    // {active: [...]}.
    Record get_save_data() const { return Record{{"active", active_}}; }
    void load_data(const Record& data);

    engine::Signal<const std::string&> favour_expired;

  private:
    Record active_ = Record::array();
};

}  // namespace game
