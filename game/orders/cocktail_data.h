#pragma once
// The terrace bar's data file: what the bar pours (bottles and mixers, whose ids are the
// catalogue's liquor ingredients and their stock keys), the items that prepare a glass,
// the cocktails guests order and the glass kinds' names. Every key is optional and read
// with its default, so a half-written file still gives a working bar.

#include "engine/core/math.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Content;
}

namespace game {

// The bar's pictures, each optional: an item's by its id, "shaker", "glass_" and the kind,
// "empty_glass" and "bar_counter".
inline constexpr const char* BAR_ART_DIR = "assets/sprites/bar/";
std::string bar_art_path(std::string_view name);

// The drink's gold: 60, 80 and 100 % of its price for 1, 2 and 3 stars, rounded to the
// nearest. Shared by the board and the bar pilot.
int cocktail_gold(int price, int stars);

// A taken order handed to the bar: the guest (empty for none), the cocktail and the
// guest's shown name.
struct BarOrder {
    std::string char_id;
    std::string cocktail;
    std::string customer;
};

struct BarItem {
    std::string id;
    std::string name;
    engine::Color colour{0.8f, 0.8f, 0.8f};
    std::string shape;
    std::string step_text;

    // A preparation step is no stock: it is never out.
    bool has_stock() const { return step_text.empty(); }
};

struct CocktailDef {
    std::string id;
    std::string name;
    std::vector<std::string> ingredients;
    std::vector<std::string> prep;
    std::string technique = "shake";
    std::string glass = "rocks";
    int price = 20;

    bool shaken() const { return technique == "shake"; }
};

class CocktailData {
  public:
    static constexpr const char* PATH = "data/cocktails.json";

    enum class Source { READ, MISSING, NOT_AN_OBJECT };

    // From a parsed file; anything but an object leaves the data empty.
    static CocktailData from_json(const Record& data);
    // Reads PATH; null content counts as a missing file.
    static CocktailData read(const engine::Content* content);

    Source source() const { return source_; }
    // Nothing was read: no board opens and guests find no menu.
    bool empty() const { return source_ != Source::READ; }

    const std::vector<BarItem>& bottles() const { return bottles_; }
    const std::vector<BarItem>& mixers() const { return mixers_; }
    const std::vector<BarItem>& prep_items() const { return prep_items_; }
    const std::vector<CocktailDef>& cocktails() const { return cocktails_; }

    // Over the three item lists; a later entry of an id replaces an earlier one.
    const BarItem* item(std::string_view id) const;
    const CocktailDef* cocktail(std::string_view id) const;
    // The kind itself for a kind the file does not name.
    std::string glass_name(std::string_view kind) const;
    const std::map<std::string, std::string, std::less<>>& glass_names() const {
        return glass_names_;
    }

    // Every (cocktail id or "?", id) of an ingredient or step that is no item.
    std::vector<std::pair<std::string, std::string>> unknown_references() const;

  private:
    Source source_ = Source::MISSING;
    std::vector<BarItem> bottles_, mixers_, prep_items_;
    std::vector<CocktailDef> cocktails_;
    std::map<std::string, std::string, std::less<>> glass_names_;
};

}  // namespace game
