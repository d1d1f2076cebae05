#include "game/tools/cocktail_check.h"

#include "game/orders/cocktail_data.h"
#include "game/state/locale.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view FILE_NAME = "cocktails.json";
constexpr std::array<std::string_view, 10> SHAPES{"bottle", "jar",   "dasher", "wedge", "bowl",
                                                  "cube",   "olive", "cherry", "peel",  "sprig"};

class CocktailChecker {
  public:
    CocktailChecker(const Record& data, const ItemCatalogue& catalogue, const Record& dictionary,
                    std::vector<std::string>& lines)
        : data_(CocktailData::from_json(data)),
          catalogue_(catalogue),
          dictionary_(dictionary),
          lines_(lines) {}

    int run() {
        if (data_.empty()) {
            problem("*", "is not a JSON object");
            return count_;
        }
        if (data_.cocktails().empty()) problem("*", "has no cocktails, so no guest can order");
        for (const BarItem& item : data_.bottles()) check_pour(item);
        for (const BarItem& item : data_.mixers()) check_pour(item);
        for (const BarItem& item : data_.prep_items()) check_prep(item);
        for (const CocktailDef& def : data_.cocktails()) check_cocktail(def);
        for (const auto& [kind, name] : data_.glass_names()) check_translated(kind, name);
        check_liquor_shelved();
        return count_;
    }

  private:
    void problem(std::string_view id, const std::string& text) {
        lines_.push_back(std::string(FILE_NAME) + ": " + std::string(id) + ": " + text);
        ++count_;
    }

    void check_item(const BarItem& item) {
        if (item.id.empty()) problem("*", "an item has no id");
        if (!ids_.insert(item.id).second) problem(item.id, "item id used twice");
        if (std::find(SHAPES.begin(), SHAPES.end(), item.shape) == SHAPES.end())
            problem(item.id, "shape '" + item.shape + "' is no shape the board draws");
        check_translated(item.id, item.name);
    }

    // A bottle or mixer is bought on the shop's Liquor shelf and counted in the pantry.
    void check_pour(const BarItem& item) {
        check_item(item);
        poured_.insert(item.id);
        if (record_text(catalogue_.get_ingredient_by_id(item.id), "category") != "liquor")
            problem(item.id, "is no liquor ingredient, so the shop never stocks it");
        if (!item.step_text.empty()) problem(item.id, "a bottle or mixer has a step text");
    }

    // Liquor the shop sells but no shelf pours would be bought for nothing.
    void check_liquor_shelved() {
        const Record& ingredients = catalogue_.list("ingredients");
        if (!ingredients.is_array()) return;
        for (const Record& rec : ingredients) {
            const std::string id = record_text(rec, "id");
            if (record_text(rec, "category") == "liquor" && !poured_.count(id))
                problem(id, "a liquor ingredient is on no shelf of the bar");
        }
    }

    void check_prep(const BarItem& item) {
        check_item(item);
        prepared_.insert(item.id);
        if (item.step_text.empty())
            problem(item.id, "a preparation item has no step text");
        else
            check_translated(item.id, item.step_text);
    }

    void check_cocktail(const CocktailDef& def) {
        const std::string id = def.id.empty() ? "*" : def.id;
        if (def.id.empty()) problem(id, "a cocktail has no id");
        if (!cocktail_ids_.insert(def.id).second) problem(id, "cocktail id used twice");
        check_translated(id, def.name);
        if (def.ingredients.empty()) problem(id, "has no ingredients");
        std::set<std::string> seen;
        for (const std::string& ing : def.ingredients) {
            // Only a bottle or mixer can be poured, and each only once.
            if (!poured_.count(ing)) problem(id, "ingredient '" + ing + "' is no bottle or mixer");
            if (!seen.insert(ing).second)
                problem(id, "ingredient '" + ing + "' is listed twice, so the mix is never ready");
        }
        for (const std::string& step : def.prep)
            if (!prepared_.count(step)) problem(id, "step '" + step + "' is no preparation item");
        if (def.technique != "shake" && def.technique != "stir")
            problem(id, "technique '" + def.technique + "' is neither shake nor stir");
        if (!data_.glass_names().count(def.glass))
            problem(id, "glass '" + def.glass + "' has no name");
        if (def.price <= 0) problem(id, "pays no gold");
    }

    void check_translated(std::string_view id, const std::string& text) {
        if (text.empty())
            problem(id, "has no name");
        else if (record_text(dictionary_, text).empty())
            problem(id, "'" + text + "' has no Chinese translation");
    }

    CocktailData data_;
    const ItemCatalogue& catalogue_;
    const Record& dictionary_;
    std::vector<std::string>& lines_;
    std::set<std::string> ids_, poured_, prepared_, cocktail_ids_;
    int count_ = 0;
};

Record read_json(const ContentAccess& content, const std::string& path) {
    std::optional<std::string> text = content.read_text ? content.read_text(path) : std::nullopt;
    return text ? parse_record(*text) : Record();
}

}  // namespace

int check_cocktails(const Record& data, const ItemCatalogue& catalogue, const Record& dictionary,
                    std::vector<std::string>& lines) {
    return CocktailChecker(data, catalogue, dictionary, lines).run();
}

int check_cocktails(const ContentAccess& content, const ItemCatalogue& catalogue,
                    std::vector<std::string>& lines) {
    if (!content.read_text || !content.read_text(CocktailData::PATH)) {
        lines.push_back(std::string(FILE_NAME) + ": *: is missing");
        return 1;
    }
    return check_cocktails(read_json(content, CocktailData::PATH), catalogue,
                           read_json(content, Locale::ZH_DICT_PATH), lines);
}

}  // namespace game
