/*
 * Keeps the mirror and colour choices in two maps keyed by entry id, beside the carrying and
 * folded flags, and derives tile views and taps from them on request. Because choices are stored
 * by id and not in the entries, refresh() can swap the list without losing them.
 */
#include "game/ui/edit_tray_tiles.h"

#include "game/state/game_state.h"

namespace game {

void EditTrayTiles::open(std::vector<EditTrayEntry> items,
                         const std::map<std::string, int>& skin_variants) {
    carrying_ = false;
    collapsed_ = false;
    flips_.clear();
    variants_ = skin_variants;
    items_ = std::move(items);
}

void EditTrayTiles::set_carrying(bool carrying) {
    // Only the change from carrying to not carrying folds the strip; a repeated false leaves it as
    // it was.
    if (carrying_ && !carrying) collapsed_ = true;
    carrying_ = carrying;
}

// Returns a reference into the entry, so the entry must outlive its use.
const std::string& EditTrayTiles::colour_id(const EditTrayEntry& entry) const {
    return entry.colour_id.empty() ? entry.id : entry.colour_id;
}

int EditTrayTiles::variant_count(const EditTrayEntry& entry) const {
    return state_.get_variant_count(colour_id(entry));
}

int EditTrayTiles::chosen_variant(const std::string& id) const {
    const auto it = variants_.find(id);
    return it == variants_.end() ? 0 : it->second;
}

// A placed entry that cannot be recoloured keeps its own icon, even if its kind has several
// variants.
std::string EditTrayTiles::picture_of(const EditTrayEntry& entry, int variant) const {
    if (variant_count(entry) > 1 && (!entry.placed || entry.recolour))
        return state_.get_item_icon(colour_id(entry), variant);
    return entry.icon;
}

EditTileView EditTrayTiles::view(const EditTrayEntry& entry) const {
    EditTileView view;
    view.placed = entry.placed;
    // The prefix keeps a placed "chair" apart from an owned one in the same tray.
    view.tap_id = entry.placed ? "placed:" + entry.id : entry.id;
    const int shown = entry.recolour ? entry.variant : chosen_variant(entry.id);
    view.picture = picture_of(entry, shown);
    const auto flip = flips_.find(entry.id);
    view.mirrored = !entry.placed && flip != flips_.end() && flip->second;
    const bool colours = variant_count(entry) > 1;
    if (entry.placed) {
        view.recolour_button = entry.recolour && colours;
    } else {
        view.mirror_button = state_.get_skin_layer(entry.id).empty();
        view.colour_button = colours;
    }
    return view;
}

EditTileTap EditTrayTiles::tap(const EditTrayEntry& entry) const {
    const EditTileView shown = view(entry);
    // Looks up the tap id, while choices are stored under the bare id, so "placed:chair" does not
    // pick up the mirror chosen for "chair".
    const auto flip = flips_.find(shown.tap_id);
    return {shown.tap_id, flip != flips_.end() && flip->second, chosen_variant(shown.tap_id)};
}

bool EditTrayTiles::toggle_flip(const EditTrayEntry& entry) {
    // A missing id is created as false, so the first press gives true.
    bool& flipped = flips_[entry.id];
    flipped = !flipped;
    return flipped;
}

int EditTrayTiles::cycle_colour(const EditTrayEntry& entry) {
    const int count = variant_count(entry);
    int& chosen = variants_[entry.id];
    // Wraps round: with 3 variants, 2 is followed by 0. The test for zero avoids a modulo by zero.
    chosen = count > 0 ? (chosen + 1) % count : 0;
    return chosen;
}

int EditTrayTiles::next_recolour(const EditTrayEntry& entry) const {
    const int count = variant_count(entry);
    return count > 0 ? (entry.variant + 1) % count : 0;
}

}  // namespace game
