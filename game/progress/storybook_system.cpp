#include "game/progress/storybook_system.h"

#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

Record StorybookSystem::get_entry(std::string_view character_id) const {
    const auto it = store_.find(std::string(character_id));
    if (it != store_.end() && it->is_object()) return *it;
    return Record{{"favourite_foods", Record::array()},
                  {"stories", Record::array()},
                  {"memories", Record::array()},
                  {"perfect_serves", 0}};
}

Record& StorybookSystem::entry(std::string_view character_id) {
    const std::string id(character_id);
    if (!store_.contains(id) || !store_[id].is_object()) store_[id] = get_entry("");
    return store_[id];
}

bool StorybookSystem::add_unique(std::string_view character_id, const char* list,
                                 std::string_view id) {
    Record& e = entry(character_id);
    if (!e.contains(list) || !e[list].is_array()) e[list] = Record::array();
    for (const Record& v : e[list]) {
        if (v.is_string() && v.get<std::string>() == id) return false;
    }
    e[list].push_back(std::string(id));
    return true;
}

void StorybookSystem::record_favourite_food(std::string_view character_id,
                                            std::string_view item_id) {
    if (character_id.empty() || item_id.empty() ||
        !add_unique(character_id, "favourite_foods", item_id))
        return;
    services().game_state().mark_storybook_new(character_id);
    entry_added.emit(std::string(character_id), "favourite_food");
}

void StorybookSystem::record_perfect_serve(std::string_view character_id) {
    if (character_id.empty()) return;
    Record& e = entry(character_id);
    e["perfect_serves"] = record_int(e, "perfect_serves") + 1;
    entry_added.emit(std::string(character_id), "perfect_serve");
}

void StorybookSystem::unlock_story(std::string_view character_id, std::string_view story_id) {
    if (character_id.empty() || story_id.empty() || !add_unique(character_id, "stories", story_id))
        return;
    services().game_state().mark_storybook_new(character_id);
    entry_added.emit(std::string(character_id), "story");
}

void StorybookSystem::unlock_memory(std::string_view character_id, std::string_view memory_id) {
    if (character_id.empty() || memory_id.empty() ||
        !add_unique(character_id, "memories", memory_id))
        return;
    services().game_state().mark_storybook_new(character_id);
    entry_added.emit(std::string(character_id), "memory");
}

}  // namespace game
