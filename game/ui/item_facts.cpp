/*
 * Turns a catalogue record into the texts of the item card. The kind is settled first from the id,
 * and it picks which group of rows is added between the price and the owned counts. Rows appear in
 * the order the helpers push them, and a helper with nothing to say usually adds no row. The name
 * helpers turn ids into display names, and most fall back to the id when no name is found. The
 * builder holds the state by reference, so the state must outlive it.
 */
#include "game/ui/item_facts.h"

#include "game/state/game_state.h"
#include "game/state/guest_records.h"

#include <array>
#include <utility>

namespace game {

namespace {

struct TextByKey {
    std::string_view key;
    std::string_view text;
};

// Keys are values of a piece's "effect". Honey production is not listed because its line carries a
// number, which add_piece_rows fills in.
constexpr std::array<TextByKey, 5> EFFECT_LINES = {{
    {"wall_skin", "Re-skins the room's walls"},
    {"floor_skin", "Re-skins the room's floor"},
    {"weather_forecast", "Shows tomorrow's weather each morning"},
    {"garden_plots", "Adds 8 extra soil plots while placed"},
    {"tree_bed", "Hosts one tree while placed in the garden"},
}};

constexpr std::array<TextByKey, 3> HABITAT_LINES = {{
    {"water", "A pond to grow in"},
    {"mushroom", "A mushroom log to grow on"},
    {"tree", "A tree bed to grow on (one tree per bed)"},
}};

// Gives an empty view for a key not in the table, which callers take as "no line of its own".
template <size_t N>
std::string_view text_for(const std::array<TextByKey, N>& table, std::string_view key) {
    for (const TextByKey& row : table)
        if (row.key == key) return row.text;
    return {};
}

std::string number(long long value) {
    return std::to_string(value);
}

}  // namespace

ItemFactsBuilder::ItemFactsBuilder(const GameState& state, const GuestRecords* guests, Translate tr)
    : state_(state), guests_(guests), tr_(std::move(tr)) {}

// The order of tests decides for an id held by several lists: one in both seeds and decorations is
// a "Seed". "Ingredient" is the fallback, so an id found nowhere gets it too.
std::string ItemFactsBuilder::kind_of(std::string_view id) const {
    const ItemCatalogue& catalogue = state_.catalogue();
    if (!catalogue.get_seed_by_id(id).empty()) return "Seed";
    if (!catalogue.get_lore_item_by_id(id).empty()) return "Lore gift";
    if (!catalogue.get_decoration_by_id(id).empty()) return "Decor";
    if (!catalogue.get_furniture_by_id(id).empty()) return "Furniture";
    if (!catalogue.get_upgrade_by_id(id).empty()) return "Upgrade";
    if (!catalogue.get_drink_by_id(id).empty()) return "Drink";
    if (!catalogue.get_food_by_id(id).empty()) return "Food";
    if (!state_.get_secret_menu_item_by_id(id).empty()) return "Secret recipe";
    return "Ingredient";
}

ItemFacts ItemFactsBuilder::build(const Record& item) const {
    ItemFacts facts;
    const std::string id = record_text(item, "id");
    facts.kind = kind_of(id);
    // A record without a name is titled by its id.
    facts.title = tr_(record_text(item, "name", id));
    facts.pills = pills(item, facts.kind);
    add_price(item, facts.rows);
    // These tests use the untranslated kind, so they work in every language. An "Ingredient"
    // matches no branch and goes straight on to the owned rows.
    if (facts.kind == "Drink" || facts.kind == "Food" || facts.kind == "Secret recipe")
        add_menu_rows(item, facts.rows);
    else if (facts.kind == "Seed")
        add_seed_rows(item, facts.rows);
    else if (facts.kind == "Decor" || facts.kind == "Furniture")
        add_piece_rows(item, facts.rows);
    else if (facts.kind == "Lore gift")
        add_lore_rows(item, facts.rows);
    else if (facts.kind == "Upgrade")
        add_upgrade_rows(item, facts.rows);
    add_owned_rows(item, facts.kind, facts.rows);
    const std::string note = record_text(item, "note");
    if (!note.empty()) add(facts.rows, "Description", tr_(note));
    return facts;
}

std::vector<std::string> ItemFactsBuilder::pills(const Record& item,
                                                 const std::string& kind) const {
    std::vector<std::string> out = {tr_(kind)};
    const std::string category = record_text(item, "category");
    if (!category.empty()) out.push_back(tr_(capitalised_words(category)));
    if (record_text(item, "placement") == "wall") out.push_back(tr_("Hangs on walls"));
    // The harvest season stands in only when "season" is empty, so there is at most one season
    // pill. A season of "spring" gives "Spring only" before translation.
    std::string season = record_text(item, "season");
    if (season.empty()) season = record_text(item, "seasonal_harvest");
    if (!season.empty()) out.push_back(fill(tr_("%s only"), {tr_(capitalised_words(season))}));
    return out;
}

// Translates the label only; the value must arrive translated and filled.
void ItemFactsBuilder::add(std::vector<ItemFactRow>& rows, std::string_view label,
                           std::string value) const {
    rows.push_back({tr_(label), std::move(value)});
}

void ItemFactsBuilder::add_price(const Record& item, std::vector<ItemFactRow>& rows) const {
    // "price" wins when a record has both. It goes through shop_price, while "base_price" is shown
    // as stored; a result of 40 reads "40g". With neither there is no price row.
    if (item.contains("price")) {
        const int price = state_.shop_price(static_cast<int>(record_int(item, "price")));
        add(rows, "Price", fill(tr_("%dg"), {number(price)}));
    } else if (item.contains("base_price")) {
        add(rows, "Price", fill(tr_("%dg"), {number(record_int(item, "base_price"))}));
    }
}

void ItemFactsBuilder::add_menu_rows(const Record& item, std::vector<ItemFactRow>& rows) const {
    const std::string serving = record_text(item, "serving");
    // Any serving other than "iced" reads as "Hot"; an empty one gives no row.
    if (!serving.empty()) add(rows, "Served", tr_(serving == "iced" ? "Iced" : "Hot"));
    const std::vector<std::string> ingredients = record_texts(item, "ingredients");
    if (!ingredients.empty())
        add(rows, "Ingredients", names(ingredients, &ItemFactsBuilder::item_name));
}

void ItemFactsBuilder::add_seed_rows(const Record& item, std::vector<ItemFactRow>& rows) const {
    const std::string grows = record_text(item, "grows");
    // The mystery test comes first, so a seed with both a pool and seasonal crops keeps its
    // surprise.
    if (item.contains("mystery_pool") || grows == "unknown")
        add(rows, "Grows", tr_("??? — a surprise until it sprouts"));
    else if (item.contains("seasonal_grows"))
        add(rows, "Grows", tr_("Changes with the season"));
    else
        add(rows, "Grows", tr_(state_.get_crop_display_name(grows, item)));
    add(rows, "Grow time", fill(tr_("%d days"), {number(record_int(item, "grow_time_days", 0))}));
    // A missing "produces" becomes an empty object. Seeds that produce goods get that row in place
    // of a yield: amount 2 and every_days 3 read "2 … every 3 days", and a missing number counts
    // as 1.
    const Record produces = item.value("produces", Record::object());
    if (produces.is_object() && !produces.empty()) {
        add(rows, "Produces",
            fill(tr_("%d %s every %d days"), {number(record_int(produces, "amount", 1)),
                                              item_name(record_text(produces, "ingredient")),
                                              number(record_int(produces, "every_days", 1))}));
        const std::string decor = record_text(produces, "requires_decor");
        if (!decor.empty()) add(rows, "Needs", fill(tr_("A %s placed nearby"), {item_name(decor)}));
    } else {
        const long long yield = record_int(item, "yield");
        // A yield of 3 reads "×3"; zero or less marks the plant as decorative.
        add(rows, "Yield", yield > 0 ? fill(tr_("×%d"), {number(yield)}) : tr_("Decorative plant"));
    }
    const long long regrow = record_int(item, "regrow_days");
    if (regrow > 0)
        add(rows, "Regrows", fill(tr_("Every %d days, for one season"), {number(regrow)}));
    const std::string habitat = record_text(item, "habitat");
    if (!habitat.empty()) {
        const std::string_view line = text_for(HABITAT_LINES, habitat);
        // A habitat not in the table still gets a row, with its own word capitalised. This can be
        // a second "Needs" row, after the one for required decor.
        add(rows, "Needs", tr_(line.empty() ? capitalised_words(habitat) : std::string(line)));
    }
}

void ItemFactsBuilder::add_piece_rows(const Record& item, std::vector<ItemFactRow>& rows) const {
    const std::vector<std::string> fans = record_texts(item, "affects_characters");
    if (!fans.empty()) add(rows, "Loved by", names(fans, &ItemFactsBuilder::guest_name));
    const std::string effect = record_text(item, "effect");
    const long long seats = record_int(item, "capacity_bonus");
    // Only one "Effect" row is added, and seats come first: a piece with capacity_bonus 2 and a
    // listed effect shows only "Seats +2 customer". An effect with no line in the table adds
    // nothing.
    if (seats > 0) {
        add(rows, "Effect", fill(tr_("Seats +%d customer"), {number(seats)}));
    } else if (effect == "honey_production") {
        add(rows, "Effect",
            fill(tr_("Makes honey overnight — each hive tends up to %d blooming honey flowers"),
                 {number(record_int(item, "producer_capacity", 3))}));
    } else if (const std::string_view line = text_for(EFFECT_LINES, effect); !line.empty()) {
        add(rows, "Effect", tr_(line));
    }
    // No hints give an empty string, and so no row.
    const std::string areas = names(record_texts(item, "area_hint"), &ItemFactsBuilder::area_name);
    if (!areas.empty()) add(rows, "Fits in", areas);
}

void ItemFactsBuilder::add_lore_rows(const Record& item, std::vector<ItemFactRow>& rows) const {
    const std::string giver = record_text(item, "gifted_by");
    if (!giver.empty()) add(rows, "A gift from", guest_name(giver));
    // A placeable gift without a subtype is called a decoration.
    if (record_bool(item, "placeable"))
        add(rows, "Type",
            fill(tr_("Placeable %s"), {tr_(record_text(item, "subtype", "decoration"))}));
    else
        add(rows, "Type", tr_("Keepsake — kept close, not placed"));
}

void ItemFactsBuilder::add_upgrade_rows(const Record& item, std::vector<ItemFactRow>& rows) const {
    if (record_text(item, "effect") == "unlock_area") {
        const std::string area = record_text(item, "area");
        if (!area.empty()) add(rows, "Unlocks", area_name(area));
    }
    const std::vector<std::string> needs = record_texts(item, "requirements");
    if (!needs.empty()) add(rows, "Requires", names(needs, &ItemFactsBuilder::upgrade_name));
}

void ItemFactsBuilder::add_owned_rows(const Record& item, const std::string& kind,
                                      std::vector<ItemFactRow>& rows) const {
    const std::string id = record_text(item, "id");
    const Pantry& pantry = state_.pantry();
    // Stock for an ingredient; stored and placed pieces for everything else.
    const int owned =
        pantry.get_owned_count(id, kind == "Ingredient" ? "ingredient" : "decoration");
    const int pending = pantry.get_pending_count(id);
    // Goods on the way are enough for a row: 0 owned and 3 pending read "0 (+3 arriving)", while 2
    // owned and none pending read "2".
    if (owned > 0 || pending > 0) {
        std::string value = number(owned);
        if (pending > 0) value += fill(tr_(" (+%d arriving)"), {number(pending)});
        add(rows, "You have", value);
    }
    // The pouch is a separate count with its own row, so it is not added to "You have".
    const int pouch = pantry.get_seed_count(id);
    if (kind == "Seed" && pouch > 0) add(rows, "In seed pouch", fill(tr_("×%d"), {number(pouch)}));
}

std::string ItemFactsBuilder::item_name(std::string_view id) const {
    return tr_(state_.get_item_display_name(id));
}

std::string ItemFactsBuilder::guest_name(std::string_view id) const {
    // Stands in when there are no guest records; being empty, it makes the name fall back to the
    // id. It is a named local so that the reference below stays valid.
    const Record none = Record::object();
    const Record& guest = guests_ ? guests_->get_character_data(id) : none;
    return tr_(record_text(guest, "name", id));
}

std::string ItemFactsBuilder::upgrade_name(std::string_view id) const {
    return tr_(record_text(state_.catalogue().get_upgrade_by_id(id), "name", id));
}

// Joins the names in the order of the ids, using whichever name helper the caller passes. Two ids
// give "A, B", one gives "A", and an empty list gives an empty string; the separator is translated
// too.
std::string ItemFactsBuilder::names(const std::vector<std::string>& ids,
                                    std::string (ItemFactsBuilder::*name)(std::string_view)
                                        const) const {
    std::string out;
    for (const std::string& id : ids) {
        if (!out.empty()) out += tr_(", ");
        out += (this->*name)(id);
    }
    return out;
}

std::string ItemFactsBuilder::area_name(std::string_view id) const {
    return state_.area_display_name(id);
}

}  // namespace game
