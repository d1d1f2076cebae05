#pragma once
// The items board's rules: every piece of furniture and decor (placed or stored), the
// pantry, the seed pouch and the keepsakes as entries, merged within each list; the six
// tabs with their "new" dots; the sections of a tab and which of them are folded; the
// head's count. Plain: the board hands it the story and the main room's fixtures.

#include "game/cafe/main_room_fixtures.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/text_fill.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameState;
class GuestRecords;

// The tabs in order; all but the first are also the entries' kinds.
inline constexpr std::array<std::string_view, 6> ITEMS_BOARD_TABS = {
    "All", "Furniture", "Decor", "Pantry", "Seeds", "Keepsakes"};

struct ItemsBoardEntry {
    // Empty for a built-in fixture without an item id.
    std::string id;
    // The source text, translated when shown; a fixture keeps the main room's name.
    std::string name;
    int count = 0;
    std::string kind;
    bool placed = false;

    bool operator==(const ItemsBoardEntry&) const = default;
};

struct ItemsBoardSection {
    std::string key;
    // Translated.
    std::string label;
    std::vector<ItemsBoardEntry> entries;
};

// The main room's fixtures, standing and stored; both empty without a main room.
struct FixtureLists {
    std::vector<FixtureGroup> placed;
    std::vector<FixtureGroup> stored;
};

std::vector<ItemsBoardEntry> collect_items_board_entries(const GameState& state,
                                                         const FixtureLists& fixtures);

class ItemsBoard {
  public:
    ItemsBoard(const GameState& state, const GuestRecords* guests, Translate tr);

    // A fresh look at the story, on the first tab; folds are kept.
    void collect(const FixtureLists& fixtures);
    const std::vector<ItemsBoardEntry>& entries() const { return entries_; }

    const std::string& tab() const { return tab_; }
    void set_tab(std::string_view tab) { tab_ = std::string(tab); }
    // Whether a tab's kind holds an entry marked new; "All" never shows it.
    bool tab_has_new(std::string_view tab) const;
    bool is_new(const ItemsBoardEntry& entry) const;

    // The current tab's sections, in order of first appearance.
    std::vector<ItemsBoardSection> sections() const;
    bool collapsed(std::string_view section_key) const;
    void toggle(std::string_view section_key);

    // "%d placed": every placed entry's count, whatever the tab.
    std::string head() const;

  private:
    struct SectionKey {
        std::string key;
        std::string label;
    };
    SectionKey section_of(const ItemsBoardEntry& entry) const;
    SectionKey pantry_section(const ItemsBoardEntry& entry) const;
    SectionKey furniture_section(const ItemsBoardEntry& entry) const;
    SectionKey decor_section(const ItemsBoardEntry& entry) const;
    SectionKey keepsake_section(const ItemsBoardEntry& entry) const;
    std::string fold_key(std::string_view section_key) const;

    const GameState& state_;
    const GuestRecords* guests_;
    Translate tr_;
    std::vector<ItemsBoardEntry> entries_;
    std::string tab_{ITEMS_BOARD_TABS[0]};
    // Folded sections by "<tab>|<section key>"; kept for the board's whole life.
    std::map<std::string, bool, std::less<>> collapsed_;
};

}  // namespace game
