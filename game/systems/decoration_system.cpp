/*
 * Edits and queries the one list of placed pieces kept in GameState, and unlocks areas there too.
 * New pieces go on the end, so list order is placement order, and both the distinct-item list and
 * the recolouring rely on that. Placing a piece and unlocking an area also tell other systems;
 * removing, recolouring and loading change the list without any signal.
 */
#include "game/systems/decoration_system.h"

#include "game/systems/game_state.h"
#include "game/systems/relationship_system.h"
#include "game/systems/services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// The area names that allowed_in_area treats as a real restriction when they appear in an item's
// hints.
constexpr std::array<std::string_view, 4> AREAS = {"main_room", "garden_patio", "reading_nook",
                                                   "moonlit_terrace"};

}  // namespace

void DecorationSystem::place_decor(std::string_view item_id, engine::Vec2 position, bool flipped,
                                   std::string_view area, int variant) {
    PlacedDecor piece;
    piece.item_id = std::string(item_id);
    piece.set_position(position);
    piece.flipped = flipped;
    // An area passed as empty falls back to the default as well, so the piece is not stored
    // without one.
    piece.area = area.empty() ? std::string(DEFAULT_DECOR_AREA) : std::string(area);
    piece.variant = variant;
    // The piece is stored before the notice and the signal go out, so whoever reacts already finds
    // it in the list.
    services().game_state().placed_decor.push_back(piece);
    services().relationship_system().notify_decor_placed(item_id);
    decor_placed.emit(piece.item_id, piece.area);
}

void DecorationSystem::remove_decor_at(std::string_view item_id, engine::Vec2 position) {
    auto& placed = services().game_state().placed_decor;
    // Drops the fraction towards zero, so 12.9 and 12.2 count as the same spot, and so do -0.5 and
    // 0.5.
    const auto cut = [](double v) { return static_cast<long long>(std::trunc(v)); };
    const auto it = std::find_if(placed.begin(), placed.end(), [&](const PlacedDecor& d) {
        return d.item_id == item_id && cut(d.x) == cut(position.x) && cut(d.y) == cut(position.y);
    });
    // At most one piece goes, even when several copies share the spot; without a match nothing
    // happens.
    if (it != placed.end()) placed.erase(it);
}

std::vector<PlacedDecor> DecorationSystem::get_placed_in(std::string_view area) const {
    std::vector<PlacedDecor> result;
    for (const PlacedDecor& d : services().game_state().placed_decor) {
        if (d.area == area) result.push_back(d);
    }
    return result;
}

std::vector<std::string> DecorationSystem::placed_tray_items(std::string_view area) const {
    std::vector<std::string> ids;
    for (const PlacedDecor& d : get_placed_in(area)) {
        if (std::find(ids.begin(), ids.end(), d.item_id) == ids.end()) ids.push_back(d.item_id);
    }
    return ids;
}

bool DecorationSystem::recolour_last_placed(std::string_view area, std::string_view item_id,
                                            int variant) {
    auto& placed = services().game_state().placed_decor;
    // Searches from the back because the newest piece is last, so older copies of the item keep
    // their colour.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (it->area == area && it->item_id == item_id) {
            it->variant = variant;
            return true;
        }
    }
    return false;
}

bool DecorationSystem::is_item_placed(std::string_view item_id) const {
    const auto& placed = services().game_state().placed_decor;
    return std::any_of(placed.begin(), placed.end(),
                       [item_id](const PlacedDecor& d) { return d.item_id == item_id; });
}

bool DecorationSystem::allowed_in_area(std::string_view item_id, std::string_view area) const {
    const GameState& state = services().game_state();
    // An item without art is refused in every area, whatever its hints say.
    if (!state.item_art_exists(item_id)) return false;
    const std::vector<std::string> hints = record_texts(state.get_item_by_id(item_id), "area_hint");
    if (hints.empty() || std::find(hints.begin(), hints.end(), area) != hints.end()) return true;
    // Reached when hints exist but none names this area. Hints that name no known area do not
    // restrict: "garden_patio" alone keeps an item out of "reading_nook", while a hint outside
    // AREAS alone lets it in.
    return !std::any_of(hints.begin(), hints.end(), [](const std::string& hint) {
        return std::find(AREAS.begin(), AREAS.end(), hint) != AREAS.end();
    });
}

std::string DecorationSystem::unlock_area(std::string_view area_id) {
    GameState& state = services().game_state();
    auto& areas = state.unlocked_areas;
    // An empty or already unlocked id ends here, so the signal and the crate come at most once per
    // unlock.
    if (area_id.empty() || std::find(areas.begin(), areas.end(), area_id) != areas.end()) return {};
    areas.emplace_back(area_id);
    area_unlocked.emit(std::string(area_id));
    // Read after the signal, so a marker added by a listener would count. Without the marker in
    // the seen list the crate is still due.
    const bool crate_due = std::find(state.tutorial_seen.begin(), state.tutorial_seen.end(),
                                     BAR_STARTER_MARKER) == state.tutorial_seen.end();
    if (area_id == "moonlit_terrace" && crate_due) {
        state.grant_bar_starter_stock();
        return BAR_CRATE_TOAST;
    }
    return {};
}

// Replaces the whole list, and neither decor_placed nor the relationship system hears of the
// loaded pieces.
void DecorationSystem::load_data(std::vector<PlacedDecor> placed) {
    services().game_state().placed_decor = std::move(placed);
}

}  // namespace game
