/*
 * Turns catalogue and guest records into flat entries, then works out which of them a tab shows,
 * how they are grouped and what each card says. collect_recipe_book comes first; the other
 * functions read only the entries. The sections and the visible count share one visibility test,
 * so their numbers agree. Sections hold pointers into the entry list, which must stay alive and
 * unchanged while they are in use. Folds are stored by name, apart from the entries, and so
 * outlast a new collection.
 */
#include "game/ui/recipe_book.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> CATEGORY_LABELS = {{
    {"coffee", "Coffee"},
    {"matcha", "Matcha"},
    {"cocoa", "Cocoa"},
    {"milk", "Milk drinks"},
    {"herbal", "Tea & herbal"},
    {"smoothie", "Smoothies"},
    {"seasonal", "Seasonal"},
    {"savoury", "Savoury"},
    {"sweet", "Sweet"},
}};

std::string first_upper(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// A category missing from the table still gets a heading: "other" is passed to tr as "Other".
std::string category_label(const std::string& category, const Translate& tr) {
    for (const auto& [key, label] : CATEGORY_LABELS)
        if (key == category) return tr(label);
    return tr(first_upper(category));
}

RecipeBookEntry entry_of(const Record& item, std::string kind, const RecipeBookSources& sources) {
    RecipeBookEntry entry;
    entry.id = record_text(item, "id");
    entry.name = record_text(item, "name", entry.id);
    entry.icon = record_text(item, "icon");
    entry.kind = std::move(kind);
    entry.category = record_text(item, "category");
    // Falls back from category to subcategory to "other", so the section key is never empty: an
    // item with only the subcategory "herbal" is grouped under "herbal".
    if (entry.category.empty()) entry.category = record_text(item, "subcategory");
    if (entry.category.empty()) entry.category = "other";
    const std::string serving = record_text(item, "serving");
    if (serving == "hot" || serving == "iced") entry.serving = serving;
    // The cast cuts off the fraction, so 4.8 becomes 4.
    entry.price = static_cast<int>(record_real(item, "base_price"));
    // Without a lookup callback the record is empty, and the name is then made from the id.
    for (const std::string& id : record_texts(item, "ingredients"))
        entry.ingredients.push_back(
            recipe_ingredient_name(id, sources.ingredient ? sources.ingredient(id) : Record{}));
    return entry;
}

void add_list(std::vector<RecipeBookEntry>& entries, const Record& list, const char* kind,
              const RecipeBookSources& sources) {
    // A list that isn't an array adds nothing, and elements that aren't objects are skipped
    // without stopping the rest.
    if (!list.is_array()) return;
    for (const Record& item : list)
        if (item.is_object()) entries.push_back(entry_of(item, kind, sources));
}

bool visible(const RecipeBookEntry& entry, std::string_view tab) {
    return tab == "All" || entry.kind == tab;
}

}  // namespace

std::string recipe_ingredient_name(std::string_view id, const Record& ingredient) {
    const std::string name = ingredient.is_object() ? record_text(ingredient, "name") : "";
    return name.empty() ? capitalised_words(id) : name;
}

std::vector<RecipeBookEntry> collect_recipe_book(const RecipeBookSources& sources) {
    std::vector<RecipeBookEntry> entries;
    add_list(entries, sources.drinks, "Drinks", sources);
    add_list(entries, sources.food, "Food", sources);
    for (const Record& guest : sources.guests) {
        auto secrets = guest.find("secret_menu_items");
        if (secrets == guest.end() || !secrets->is_array()) continue;
        const std::string owner = record_text(guest, "id");
        for (const Record& item : *secrets) {
            if (!item.is_object()) continue;
            RecipeBookEntry entry = entry_of(item, "Secret", sources);
            entry.category = "secret";
            entry.owner_id = owner;
            entry.owner_name = record_text(guest, "name", owner);
            entry.unlocks_at = static_cast<int>(record_real(item, "unlocks_at"));
            // With no callback the item counts as locked, and in the same way as unrevealed.
            entry.unlocked = sources.unlocked && sources.unlocked(entry.id);
            entry.revealed = sources.revealed && sources.revealed(entry.id);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

int recipe_book_visible(const std::vector<RecipeBookEntry>& entries, std::string_view tab) {
    return static_cast<int>(std::count_if(
        entries.begin(), entries.end(), [tab](const auto& entry) { return visible(entry, tab); }));
}

std::vector<RecipeBookSection> recipe_book_sections(const std::vector<RecipeBookEntry>& entries,
                                                    std::string_view tab, const Translate& tr) {
    std::vector<RecipeBookSection> sections;
    for (const RecipeBookEntry& entry : entries) {
        if (!visible(entry, tab)) continue;
        std::string key;
        std::string label;
        if (tab == "All") {
            key = entry.kind;
            label = tr(key == "Secret" ? "Secret menu" : key);
        } else if (tab == "Secret") {
            // Grouped by owner id rather than name, so two guests who share a name keep separate
            // sections.
            key = entry.owner_id;
            label = fill(tr("%s's specials"), {tr(entry.owner_name)});
        } else {
            key = entry.category;
            label = category_label(key, tr);
        }
        // Sections keep the order in which their keys first turn up: coffee, matcha, coffee gives
        // a coffee section with two entries, then a matcha section with one.
        auto it =
            std::find_if(sections.begin(), sections.end(),
                         [&](const RecipeBookSection& section) { return section.key == key; });
        if (it == sections.end()) {
            sections.push_back({key, label, {}});
            // push_back may move the vector's storage, so the iterator has to be taken again.
            it = sections.end() - 1;
        }
        it->entries.push_back(&entry);
    }
    return sections;
}

std::string RecipeBookFolds::key(std::string_view tab, std::string_view section) {
    // Joins both names into one key: folding "coffee" under "Drinks" stores "Drinks|coffee" and
    // leaves the other tabs alone.
    return std::string(tab) + "|" + std::string(section);
}

bool RecipeBookFolds::collapsed(std::string_view tab, std::string_view section) const {
    return folded_.contains(key(tab, section));
}

void RecipeBookFolds::toggle(std::string_view tab, std::string_view section) {
    const std::string name = key(tab, section);
    // erase returns how many keys it removed: 1 means the section was folded and is now open, 0
    // means it was open and must be inserted.
    if (!folded_.erase(name)) folded_.insert(name);
}

RecipeCardLines recipe_card_lines(const RecipeBookEntry& entry, const Translate& tr) {
    RecipeCardLines lines;
    lines.name = tr(entry.name);
    // Serving has to be pushed before price, since the panel names the first pill by its position.
    if (!entry.serving.empty())
        lines.pills.push_back({tr(first_upper(entry.serving)), entry.serving == "iced"});
    if (entry.price > 0)
        lines.pills.push_back({fill(tr("🪙 %d"), {std::to_string(entry.price)})});
    const bool secret = entry.kind == "Secret";
    if (secret) lines.owner = fill(tr("★ %s"), {tr(entry.owner_name)});
    // The lock is tested before the reveal, so an item that is both locked and unrevealed shows
    // its unlock line. Either note leaves the chips empty.
    if (secret && !entry.unlocked) {
        lines.note = fill(tr("🔒 Unlocks at %d"), {std::to_string(entry.unlocks_at)});
    } else if (secret && !entry.revealed) {
        const std::string owner = entry.owner_name.empty() ? tr("them") : tr(entry.owner_name);
        lines.note = fill(tr("💬 Ask %s about it"), {owner});
    } else {
        for (const std::string& name : entry.ingredients) lines.chips.push_back(tr(name));
        if (lines.chips.empty()) lines.chips.push_back("—");
    }
    return lines;
}

}  // namespace game
