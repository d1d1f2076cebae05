/*
 * Records what is learned about each guest in a map from guest id to entry. The recording methods
 * create the entry when needed, change it, and then emit entry_added; new ids in the three lists
 * also set marks in GameState before the signal. Saving and loading convert the whole map.
 */
#include "game/progress/storybook_system.h"

#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

StorybookEntry& StorybookSystem::get_entry(std::string_view character_id) {
    const auto it = store_.find(character_id);
    if (it != store_.end()) return it->second;
    // The reference survives later additions, since map nodes don't move, but load_data clears the
    // store and invalidates it.
    return store_.emplace(std::string(character_id), StorybookEntry{}).first->second;
}

const StorybookEntry* StorybookSystem::find_entry(std::string_view character_id) const {
    const auto it = store_.find(character_id);
    return it != store_.end() ? &it->second : nullptr;
}

bool StorybookSystem::add_unique(std::vector<std::string>& list, std::string_view id) {
    // A linear search over a vector keeps the order of recording, which a set would lose.
    if (id.empty() || std::find(list.begin(), list.end(), id) != list.end()) return false;
    list.emplace_back(id);
    return true;
}

void StorybookSystem::record_perfect_serve(std::string_view character_id) {
    if (character_id.empty()) return;
    ++get_entry(character_id).perfect_serves;
    entry_added.emit(std::string(character_id), "perfect_serve");
}

void StorybookSystem::record_favourite_food(std::string_view character_id,
                                            std::string_view item_id) {
    // The guest id is tested first because get_entry would otherwise create an entry under an
    // empty id. A repeated food stops here, without a mark or a signal.
    if (character_id.empty() || !add_unique(get_entry(character_id).favourite_foods, item_id))
        return;
    services().game_state().mark_storybook_new(character_id);
    entry_added.emit(std::string(character_id), "favourite_food");
}

void StorybookSystem::unlock_story(std::string_view character_id, std::string_view story_id) {
    if (character_id.empty() || !add_unique(get_entry(character_id).stories, story_id)) return;
    GameState& state = services().game_state();
    state.mark_storybook_new(character_id);
    state.mark_story_new(character_id, story_id);
    entry_added.emit(std::string(character_id), "story");
}

void StorybookSystem::unlock_memory(std::string_view character_id, std::string_view memory_id) {
    if (character_id.empty() || !add_unique(get_entry(character_id).memories, memory_id)) return;
    services().game_state().mark_storybook_new(character_id);
    entry_added.emit(std::string(character_id), "memory");
}

Record StorybookSystem::get_save_data() const {
    Record out = Record::object();
    for (const auto& [id, entry] : store_) out[id] = entry.to_json();
    return out;
}

void StorybookSystem::load_data(const Record& data) {
    // Cleared before the type check, so data that is no object leaves an empty store, not the
    // previous one.
    store_.clear();
    if (!data.is_object()) return;
    for (const auto& [id, entry] : data.items()) store_[id] = StorybookEntry::from_json(entry);
}

}  // namespace game
