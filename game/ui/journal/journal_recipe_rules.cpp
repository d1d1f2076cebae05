/*
 * Decides what a recipe page shows without touching a widget: which items are listed, how many
 * cards fit and what one card says. collect_recipes builds the ordered entries, recipe_grid turns
 * the two half sizes into columns and rows, and recipe_card_text words a single entry. No state is
 * kept between calls; unlocks, reveals and translation come in through the RecipeFacts callbacks.
 */
#include "game/ui/journal/journal_recipe_rules.h"

#include "game/state/text_fill.h"

#include <algorithm>
#include <cmath>

namespace game::journal {

namespace {

constexpr float PITCH_X = CARD_SIZE.x + CARD_GAP;
constexpr float PITCH_Y = CARD_SIZE.y + CARD_GAP;

// One gap is added to the space because n cards need n - 1 gaps: a width of 358 gives (358 + 6) /
// 182 = 2 columns. A half too small for a card still gets one column and one row, which keeps
// card_position from dividing by zero.
RecipeHalf half_grid(engine::Vec2 size, float content_top, int max_columns, int max_rows) {
    RecipeHalf half;
    half.columns = std::max(1, static_cast<int>(std::floor((size.x + CARD_GAP) / PITCH_X)));
    half.rows =
        std::max(1, static_cast<int>(std::floor((size.y - content_top + CARD_GAP) / PITCH_Y)));
    if (max_columns > 0) half.columns = std::min(half.columns, max_columns);
    if (max_rows > 0) half.rows = std::min(half.rows, max_rows);
    return half;
}

int int_field(const Record& item, const char* key) {
    auto it = item.find(key);
    return it != item.end() && it->is_number() ? static_cast<int>(it->get<double>()) : 0;
}

}  // namespace

std::vector<RecipeEntry> collect_recipes(bool food_page, const Record& menu_items,
                                         const std::vector<Record>& guests) {
    std::vector<RecipeEntry> entries;
    if (menu_items.is_array())
        for (const Record& item : menu_items)
            if (item.is_object()) entries.push_back({item, false, {}});
    for (const Record& guest : guests) {
        auto secrets = guest.find("secret_menu_items");
        if (secrets == guest.end() || !secrets->is_array()) continue;
        std::string owner = record_text(guest, "name");
        if (owner.empty()) owner = record_text(guest, "id");
        for (const Record& item : *secrets) {
            if (!item.is_object()) continue;
            // A secret item whose type is not "food" goes to the drinks page, so it lands on one
            // page or the other.
            const bool food = record_text(item, "type") == "food";
            if (food == food_page) entries.push_back({item, true, owner});
        }
    }
    return entries;
}

// Rounds up: 13 entries at 6 per spread give 18 / 6 = 3. An empty list still counts as one spread,
// so a clamp to count - 1 stays valid.
int RecipeGrid::spread_count(std::size_t entries) const {
    const int per = std::max(1, per_spread());
    return std::max(1, static_cast<int>((entries + per - 1) / per));
}

// Fills row by row from an index local to the half: index 3 in two columns is column 1, row 1, at
// x 182 and content_top + 114.
engine::Vec2 RecipeGrid::card_position(const RecipeHalf& half, int index) const {
    return {static_cast<float>(index % half.columns) * PITCH_X,
            content_top + static_cast<float>(index / half.columns) * PITCH_Y};
}

RecipeGrid recipe_grid(engine::Vec2 left, engine::Vec2 right, float content_top, int max_columns,
                       int max_rows) {
    return {half_grid(left, content_top, max_columns, max_rows),
            half_grid(right, content_top, max_columns, max_rows), content_top};
}

RecipeCardText recipe_card_text(const RecipeEntry& entry, const RecipeFacts& facts) {
    const Record& item = entry.item;
    const std::string id = record_text(item, "id");
    // The lock is tested before the reveal below, so a secret item already revealed but still
    // locked stays hidden.
    const bool unlocked = !entry.secret || facts.unlocked(id);
    const bool revealed = !entry.secret || facts.revealed(id);
    RecipeCardText text;
    const std::string name = record_text(item, "name");
    text.name = !unlocked ? "? ? ? ? ?" : name.empty() ? "?" : facts.translate(name);
    if (item.contains("serving"))
        text.serving = record_text(item, "serving") == "iced" ? "Iced" : "Hot";
    if (unlocked) text.price = std::max(0, int_field(item, "base_price"));
    if (entry.secret) text.owner = facts.translate(entry.owner);
    if (!unlocked) {
        text.detail = fill(facts.translate("Unlocks at friendship %d"),
                           {std::to_string(int_field(item, "unlocks_at"))});
    } else if (!revealed) {
        const std::string owner = entry.owner.empty() ? facts.translate("them") : text.owner;
        text.detail = fill(facts.translate("💬 Ask %s about it"), {owner});
    } else {
        for (const std::string& ingredient : record_texts(item, "ingredients")) {
            if (!text.detail.empty()) text.detail += " + ";
            text.detail += facts.translate(facts.display_name(ingredient));
        }
    }
    return text;
}

}  // namespace game::journal
