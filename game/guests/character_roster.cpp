/*
 * Turns the guest data into lookup tables and answers lookups by id with references into them.
 * Loading walks the batches, the guests of each batch and then each guest's secret items, skipping
 * entries it cannot use instead of failing. A later load clears the tables, so references taken
 * before it must not be used afterwards.
 */
#include "game/guests/character_roster.h"

namespace game {

const Record& record_list(const Record& record, std::string_view key) {
    // The static empty list outlives the call, so the returned reference stays valid and callers
    // can loop without a check.
    static const Record empty = Record::array();
    if (!record.is_object()) return empty;
    const auto it = record.find(key);
    return it != record.end() && it->is_array() ? *it : empty;
}

void CharacterRoster::load(const Record& data) {
    // Clearing comes before the type check, so unusable data leaves an empty roster and not the
    // previous one.
    ids_.clear();
    batches_.clear();
    characters_.clear();
    secret_items_.clear();
    gift_config_ = Record::object();
    if (!data.is_object()) return;
    const auto gifts = data.find("gift_probability_config");
    if (gifts != data.end() && gifts->is_object()) gift_config_ = *gifts;
    for (const Record& entry : record_list(data, "batches")) {
        CharacterBatch batch{record_text(entry, "id"), {}};
        for (const Record& guest : record_list(entry, "characters")) add_character(guest, batch);
        // A batch is kept even when none of its guests were accepted.
        batches_.push_back(std::move(batch));
    }
}

void CharacterRoster::add_character(const Record& guest, CharacterBatch& batch) {
    const std::string id = record_text(guest, "id");
    // The first record of an id wins; a later duplicate is dropped whole, its secret items
    // included.
    if (id.empty() || characters_.contains(id)) return;
    ids_.push_back(id);
    batch.character_ids.push_back(id);
    characters_.emplace(id, guest);
    for (const Record& item : record_list(guest, "secret_menu_items")) {
        const std::string item_id = record_text(item, "id");
        // Unlike guests, a repeated item id keeps the later record.
        if (!item_id.empty()) secret_items_.insert_or_assign(item_id, item);
    }
}

const Record& CharacterRoster::character(std::string_view character_id) const {
    const auto it = characters_.find(character_id);
    return it != characters_.end() ? it->second : empty_;
}

const Record& CharacterRoster::secret_item(std::string_view item_id) const {
    const auto it = secret_items_.find(item_id);
    return it != secret_items_.end() ? it->second : empty_;
}

bool CharacterRoster::has_character(std::string_view character_id) const {
    return characters_.contains(character_id);
}

}  // namespace game
