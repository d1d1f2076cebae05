/*
 * Looks through the other save slots for a photo path and stops at the first album that lists it;
 * a slot that yields no story or no photo list counts as no match.
 */
#include "game/save/story_photos.h"

#include "game/save/save_system.h"

#include <algorithm>

namespace game {

bool another_story_lists_photo(const SaveSystem& saves, const std::string& file) {
    for (int slot = 0; slot < SaveSlots::MAX_SLOTS; ++slot) {
        if (slot == saves.current_slot) continue;
        const auto story = saves.peek_slot(slot);
        if (!story) continue;
        const auto photos = story->find("photos");
        if (photos == story->end() || !photos->is_array()) continue;
        // An entry's shape is checked first because reading a non-text value as a string throws.
        const bool listed = std::any_of(photos->begin(), photos->end(), [&](const auto& entry) {
            if (!entry.is_object()) return false;
            const auto it = entry.find("file");
            return it != entry.end() && it->is_string() && it->template get<std::string>() == file;
        });
        if (listed) return true;
    }
    return false;
}

}  // namespace game
