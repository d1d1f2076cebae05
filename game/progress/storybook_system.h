#pragma once
// The per-guest storybook: favourite foods, stories, memories and perfect serves.

#include "engine/core/signal.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <string>
#include <string_view>

namespace game {

class StorybookSystem : public GlobalService {
  public:
    explicit StorybookSystem(Services& services) : GlobalService(services, "StorybookSystem") {}

    void record_favourite_food(std::string_view character_id, std::string_view item_id);
    void record_perfect_serve(std::string_view character_id);
    void unlock_story(std::string_view character_id, std::string_view story_id);
    void unlock_memory(std::string_view character_id, std::string_view memory_id);
    // The guest's StorybookEntry {favourite_foods, stories, memories, perfect_serves}.
    Record get_entry(std::string_view character_id) const;

    Record get_save_data() const { return store_; }
    void load_data(const Record& data) { store_ = data.is_object() ? data : Record::object(); }

    engine::Signal<const std::string&, const std::string&> entry_added;

  private:
    Record& entry(std::string_view character_id);
    // Adds a new id to a list of the guest's entry; false when it was there.
    bool add_unique(std::string_view character_id, const char* list, std::string_view id);

    Record store_ = Record::object();
};

}  // namespace game
