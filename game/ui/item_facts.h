#pragma once
// What the item card says of one catalogue item: its kind, its pills and its rows of a
// label and a value (price, ingredients, growing, effects, what the player owns). It reads
// the catalogue and the story and changes nothing; every text comes out translated.

#include "game/state/item_catalogue_record.h"
#include "game/state/text_fill.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameState;
class GuestRecords;

struct ItemFactRow {
    std::string label;
    std::string value;
    bool operator==(const ItemFactRow&) const = default;
};

struct ItemFacts {
    // "Seed", "Lore gift", "Decor", "Furniture", "Upgrade", "Drink", "Food",
    // "Secret recipe" or "Ingredient" (the source text; its pill is translated).
    std::string kind;
    std::string title;
    // The kind first, then the category, "Hangs on walls" and the season.
    std::vector<std::string> pills;
    std::vector<ItemFactRow> rows;
};

class ItemFactsBuilder {
  public:
    ItemFactsBuilder(const GameState& state, const GuestRecords* guests, Translate tr);

    // The kind of a record found by its id, in the card's order of tests.
    std::string kind_of(std::string_view id) const;
    ItemFacts build(const Record& item) const;

  private:
    std::vector<std::string> pills(const Record& item, const std::string& kind) const;
    void add_price(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_menu_rows(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_seed_rows(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_piece_rows(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_lore_rows(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_upgrade_rows(const Record& item, std::vector<ItemFactRow>& rows) const;
    void add_owned_rows(const Record& item, const std::string& kind,
                        std::vector<ItemFactRow>& rows) const;
    void add(std::vector<ItemFactRow>& rows, std::string_view label, std::string value) const;
    std::string item_name(std::string_view id) const;
    std::string guest_name(std::string_view id) const;
    std::string upgrade_name(std::string_view id) const;
    std::string names(const std::vector<std::string>& ids,
                      std::string (ItemFactsBuilder::*name)(std::string_view) const) const;
    std::string area_name(std::string_view id) const;

    const GameState& state_;
    const GuestRecords* guests_;
    Translate tr_;
};

}  // namespace game
