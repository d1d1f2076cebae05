#pragma once
// The per-guest storybook: favourite foods, stories, memories and perfect serves,
// kept as one StorybookEntry per guest and saved under "storybook".

#include "engine/core/signal.h"
#include "game/progress/storybook_entry.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StorybookSystem : public GlobalService {
  public:
    explicit StorybookSystem(Services& services) : GlobalService(services, "StorybookSystem") {}

    // Counts every time; marks nothing new.
    void record_perfect_serve(std::string_view character_id);
    // Each of these adds an id once, marks the guest's page new and announces it.
    void record_favourite_food(std::string_view character_id, std::string_view item_id);
    // Also marks the story unread.
    void unlock_story(std::string_view character_id, std::string_view story_id);
    void unlock_memory(std::string_view character_id, std::string_view memory_id);

    // The live entry, created empty on first access (and then saved with the rest).
    StorybookEntry& get_entry(std::string_view character_id);
    // Null for a guest without an entry; creates nothing.
    const StorybookEntry* find_entry(std::string_view character_id) const;

    // Guest id to StorybookEntry.
    Record get_save_data() const;
    // Replaces the whole store; an entry that is no object loads as an empty one.
    void load_data(const Record& data);

    // (character_id, entry_type): "perfect_serve", "favourite_food", "story" or "memory".
    engine::Signal<const std::string&, const std::string&> entry_added;

  private:
    // Adds the id to the list unless it is empty or there; answers whether it did.
    static bool add_unique(std::vector<std::string>& list, std::string_view id);

    std::map<std::string, StorybookEntry, std::less<>> store_;
};

}  // namespace game
