/*
 * Turns the bar's parsed data file into typed lists and answers lookups by id over them. read
 * fetches the text and hands the parsed record to from_json, which fills the lists through the two
 * local readers. A list that is missing or no array comes out empty, and entries that are no
 * objects are skipped, so one bad entry does not cost the rest. The source value tells a file that
 * could not be read from one whose root is no object.
 */
#include "game/orders/cocktail_data.h"

#include "engine/io/content.h"

#include <array>
#include <cmath>

namespace game {

namespace {

std::vector<BarItem> read_items(const Record& data, std::string_view key) {
    std::vector<BarItem> items;
    const auto it = data.find(key);
    if (it == data.end() || !it->is_array()) return items;
    for (const Record& entry : *it) {
        if (!entry.is_object()) continue;
        BarItem item;
        item.id = record_text(entry, "id");
        item.name = record_text(entry, "name");
        // The same grey serves both as the text for a missing colour and as the fallback handed to
        // the parser.
        item.colour = engine::Color::from_hex(record_text(entry, "colour", "#cccccc").c_str(),
                                              engine::Color::from_hex("#cccccc"));
        item.shape = record_text(entry, "shape");
        item.step_text = record_text(entry, "step_text");
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<CocktailDef> read_cocktails(const Record& data) {
    std::vector<CocktailDef> cocktails;
    const auto it = data.find("cocktails");
    if (it == data.end() || !it->is_array()) return cocktails;
    for (const Record& entry : *it) {
        if (!entry.is_object()) continue;
        CocktailDef def;
        def.id = record_text(entry, "id");
        def.name = record_text(entry, "name");
        def.ingredients = record_texts(entry, "ingredients");
        def.prep = record_texts(entry, "prep");
        // Passing the field's own value as the default keeps the struct the one place where
        // technique, glass and price defaults are set.
        def.technique = record_text(entry, "technique", def.technique);
        def.glass = record_text(entry, "glass", def.glass);
        def.price = static_cast<int>(record_int(entry, "price", def.price));
        cocktails.push_back(std::move(def));
    }
    return cocktails;
}

}  // namespace

std::string bar_art_path(std::string_view name) {
    return std::string(BAR_ART_DIR) + std::string(name) + ".png";
}

// A price of 20 gives 12, 16 and 20 for 1, 2 and 3 stars; the 2.0 keeps the division from dropping
// the fraction before rounding.
int cocktail_gold(int price, int stars) {
    // price × (2 + stars) / 5 never ends in a half, so the rounding has no tie to break.
    return static_cast<int>(std::lround(price * (2.0 + stars) / 5.0));
}

CocktailData CocktailData::from_json(const Record& data) {
    CocktailData out;
    if (!data.is_object()) {
        out.source_ = Source::NOT_AN_OBJECT;
        return out;
    }
    // Set before the lists are read, so an object without any known key still counts as read and
    // is not empty().
    out.source_ = Source::READ;
    out.bottles_ = read_items(data, "bottles");
    out.mixers_ = read_items(data, "mixers");
    out.prep_items_ = read_items(data, "prep_items");
    out.cocktails_ = read_cocktails(data);
    const auto glasses = data.find("glasses");
    if (glasses != data.end() && glasses->is_object()) {
        for (auto it = glasses->begin(); it != glasses->end(); ++it) {
            const std::string name = record_text(it.value(), "name");
            // A blank name is not stored, so glass_name answers with the kind instead of an empty
            // text.
            if (!name.empty()) out.glass_names_[it.key()] = name;
        }
    }
    return out;
}

CocktailData CocktailData::read(const engine::Content* content) {
    std::optional<std::string> text;
    if (content && content->exists(PATH)) text = content->read_text(PATH);
    // A default-built object keeps Source::MISSING, which covers null content, an absent file and
    // a failed read.
    if (!text) return CocktailData();
    return from_json(parse_record(*text));
}

// The pointer leads into this object's own lists, so it must not outlive them; an unknown id gives
// null.
const BarItem* CocktailData::item(std::string_view id) const {
    // Searched from the end, so that the last entry of an id is the one found.
    const std::array<const std::vector<BarItem>*, 3> lists{&prep_items_, &mixers_, &bottles_};
    for (const std::vector<BarItem>* list : lists) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->id == id) return &*it;
    }
    return nullptr;
}

// Searched from the front, so here the first entry of a repeated id is found, unlike in item().
const CocktailDef* CocktailData::cocktail(std::string_view id) const {
    for (const CocktailDef& def : cocktails_)
        if (def.id == id) return &def;
    return nullptr;
}

std::string CocktailData::glass_name(std::string_view kind) const {
    const auto it = glass_names_.find(kind);
    return it == glass_names_.end() ? std::string(kind) : it->second;
}

// Adds one pair for each place an unknown id stands, so an id used by two cocktails, or twice in
// one, is listed as often.
std::vector<std::pair<std::string, std::string>> CocktailData::unknown_references() const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const CocktailDef& def : cocktails_) {
        const std::string owner = def.id.empty() ? "?" : def.id;
        for (const std::vector<std::string>* ids : {&def.ingredients, &def.prep})
            for (const std::string& id : *ids)
                if (!item(id)) found.emplace_back(owner, id);
    }
    return found;
}

}  // namespace game
