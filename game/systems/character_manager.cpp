/*
 * Loads the guest data file into look-up tables when the service starts and answers queries from
 * them. Guests and secret items are keyed by id, with a separate list keeping the file's guest
 * order. Unknown ids get a shared empty record, so callers can read fields without a null check.
 */
#include "game/systems/character_manager.h"

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/systems/game_state.h"
#include "game/systems/services.h"

namespace game {

namespace {

inline constexpr const char* CHARACTERS_FILE = "data/characters.json";

// A missing key, a value of the wrong type or a record that is not an object all give the shared
// empty array, so the nested loops in load_roster simply run zero times. Otherwise the reference
// points into the record passed in and lives only as long as that does.
const Record& find_list(const Record& record, const char* key) {
    static const Record empty = Record::array();
    if (!record.is_object()) return empty;
    const auto it = record.find(key);
    return it != record.end() && it->is_array() ? *it : empty;
}

}  // namespace

void CharacterManager::start() {
    const engine::Content* content = services().content();
    // Having no content or no file is a quiet case that leaves the roster empty; a file that is
    // there but cannot be used is logged below.
    if (content == nullptr || !content->exists(CHARACTERS_FILE)) return;
    const std::optional<std::string> text = content->read_text(CHARACTERS_FILE);
    const std::optional<Record> data = text ? engine::parse_ordered_json(*text) : std::nullopt;
    if (!data || !data->is_object()) {
        engine::log_error("CharacterManager",
                          std::string(CHARACTERS_FILE) + " did not parse to a dictionary");
        return;
    }
    load_roster(*data);
}

// Replaces the roster and the secret items but leaves comfort_ as it was. References handed out
// earlier by the record getters end here.
void CharacterManager::load_roster(const Record& data) {
    ids_.clear();
    characters_.clear();
    secret_items_.clear();
    for (const Record& batch : find_list(data, "batches")) {
        for (const Record& guest : find_list(batch, "characters")) {
            const std::string id = record_text(guest, "id");
            // The first record of an id wins. A repeated guest is skipped whole, its secret items
            // included.
            if (id.empty() || characters_.contains(id)) continue;
            ids_.push_back(id);
            characters_.emplace(id, guest);
            for (const Record& item : find_list(guest, "secret_menu_items")) {
                const std::string item_id = record_text(item, "id");
                // emplace keeps the existing entry, so an item listed by two guests stays as the
                // first one gave it.
                if (!item_id.empty()) secret_items_.emplace(item_id, item);
            }
        }
    }
}

const Record& CharacterManager::get_character_data(std::string_view character_id) const {
    const auto it = characters_.find(character_id);
    return it != characters_.end() ? it->second : empty_;
}

const Record& CharacterManager::get_secret_menu_item(std::string_view item_id) const {
    const auto it = secret_items_.find(item_id);
    return it != secret_items_.end() ? it->second : empty_;
}

int CharacterManager::get_comfort(std::string_view character_id) const {
    const auto it = comfort_.find(character_id);
    return it != comfort_.end() ? it->second : 0;
}

Record CharacterManager::get_gift_config(std::string_view character_id) const {
    const Record& guest = get_character_data(character_id);
    const auto it = guest.find("gift_config");
    // Answers a copy, so it stays usable after the roster is loaded again.
    return it != guest.end() && it->is_object() ? *it : Record::object();
}

std::string CharacterManager::get_display_texture(std::string_view character_id) const {
    return record_text(get_character_data(character_id), "sprite");
}

void CharacterManager::record_observer_interaction(std::string_view character_id) {
    if (character_id.empty()) return;
    ++services().game_state().observer_interactions[std::string(character_id)];
}

}  // namespace game
