#pragma once
// The edit tray's rules, without drawing: what each tile shows and sends, the mirror and
// colour choices of unplaced tiles, and when the strip and its show button are up.

#include "game/decor/edit_tray_entry.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class GameState;

// One tile as the tray builds it from an entry.
struct EditTileView {
    std::string tap_id;
    std::string picture;
    bool mirrored = false;
    bool placed = false;
    // Unplaced tiles: the "↔" toggle (not for skins) and the "🎨" colour button.
    bool mirror_button = false;
    bool colour_button = false;
    // Placed tiles: the "🎨" recolour button.
    bool recolour_button = false;
};

// What a tap on a tile sends.
struct EditTileTap {
    std::string id;
    bool flipped = false;
    int variant = 0;
};

class EditTrayTiles {
  public:
    explicit EditTrayTiles(const GameState& state) : state_(state) {}

    // Forgets every choice; the skin map gives skin tiles their applied colour.
    void open(std::vector<EditTrayEntry> items, const std::map<std::string, int>& skin_variants);
    // Keeps the choices, the carrying and the folding.
    void refresh(std::vector<EditTrayEntry> items) { items_ = std::move(items); }
    void set_carrying(bool carrying);
    void set_collapsed(bool collapsed) { collapsed_ = collapsed; }

    bool strip_shown() const { return !carrying_ && !collapsed_; }
    bool show_button_shown() const { return collapsed_ && !carrying_; }
    bool collapsed() const { return collapsed_; }
    bool carrying() const { return carrying_; }
    const std::vector<EditTrayEntry>& items() const { return items_; }

    EditTileView view(const EditTrayEntry& entry) const;
    EditTileTap tap(const EditTrayEntry& entry) const;
    // The mirror toggle's new state.
    bool toggle_flip(const EditTrayEntry& entry);
    // The colour button of an unplaced tile: the next colour, remembered for its taps.
    int cycle_colour(const EditTrayEntry& entry);
    // A placed tile's recolour: the colour after the newest copy's, not remembered.
    int next_recolour(const EditTrayEntry& entry) const;
    // The tile's picture in a variant.
    std::string picture_of(const EditTrayEntry& entry, int variant) const;

  private:
    int variant_count(const EditTrayEntry& entry) const;
    const std::string& colour_id(const EditTrayEntry& entry) const;
    int chosen_variant(const std::string& id) const;

    const GameState& state_;
    std::vector<EditTrayEntry> items_;
    bool carrying_ = false;
    bool collapsed_ = false;
    std::map<std::string, bool> flips_;
    std::map<std::string, int> variants_;
};

}  // namespace game
