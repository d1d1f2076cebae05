/*
 * Builds the dialogue's character entries from the guest data: the file is read and parsed, and
 * each guest object of each batch goes through entry_for, which takes the portrait path from the
 * caller's lookup. Trouble with the file as a whole is logged and gives an empty list; a malformed
 * batch or guest is skipped without a log line.
 */
#include "game/ui/character_entries.h"

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/characters/species_colors.h"
#include "game/guests/character_manager.h"

namespace game {

namespace {

constexpr const char* LOG = "CharacterEntries";

engine::CharacterEntry entry_for(const Record& guest, const PortraitLookup& portrait_of) {
    const std::string id = record_text(guest, "id");
    engine::CharacterEntry entry;
    entry.name = record_text(guest, "name", id);
    entry.display_name = entry.name;
    entry.color = species_color(record_text(guest, "species"), UNKNOWN_SPECIES_GREY);
    // An empty lookup is allowed and gives an empty path, so the default portrait's key is there
    // either way.
    entry.portraits[engine::CharacterEntry::DEFAULT_PORTRAIT] = {portrait_of ? portrait_of(id)
                                                                             : std::string()};
    return entry;
}

}  // namespace

std::vector<engine::CharacterEntry> build_character_entries(const engine::Content* content,
                                                            const PortraitLookup& portrait_of) {
    const std::optional<std::string> text =
        content ? content->read_text(CHARACTERS_FILE) : std::nullopt;
    if (!text) {
        engine::log_error(LOG, "could not open data/characters.json");
        return {};
    }
    const std::optional<Record> data = engine::parse_ordered_json(*text);
    if (!data || !data->is_object()) {
        engine::log_error(LOG, "characters.json did not parse");
        return {};
    }
    std::vector<engine::CharacterEntry> entries;
    const auto batches = data->find("batches");
    // An object with no batches array counts as having no guests, which is not logged.
    if (batches == data->end() || !batches->is_array()) return entries;
    for (const Record& batch : *batches) {
        const auto guests = batch.find("characters");
        if (!batch.is_object() || guests == batch.end() || !guests->is_array()) continue;
        for (const Record& guest : *guests)
            if (guest.is_object()) entries.push_back(entry_for(guest, portrait_of));
    }
    return entries;
}

}  // namespace game
