/*
 * Turns an arrival entry into the texts and picture path a row shows, and reads entries from JSON
 * text. The entry's own name and note win over the catalogue's name and the note by type.
 */
#include "game/ui/arrival_rows.h"

#include "engine/io/json_util.h"
#include "game/state/game_state.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 5> TYPE_NOTES = {{
    {"ingredient", "Pantry restock"},
    {"seed", "Garden seeds"},
    {"decoration", "Decoration"},
    {"furniture", "Furniture"},
    {"gift", "A gift"},
}};
constexpr const char* OTHER_NOTE = "Delivery";

}  // namespace

const char* default_arrival_note(std::string_view type) {
    for (const auto& [kind, note] : TYPE_NOTES)
        if (kind == type) return note;
    // A type outside the table, an empty one included, gets the general note.
    return OTHER_NOTE;
}

ArrivalRow arrival_row(const GameState& state, const ArrivalEntry& entry, const Translate& tr) {
    ArrivalRow row;
    // The chosen text is translated either way, whether it came from the entry or the catalogue.
    row.title = tr(entry.name.empty() ? state.get_item_display_name(entry.item_id) : entry.name);
    row.note = tr(entry.note.empty() ? default_arrival_note(entry.type) : entry.note);
    row.icon = state.get_item_icon(entry.item_id);
    row.badge = fill(tr(ARRIVAL_BADGE), {std::to_string(entry.quantity)});
    return row;
}

std::vector<ArrivalEntry> arrivals_from_text(std::string_view text) {
    std::vector<ArrivalEntry> out;
    std::optional<engine::Json> list = engine::parse_json(text);
    if (!list || !list->is_array()) return out;
    // Elements that are not objects are dropped one by one; the others keep their order.
    for (const engine::Json& item : *list)
        if (item.is_object()) out.push_back(ArrivalEntry::from_json(item));
    return out;
}

}  // namespace game
