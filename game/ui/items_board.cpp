/*
 * Gathers what the player has placed, stored and kept into one flat list of entries, then groups
 * the entries of the current tab into sections. collect has to run first: it fills entries_ and
 * selects the first tab, and the other queries read that copy, so later changes in the story show
 * only after another collect. New marks are the exception, read from the state at each call.
 * Folding is remembered per tab and section and outlives a collect.
 */
#include "game/ui/items_board.h"

#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/guest_records.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

struct TextByKey {
    std::string_view key;
    std::string_view text;
};

constexpr std::array<TextByKey, 5> FURNITURE_SECTIONS = {{
    {"increases_capacity", "Seating & tables"},
    {"ambience", "Ambience"},
    {"weather_forecast", "Utility"},
    {"garden_plots", "Garden expansion"},
    {"builtin", "Built-in fixtures"},
}};

// An effect outside the table is its own heading, capitalised, so the "other" used for a missing
// effect needs no row here.
std::string furniture_label(std::string_view effect) {
    for (const TextByKey& row : FURNITURE_SECTIONS)
        if (row.key == effect) return std::string(row.text);
    return capitalised_words(effect);
}

// A lore gift whose subtype is "furniture" counts as well, though it may have no furniture record.
bool is_furniture(const ItemCatalogue& catalogue, std::string_view id) {
    if (!catalogue.get_furniture_by_id(id).empty()) return true;
    return record_text(catalogue.get_lore_item_by_id(id), "subtype") == "furniture";
}

// The first list with a non-empty name wins; a record without a name does not end the search. The
// id is the last resort, so an entry made from an id still has something to show.
std::string entry_name(const ItemCatalogue& catalogue, std::string_view id) {
    for (const Record* record :
         {&catalogue.get_decoration_by_id(id), &catalogue.get_seed_by_id(id),
          &catalogue.get_drink_by_id(id), &catalogue.get_food_by_id(id),
          &catalogue.get_furniture_by_id(id), &catalogue.get_ingredient_by_id(id),
          &catalogue.get_lore_item_by_id(id)}) {
        const std::string name = record_text(*record, "name");
        if (!name.empty()) return name;
    }
    return std::string(id);
}

// One of the seven lists: entries with the same key (the id, else the name) merge into
// the first, counts summed.
class EntryList {
  public:
    EntryList(const ItemCatalogue& catalogue, std::string_view kind, bool placed)
        : catalogue_(catalogue), kind_(kind), placed_(placed) {}

    void add_item(const std::string& id, int count) { add(id, entry_name(catalogue_, id), count); }
    void add_fixture(const FixtureGroup& group) { add(group.id, group.name, group.count); }
    void append_to(std::vector<ItemsBoardEntry>& out) const {
        out.insert(out.end(), entries_.begin(), entries_.end());
    }

  private:
    void add(const std::string& id, const std::string& name, int count) {
        // Adding "chair" twice with count 1 leaves one entry of count 2, under the name given
        // first. An entry without an id is compared by its name, so it also merges with one whose
        // id equals that name.
        const std::string& key = id.empty() ? name : id;
        const auto same = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
            return (e.id.empty() ? e.name : e.id) == key;
        });
        if (same != entries_.end()) {
            same->count += count;
            return;
        }
        entries_.push_back({id, name, count, std::string(kind_), placed_});
    }

    const ItemCatalogue& catalogue_;
    std::string_view kind_;
    bool placed_;
    std::vector<ItemsBoardEntry> entries_;
};

}  // namespace

std::vector<ItemsBoardEntry> collect_items_board_entries(const GameState& state,
                                                         const FixtureLists& fixtures) {
    const ItemCatalogue& catalogue = state.catalogue();
    // Placed and stored pieces have separate lists, so one id can give two entries, one of each.
    EntryList placed_furniture(catalogue, "Furniture", true);
    EntryList stored_furniture(catalogue, "Furniture", false);
    EntryList placed_decor(catalogue, "Decor", true);
    EntryList stored_decor(catalogue, "Decor", false);
    EntryList pantry(catalogue, "Pantry", false);
    EntryList seeds(catalogue, "Seeds", false);
    EntryList keepsakes(catalogue, "Keepsakes", false);

    // Fixtures go in first, so they lead their lists and their names stand if a later piece merges
    // into them.
    for (const FixtureGroup& group : fixtures.placed) placed_furniture.add_fixture(group);
    for (const FixtureGroup& group : fixtures.stored) stored_furniture.add_fixture(group);
    for (const PlacedDecor& piece : state.placed_decor)
        (is_furniture(catalogue, piece.item_id) ? placed_furniture : placed_decor)
            .add_item(piece.item_id, 1);
    for (const std::string& id : state.owned_items)
        (is_furniture(catalogue, id) ? stored_furniture : stored_decor).add_item(id, 1);
    // Ids left in the map with a count of zero get no entry.
    for (const auto& [id, count] : state.inventory)
        if (count > 0) pantry.add_item(id, count);
    for (const auto& [id, count] : state.garden_inventory)
        if (count > 0) seeds.add_item(id, count);
    for (const std::string& id : state.keepsakes) keepsakes.add_item(id, 1);

    std::vector<ItemsBoardEntry> out;
    // This order carries through to the board, since sections appear in the order their first
    // entry is met.
    for (const EntryList* list : {&placed_furniture, &stored_furniture, &placed_decor,
                                  &stored_decor, &pantry, &seeds, &keepsakes})
        list->append_to(out);
    return out;
}

ItemsBoard::ItemsBoard(const GameState& state, const GuestRecords* guests, Translate tr)
    : state_(state), guests_(guests), tr_(std::move(tr)) {}

void ItemsBoard::collect(const FixtureLists& fixtures) {
    entries_ = collect_items_board_entries(state_, fixtures);
    tab_ = std::string(ITEMS_BOARD_TABS[0]);
}

bool ItemsBoard::is_new(const ItemsBoardEntry& entry) const {
    const std::vector<std::string>& unseen = state_.unseen_items;
    // Entries without an id, such as unnamed-by-id fixtures, can never be new.
    return !entry.id.empty() && std::find(unseen.begin(), unseen.end(), entry.id) != unseen.end();
}

bool ItemsBoard::tab_has_new(std::string_view tab) const {
    // The first tab holds every kind, yet carries no mark itself.
    if (tab == ITEMS_BOARD_TABS[0]) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const ItemsBoardEntry& entry) {
        return entry.kind == tab && is_new(entry);
    });
}

// Groups in one pass without sorting: a section is made at its first entry, and entries keep their
// order within it. A tab without entries gives an empty list.
std::vector<ItemsBoardSection> ItemsBoard::sections() const {
    std::vector<ItemsBoardSection> out;
    const bool all = tab_ == ITEMS_BOARD_TABS[0];
    for (const ItemsBoardEntry& entry : entries_) {
        if (!all && entry.kind != tab_) continue;
        SectionKey key = section_of(entry);
        auto section = std::find_if(out.begin(), out.end(),
                                    [&](const ItemsBoardSection& s) { return s.key == key.key; });
        if (section == out.end()) {
            out.push_back({std::move(key.key), std::move(key.label), {}});
            // The push can move the vector's storage, so the iterator is taken afresh. The key's
            // strings were moved out on the line above and must not be read after it.
            section = out.end() - 1;
        }
        section->entries.push_back(entry);
    }
    return out;
}

ItemsBoard::SectionKey ItemsBoard::section_of(const ItemsBoardEntry& entry) const {
    // The first tab groups by kind; the others split their one kind further, and seeds stay in a
    // single section.
    if (tab_ == ITEMS_BOARD_TABS[0]) return {entry.kind, tr_(entry.kind)};
    if (entry.kind == "Pantry") return pantry_section(entry);
    if (entry.kind == "Furniture") return furniture_section(entry);
    if (entry.kind == "Decor") return decor_section(entry);
    if (entry.kind == "Keepsakes") return keepsake_section(entry);
    return {"seeds", tr_("Seeds")};
}

ItemsBoard::SectionKey ItemsBoard::pantry_section(const ItemsBoardEntry& entry) const {
    const std::string category =
        record_text(state_.catalogue().get_ingredient_by_id(entry.id), "category");
    if (category.empty()) return {"other", tr_("Other")};
    return {category, tr_(capitalised_words(category))};
}

ItemsBoard::SectionKey ItemsBoard::furniture_section(const ItemsBoardEntry& entry) const {
    if (entry.id.empty()) return {"builtin", tr_("Built-in")};
    // An id with no furniture record, such as a piece that is furniture only by its lore subtype,
    // lands under "other".
    const std::string effect =
        record_text(state_.catalogue().get_furniture_by_id(entry.id), "effect", "other");
    return {effect, tr_(furniture_label(effect))};
}

ItemsBoard::SectionKey ItemsBoard::decor_section(const ItemsBoardEntry& entry) const {
    const std::vector<std::string> hints =
        record_texts(state_.catalogue().get_decoration_by_id(entry.id), "area_hint");
    // Only the first hint counts: a piece hinting at two areas is listed once, under the first. An
    // area find_cafe_area does not know is headed by its capitalised id.
    const std::string area = hints.empty() ? "other" : hints.front();
    if (const CafeArea* known = find_cafe_area(area)) return {area, tr_(known->display_name)};
    return {area, tr_(capitalised_words(area))};
}

ItemsBoard::SectionKey ItemsBoard::keepsake_section(const ItemsBoardEntry& entry) const {
    const std::string giver =
        record_text(state_.catalogue().get_lore_item_by_id(entry.id), "gifted_by");
    if (giver.empty()) return {"other", tr_("Other")};
    const Record none = Record::object();
    const Record& guest = guests_ ? guests_->get_character_data(giver) : none;
    // The giver's id is the key, so two guests with the same name keep separate sections.
    return {giver, fill(tr_("From %s"), {tr_(record_text(guest, "name", giver))})};
}

// The tab is part of the key because "other" occurs under several tabs: folding "Pantry|other"
// leaves "Furniture|other" open.
std::string ItemsBoard::fold_key(std::string_view section_key) const {
    return tab_ + "|" + std::string(section_key);
}

bool ItemsBoard::collapsed(std::string_view section_key) const {
    const auto it = collapsed_.find(fold_key(section_key));
    // A section never toggled has no record and counts as open, so the first toggle folds it.
    return it != collapsed_.end() && it->second;
}

void ItemsBoard::toggle(std::string_view section_key) {
    collapsed_[fold_key(section_key)] = !collapsed(section_key);
}

// Sums pieces, not entries, over all tabs: placed entries of 4 and 1 read "5 placed".
std::string ItemsBoard::head() const {
    int placed = 0;
    for (const ItemsBoardEntry& entry : entries_)
        if (entry.placed) placed += entry.count;
    return fill(tr_("%d placed"), {std::to_string(placed)});
}

}  // namespace game
