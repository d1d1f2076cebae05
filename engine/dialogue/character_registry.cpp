/*
 * Keeps character entries in a map keyed by name and emits changed after an edit, so listeners see
 * the new state.
 */
#include "engine/dialogue/character_registry.h"

#include <utility>

namespace engine {

const PortraitSpec* CharacterEntry::find_portrait(std::string_view portrait) const {
    auto it = portraits.find(portrait.empty() ? std::string_view(default_portrait) : portrait);
    // An unknown portrait name falls back to the default; null is left only when that is missing
    // too.
    if (it == portraits.end()) it = portraits.find(default_portrait);
    return it == portraits.end() ? nullptr : &it->second;
}

void CharacterRegistry::add(CharacterEntry entry) {
    // Copied first, since the next call moves from the entry.
    const std::string key = entry.name;
    entries_.insert_or_assign(key, std::move(entry));
    changed.emit();
}

const CharacterEntry* CharacterRegistry::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool CharacterRegistry::set_display_name(std::string_view name, std::string display_name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    // An unchanged name counts as success but emits nothing.
    if (it->second.display_name == display_name) return true;
    it->second.display_name = std::move(display_name);
    changed.emit();
    return true;
}

void CharacterRegistry::clear() {
    entries_.clear();
    changed.emit();
}

}  // namespace engine
