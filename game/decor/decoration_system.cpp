/*
 * Edits the list of placed pieces held in the game state and answers questions about it by item
 * and area. Methods that change the list end their edit with `sync`, which has the roster
 * recalculate its weights; placing a piece then also tells the relationship service and the
 * listeners. Records without an area count as the default one, so area tests go through `area_of`.
 * Area unlocking is kept here too, along with the terrace's crate.
 */
#include "game/decor/decoration_system.h"

#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Cutting both sides makes 12.9 match 12.1, so a small loss of precision does not hide a piece.
// Because the cut goes towards zero, -0.5 and 0.5 match as well.
bool same_whole_point(const PlacedDecor& piece, engine::Vec2 position) {
    return std::trunc(piece.x) == std::trunc(static_cast<double>(position.x)) &&
           std::trunc(piece.y) == std::trunc(static_cast<double>(position.y));
}

// Here an empty `area` is a wildcard; comparing with `area_of` directly has no such wildcard.
bool in_area(const PlacedDecor& piece, std::string_view area) {
    return area.empty() || DecorationSystem::area_of(piece) == area;
}

// An `area_hint` given as one text counts as a list of that text.
std::vector<std::string> area_hints(const Record& item) {
    const auto it = item.is_object() ? item.find("area_hint") : item.end();
    if (it != item.end() && it->is_string()) return {it->get<std::string>()};
    return record_texts(item, "area_hint");
}

}  // namespace

// The view may point into `piece`, so it must not outlive the record or a change to its area.
std::string_view DecorationSystem::area_of(const PlacedDecor& piece) {
    return piece.area.empty() ? std::string_view(DEFAULT_DECOR_AREA) : std::string_view(piece.area);
}

bool DecorationSystem::is_decoratable(std::string_view area) {
    return find_cafe_area(area) != nullptr;
}

std::vector<PlacedDecor>& DecorationSystem::placed() {
    return services().game_state().placed_decor;
}

const std::vector<PlacedDecor>& DecorationSystem::get_placed() const {
    return services().game_state().placed_decor;
}

// GameState already holds the list itself, so only the roster needs telling.
void DecorationSystem::sync() {
    services().character_manager().recalculate_weights(get_placed());
}

void DecorationSystem::place_decor(std::string_view item_id, engine::Vec2 position, bool flipped,
                                   std::string_view area, int variant) {
    PlacedDecor piece;
    piece.item_id = std::string(item_id);
    piece.set_position(position);
    piece.flipped = flipped;
    piece.area = area.empty() ? std::string(DEFAULT_DECOR_AREA) : std::string(area);
    piece.variant = variant;
    placed().push_back(piece);
    sync();
    services().relationship_system().notify_decor_placed(item_id);
    // Uses the local piece and not the one in the list, so the texts stay valid if a listener
    // changes the list.
    decor_placed.emit(piece.item_id, piece.area);
}

void DecorationSystem::remove_decor_at(std::string_view item_id, engine::Vec2 position,
                                       std::string_view area) {
    auto& list = placed();
    const auto found = std::find_if(list.begin(), list.end(), [&](const PlacedDecor& piece) {
        return piece.item_id == item_id && in_area(piece, area) &&
               same_whole_point(piece, position);
    });
    if (found != list.end()) list.erase(found);
    // Runs even when nothing matched; the weights are then recalculated from an unchanged list.
    sync();
}

void DecorationSystem::remove_decor(std::string_view item_id, std::string_view area) {
    auto& list = placed();
    const auto found = std::find_if(list.begin(), list.end(), [&](const PlacedDecor& piece) {
        return piece.item_id == item_id && in_area(piece, area);
    });
    if (found != list.end()) list.erase(found);
    sync();
}

bool DecorationSystem::recolour_last_placed(std::string_view area, std::string_view item_id,
                                            int variant) {
    auto& list = placed();
    // Searches from the back, as the newest copy stands last in the list.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const PlacedDecor& piece) {
        return piece.item_id == item_id && area_of(piece) == area;
    });
    if (found == list.rend()) return false;
    found->variant = variant;
    sync();
    return true;
}

std::vector<PlacedDecor> DecorationSystem::get_placed_in(std::string_view area) const {
    std::vector<PlacedDecor> result;
    for (const PlacedDecor& piece : get_placed()) {
        if (area_of(piece) == area) result.push_back(piece);
    }
    return result;
}

bool DecorationSystem::is_item_placed(std::string_view item_id) const {
    return placed_count(item_id) > 0;
}

int DecorationSystem::placed_count(std::string_view item_id) const {
    const auto& list = get_placed();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(),
                      [item_id](const PlacedDecor& p) { return p.item_id == item_id; }));
}

std::vector<EditTrayEntry> DecorationSystem::placed_tray_items(std::string_view area) const {
    const GameState& state = services().game_state();
    std::vector<EditTrayEntry> tiles;
    for (const PlacedDecor& piece : get_placed()) {
        if (piece.item_id.empty() || area_of(piece) != area) continue;
        // A linear search keeps the tiles in order of first placement, which a map keyed by id
        // would lose.
        auto tile = std::find_if(tiles.begin(), tiles.end(),
                                 [&](const EditTrayEntry& t) { return t.id == piece.item_id; });
        if (tile == tiles.end()) {
            EditTrayEntry entry;
            entry.id = piece.item_id;
            entry.name = state.get_item_display_name(piece.item_id);
            // Starts at 0 because the shared step below counts this first copy too.
            entry.count = 0;
            entry.icon = state.get_item_field(piece.item_id, "icon");
            entry.placed = true;
            entry.colour_id = piece.item_id;
            // Swatches make sense only with at least two variants to choose from.
            entry.recolour = state.get_variant_count(piece.item_id) > 1;
            tile = tiles.insert(tiles.end(), entry);
        }
        ++tile->count;
        // Overwritten by each further copy, so the tile ends with the variant of the newest one,
        // the same copy that `recolour_last_placed` changes.
        tile->variant = piece.variant;
    }
    return tiles;
}

bool DecorationSystem::allowed_in_area(std::string_view item_id, std::string_view area) const {
    const GameState& state = services().game_state();
    // An item without art is refused everywhere, whatever its hints say.
    if (!state.item_art_exists(item_id)) return false;
    const std::vector<std::string> hints = area_hints(state.get_item_by_id(item_id));
    if (hints.empty() || std::find(hints.begin(), hints.end(), area) != hints.end()) return true;
    // Hints bind only if at least one names a known area. An item hinted solely at unknown places
    // is allowed everywhere; one hinted at the terrace and an unknown place is allowed on the
    // terrace alone.
    return std::none_of(hints.begin(), hints.end(),
                        [](const std::string& hint) { return is_decoratable(hint); });
}

void DecorationSystem::unlock_area(std::string_view area_id) {
    if (area_id.empty()) return;
    GameState& state = services().game_state();
    auto& areas = state.unlocked_areas;
    // A repeated unlock adds no second entry and sends no signal, but still reaches the crate
    // check below.
    if (std::find(areas.begin(), areas.end(), area_id) == areas.end()) {
        areas.emplace_back(area_id);
        area_unlocked.emit(std::string(area_id));
    }
    // Granted on every unlock of the terrace: the crate itself knows it comes once a story.
    if (area_id == TERRACE_AREA && !state.pantry().grant_bar_starter_stock().empty())
        toast_requested.emit(services().locale().t(BAR_CRATE_TOAST));
}

void DecorationSystem::load_data(const std::vector<PlacedDecor>& placed_list) {
    // Assigns the whole list, so earlier pieces are gone; the roster is still told, since its
    // weights depend on the list.
    placed() = placed_list;
    sync();
}

}  // namespace game
