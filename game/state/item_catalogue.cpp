/*
 * Merges the item data files into one JSON object and answers record look-ups, display texts and
 * upgrade numbers from it. Both ways of loading end in finish_load, which builds the upgrade
 * entries before the checks, because check_upgrades and the upgrade sums read those entries and
 * not the raw list. A record look-up scans a list from its start and gives an empty record on a
 * miss, so callers test empty() and not a null pointer. Most upgrade numbers come from
 * upgrade_total over the owned ids, which some callers then bound or round. References and
 * pointers into the loaded data must not be kept across another load.
 */
#include "game/state/item_catalogue.h"

#include "engine/core/log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr double BASE_PERFECT_ACCURACY = 0.85;
constexpr double MIN_PERFECT_ACCURACY = 0.5;
constexpr double MIN_BAR_METER_EASE = 0.5;

// Halves away from zero, bounded to the int range.
int round_half_away(double value) {
    // Converting a NaN to int is undefined and it would slip past both limit tests below, so NaN
    // and the infinities give 0. Otherwise 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite(value)) return 0;
    double rounded = std::round(value);
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

bool owns(const OwnedUpgrades& owned, std::string_view id) {
    // An empty id is never owned, so an upgrade entry without an id has no effect even if the
    // owned list holds an empty text.
    return !id.empty() && std::find(owned.begin(), owned.end(), id) != owned.end();
}

std::string cut_suffix(std::string text, std::string_view suffix) {
    // The size test must come first: with a shorter text the unsigned subtraction would wrap
    // round.
    if (text.size() >= suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        text.erase(text.size() - suffix.size());
    }
    return text;
}

std::string id_or_placeholder(std::string id) {
    return id.empty() ? std::string(1, '?') : id;
}

// The report keeps whole "Component: message" texts; the log takes them apart again.
void log_text(engine::LogLevel level, const std::string& text) {
    // Only the first ": " splits the text, so later ones stay in the message. A text without one
    // is logged whole under "GameState".
    auto colon = text.find(": ");
    if (colon == std::string::npos) {
        engine::log_message(level, "GameState", text);
    } else {
        engine::log_message(level, std::string_view(text).substr(0, colon),
                            std::string_view(text).substr(colon + 2));
    }
}

// The pointer leads into the given record, so that record must outlive it. A missing key and a
// value that is not an array both give nullptr.
const Record* list_field(const Record& record, const std::string& key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return nullptr;
    return &*it;
}

}  // namespace

const CatalogueReport& ItemCatalogue::load(const ContentAccess& content) {
    data_ = Record::object();
    report_ = {};
    for (std::string_view path : ITEM_DATA_FILES) merge_file(std::string(path), content);
    finish_load(content);
    return report_;
}

const CatalogueReport& ItemCatalogue::load_merged(const Record& merged,
                                                  const ContentAccess& content) {
    // Data that is not an object is replaced by an empty object without an error in the report, so
    // the look-ups can rely on data_ being an object.
    data_ = merged.is_object() ? merged : Record::object();
    report_ = {};
    finish_load(content);
    return report_;
}

void ItemCatalogue::merge_file(const std::string& path, const ContentAccess& content) {
    std::optional<std::string> text;
    // A null reader and a file that gives no text end in the same error, and load carries on with
    // the remaining files.
    if (content.read_text) text = content.read_text(path);
    if (!text) {
        report_.errors.push_back("GameState: failed to open " + path);
        return;
    }
    Record parsed = parse_record(*text);
    // Valid JSON with an array or a plain value at the top is refused too, since the merge works
    // by key.
    if (parsed.is_discarded() || !parsed.is_object()) {
        report_.errors.push_back("GameState: " + path + " did not parse to a dictionary");
        return;
    }
    for (auto& [key, value] : parsed.items()) data_[key] = std::move(value);
}

void ItemCatalogue::finish_load(const ContentAccess& content) {
    // Kept because item_art_exists asks for files long after loading; whatever these functions
    // capture must live as long.
    content_ = content;
    upgrades_.clear();
    for (const Record& record : get_upgrades()) {
        // Records that are not objects are left out, so a position in upgrades_ can differ from
        // the position in the "upgrades" list.
        if (record.is_object()) upgrades_.push_back(UpgradeEntry::from_record(record));
    }
    check_seeds();
    check_upgrades();
    for (const std::string& error : report_.errors) log_text(engine::LogLevel::ERROR, error);
    for (const std::string& warning : report_.warnings) log_text(engine::LogLevel::WARN, warning);
}

void ItemCatalogue::check_seeds() {
    for (const Record& seed : get_seeds()) {
        if (!seed.is_object()) continue;
        auto produces = seed.find("produces");
        // A seed with a "produces" value skips the checks on what it grows. Null, an empty array
        // or an empty object counts as having none.
        if (produces != seed.end() && !produces->is_null() && !produces->empty()) continue;
        std::string seed_id = id_or_placeholder(record_text(seed, "id"));
        std::string grows = record_text(seed, "grows");
        // A yield of zero or less marks a decorative seed, whose "grows" must name a decoration
        // and not an ingredient.
        if (record_real(seed, "yield") <= 0.0) {
            if (get_decoration_by_id(grows).empty()) {
                report_.warnings.push_back("GameState: decorative seed '" + seed_id + "' grows '" +
                                           grows +
                                           "', which has no decoration entry in decorations.json");
            }
            continue;
        }
        // The first source with any target wins: "mystery_pool", then "seasonal_grows", then
        // "grows". A seed with a pool of mint and sage has those two checked, and its "grows" is
        // not looked at.
        std::vector<std::string> targets = record_texts(seed, "mystery_pool");
        if (targets.empty()) {
            auto seasonal = seed.find("seasonal_grows");
            if (seasonal != seed.end() && seasonal->is_object()) {
                // Iterating over a JSON object gives its values, so these are the grown ids and
                // not the keys they are stored under.
                for (const Record& target : *seasonal) targets.push_back(value_as_text(target));
            }
        }
        if (targets.empty()) targets.push_back(grows);
        for (const std::string& target : targets) {
            if (get_ingredient_by_id(target).empty()) {
                report_.warnings.push_back("GameState: seed '" + seed_id + "' grows '" + target +
                                           "', which is not an ingredient in ingredients.json");
            }
        }
    }
}

void ItemCatalogue::check_upgrades() {
    for (const UpgradeEntry& upgrade : upgrades_) {
        for (const std::string& required : upgrade.requirements) {
            // Tested first because an upgrade that requires itself does have an entry, so the
            // look-up in the other branch would find nothing to report.
            if (required == upgrade.id) {
                report_.warnings.push_back("GameState: upgrade '" + upgrade.id +
                                           "' requires itself");
            } else if (get_upgrade_entry(required) == nullptr) {
                report_.warnings.push_back("GameState: upgrade '" + upgrade.id + "' requires '" +
                                           required + "', which has no entry in upgrades.json");
            }
        }
    }
}

void ItemCatalogue::set_secret_lookup(std::function<Record(const std::string& item_id)> lookup) {
    // Loading leaves this untouched, so it can be set before or after load and stays in place when
    // the data is loaded again.
    secret_lookup_ = std::move(lookup);
}

const Record& ItemCatalogue::list(std::string_view name) const {
    auto it = data_.find(name);
    // A missing name and a value that is not an array both give the shared empty array, so callers
    // can loop without a check.
    if (it == data_.end() || !it->is_array()) return empty_list_;
    return *it;
}

const Record& ItemCatalogue::find_in(std::string_view list_name, std::string_view id) const {
    for (const Record& record : list(list_name)) {
        if (!record.is_object()) continue;
        auto it = record.find("id");
        // The type test guards get_ref, which throws when the value is not a string; a record with
        // a numeric id is passed over.
        if (it != record.end() && it->is_string() && it->get_ref<const std::string&>() == id)
            return record;
    }
    return empty_record_;
}

Record ItemCatalogue::get_secret_menu_item_by_id(std::string_view id) const {
    if (!secret_lookup_) return Record::object();
    Record found = secret_lookup_(std::string(id));
    // Any answer that is not an object becomes an empty one, so callers can treat it like the
    // other look-ups.
    return found.is_object() ? found : Record::object();
}

Record ItemCatalogue::get_item_by_id(std::string_view id) const {
    // The order decides which record a shared id gives: an id used by both a seed and an
    // ingredient gives the seed. Modifiers and seasonal items are not searched. The result is a
    // copy, since a secret item exists only as a temporary here.
    for (std::string_view name : {"drinks", "food", "decorations", "furniture", "seeds"}) {
        const Record& found = find_in(name, id);
        if (!found.empty()) return found;
    }
    Record secret = get_secret_menu_item_by_id(id);
    if (!secret.empty()) return secret;
    for (std::string_view name : {"lore_items", "upgrades", "ingredients"}) {
        const Record& found = find_in(name, id);
        if (!found.empty()) return found;
    }
    return Record::object();
}

const UpgradeEntry* ItemCatalogue::get_upgrade_entry(std::string_view id) const {
    for (const UpgradeEntry& entry : upgrades_) {
        // The address points into upgrades_, which the next load clears.
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

std::string ItemCatalogue::get_item_field(std::string_view item_id, std::string_view key) const {
    Record record = get_item_by_id(item_id);
    if (record.empty()) return "";
    auto it = record.find(key);
    std::string text = it == record.end() ? "" : value_as_text(*it);
    if (!text.empty()) return text;
    // Without a text under the key itself, the first element of the plural list stands in: "icon"
    // falls back to the first of "icons".
    const Record* plural = list_field(record, std::string(key) + "s");
    if (plural == nullptr || plural->empty()) return "";
    return value_as_text(plural->front());
}

int ItemCatalogue::get_variant_count(std::string_view item_id) const {
    Record record = get_item_by_id(item_id);
    if (!record_bool(record, "colour_options")) return 1;
    // The presence of "sprites" alone picks the key. The clamp below keeps the answer at 1 or
    // more, so an item with colour options but no usable list still has one variant, while three
    // sprites give 3.
    const char* key = record.contains("sprites") ? "sprites" : "icons";
    const Record* pictures = list_field(record, key);
    std::size_t count = pictures == nullptr ? 0 : pictures->size();
    return static_cast<int>(std::clamp<std::size_t>(count, 1, INT_MAX));
}

std::string ItemCatalogue::get_item_icon(std::string_view item_id, int variant) const {
    Record record = get_item_by_id(item_id);
    const Record* icons = list_field(record, "icons");
    // A variant outside the list is not an error but falls back to "icon", and from there to the
    // first of "icons". With three icons and no "icon" text, variant 5 gives the first one.
    if (icons != nullptr && variant >= 0 && static_cast<std::size_t>(variant) < icons->size()) {
        return value_as_text((*icons)[static_cast<std::size_t>(variant)]);
    }
    return get_item_field(item_id, "icon");
}

std::string ItemCatalogue::get_item_sprite(std::string_view item_id, int variant) const {
    Record record = get_item_by_id(item_id);
    const Record* sprites = list_field(record, "sprites");
    // Follows the same fallback as the icons, through "sprite" to the first of "sprites".
    if (sprites != nullptr && variant >= 0 && static_cast<std::size_t>(variant) < sprites->size()) {
        return value_as_text((*sprites)[static_cast<std::size_t>(variant)]);
    }
    return get_item_field(item_id, "sprite");
}

bool ItemCatalogue::content_exists(const std::string& path) const {
    return !path.empty() && content_.exists && content_.exists(path);
}

bool ItemCatalogue::item_art_exists(std::string_view item_id) const {
    const Record* record = &get_decoration_by_id(item_id);
    if (record->empty()) record = &get_furniture_by_id(item_id);
    // Only decorations and furniture are checked for art; every other id, even an unknown one,
    // answers true.
    if (record->empty()) return true;
    // An existing scene is enough. Otherwise the single sprite is tried, and the first of
    // "sprites" only when that text is empty.
    if (content_exists(record_text(*record, "scene"))) return true;
    std::string sprite = record_text(*record, "sprite");
    if (sprite.empty()) {
        std::vector<std::string> sprites = record_texts(*record, "sprites");
        if (!sprites.empty()) sprite = sprites.front();
    }
    return content_exists(sprite);
}

std::string ItemCatalogue::get_item_display_name(std::string_view item_id) const {
    Record record = get_item_by_id(item_id);
    std::string name = record_text(record, "name");
    // An unknown or unnamed item shows its id, so the text is empty only for an empty id.
    return name.empty() ? std::string(item_id) : name;
}

std::string ItemCatalogue::get_crop_display_name(std::string_view grows_id,
                                                 const Record& seed_data) const {
    // The grown item's own record has the first say. Failing that, the name comes from the seed
    // with its ending cut, so "Moon moss spores" gives "Moon moss"; the match is case-sensitive.
    if (!get_item_by_id(grows_id).empty()) return get_item_display_name(grows_id);
    std::string name = record_text(seed_data, "name");
    if (name.empty()) name = std::string(grows_id);
    return cut_suffix(cut_suffix(std::move(name), " seeds"), " spores");
}

std::string ItemCatalogue::get_skin_layer(std::string_view item_id) const {
    std::string effect = record_text(get_decoration_by_id(item_id), "effect");
    if (effect == "wall_skin") return "wall";
    if (effect == "floor_skin") return "floor";
    return "";
}

double ItemCatalogue::upgrade_total(const OwnedUpgrades& owned, std::string_view effect,
                                    std::string_view field) const {
    double total = 0.0;
    // The loop runs over the catalogue and not over the owned ids, so an id listed twice in owned
    // counts once. Two owned upgrades of 0.25 and 0.5 give 0.75.
    for (const UpgradeEntry& entry : upgrades_) {
        if (entry.effect == effect && owns(owned, entry.id)) total += entry.value(field);
    }
    return total;
}

bool ItemCatalogue::has_upgrade_effect(const OwnedUpgrades& owned, std::string_view effect) const {
    // One owned upgrade of the effect is enough; its level and values are not read.
    return std::any_of(upgrades_.begin(), upgrades_.end(), [&](const UpgradeEntry& entry) {
        return entry.effect == effect && owns(owned, entry.id);
    });
}

int ItemCatalogue::shop_price(const OwnedUpgrades& owned, int base) const {
    // Discounts add up before the cap, so 0.25 and 0.5 together give 0.5, and a negative sum
    // counts as no discount.
    double discount =
        std::clamp(upgrade_total(owned, "shop_discount", "discount"), 0.0, MAX_SHOP_DISCOUNT);
    // A free item stays free: "at least 1" must never raise a price.
    if (discount <= 0.0 || base <= 0) return base;
    // At a discount of 0.5, a base of 5 gives 2.5 and so 3, and a base of 1 gives 0.5 and so 1.
    return std::max(1, round_half_away(base * (1.0 - discount)));
}

double ItemCatalogue::open_early_hours(const OwnedUpgrades& owned) const {
    return upgrade_total(owned, "open_early", "hours");
}

double ItemCatalogue::open_late_hours(const OwnedUpgrades& owned) const {
    return upgrade_total(owned, "open_late", "hours");
}

double ItemCatalogue::customer_patience_multiplier(const OwnedUpgrades& owned) const {
    // Bonuses add and do not compound: two of 0.25 give 1.5. With none owned the factor is 1.0.
    return 1.0 + upgrade_total(owned, "customer_patience", "patience_bonus");
}

double ItemCatalogue::player_speed_multiplier(const OwnedUpgrades& owned) const {
    // Despite the field's name, its value is a share added to 1.0, so 0.25 gives 1.25.
    return 1.0 + upgrade_total(owned, "walk_speed", "speed_multiplier");
}

double ItemCatalogue::brew_speed_multiplier(const OwnedUpgrades& owned) const {
    // The floor keeps stacked reductions from bringing the factor to zero or below: a total of
    // 0.75 would leave 0.25 and is raised to 0.4.
    return std::max(MIN_BREW_SPEED_MULTIPLIER,
                    1.0 - upgrade_total(owned, "meter_speed", "speed_reduction"));
}

int ItemCatalogue::brew_hint_count(const OwnedUpgrades& owned) const {
    // The sum is rounded, not each bonus, so two bonuses of 0.5 add one hint and not two.
    return BASE_BREW_HINTS + round_half_away(upgrade_total(owned, "brew_hint", "hint_bonus"));
}

int ItemCatalogue::carry_bonus(const OwnedUpgrades& owned, std::string_view effect) const {
    // The caller names the effect, so several kinds of capacity share this sum; an effect that no
    // owned upgrade has gives 0.
    return round_half_away(upgrade_total(owned, effect, "capacity_bonus"));
}

double ItemCatalogue::perfect_accuracy(const OwnedUpgrades& owned) const {
    // A total of 0.25 gives 0.6, while 0.5 would give 0.35 and is held at 0.5.
    return std::max(MIN_PERFECT_ACCURACY,
                    BASE_PERFECT_ACCURACY - upgrade_total(owned, "perfect_zone", "perfect_bonus"));
}

double ItemCatalogue::bar_meter_ease(const OwnedUpgrades& owned) const {
    // More ease lowers the result, down to half: a total of 0.75 gives 0.5 and not 0.25.
    return std::max(MIN_BAR_METER_EASE, 1.0 - upgrade_total(owned, "bar_meter", "ease"));
}

double ItemCatalogue::bar_perfect_bonus(const OwnedUpgrades& owned) const {
    return upgrade_total(owned, "bar_perfect_zone", "band_bonus");
}

int ItemCatalogue::harvest_yield_bonus(const OwnedUpgrades& owned) const {
    return round_half_away(upgrade_total(owned, "harvest_bonus", "yield_bonus"));
}

int ItemCatalogue::watering_spread(const OwnedUpgrades& owned) const {
    return round_half_away(upgrade_total(owned, "water_spread", "spread"));
}

bool ItemCatalogue::fast_delivery(const OwnedUpgrades& owned) const {
    return has_upgrade_effect(owned, "fast_delivery");
}

bool ItemCatalogue::pilot_prioritises(const OwnedUpgrades& owned) const {
    return has_upgrade_effect(owned, "pilot_priority");
}

bool ItemCatalogue::pilot_greets(const OwnedUpgrades& owned) const {
    return has_upgrade_effect(owned, "pilot_greet");
}

bool ItemCatalogue::finds_books(const OwnedUpgrades& owned) const {
    return has_upgrade_effect(owned, "find_books");
}

PilotOdds ItemCatalogue::pilot_odds(const OwnedUpgrades& owned, std::string_view effect,
                                    const PilotOdds& defaults) const {
    const UpgradeEntry* best = nullptr;
    for (const UpgradeEntry& entry : upgrades_) {
        if (entry.effect != effect || !owns(owned, entry.id)) continue;
        // Only a strictly higher level replaces the choice, so on a tie the earlier catalogue
        // entry stays. The odds come whole from that one upgrade and are not added up.
        if (best == nullptr || entry.level > best->level) best = &entry;
    }
    if (best == nullptr) return defaults;
    return {best->pilot_perfect, best->pilot_good, best->pilot_acceptable};
}

double ItemCatalogue::pilot_accuracy_for_roll(const PilotOdds& odds, double r) {
    // Each step takes the odds already tried off r, so the three act as adjoining bands. With 0.2,
    // 0.3 and 0.4, a draw of 0.6 becomes 0.4, misses the second band, becomes 0.1 and gives -0.5.
    // What the three leave of 1, here 0.1, is the chance of -1.0.
    if (r < odds.perfect) return 1.0;
    r -= odds.perfect;
    if (r < odds.good) return 0.4;
    r -= odds.good;
    if (r < odds.acceptable) return -0.5;
    return -1.0;
}

double ItemCatalogue::roll_pilot_accuracy(const OwnedUpgrades& owned, double r,
                                          std::string_view effect,
                                          const PilotOdds& defaults) const {
    // The caller supplies the draw, so the same r, upgrades and defaults give the same accuracy.
    return pilot_accuracy_for_roll(pilot_odds(owned, effect, defaults), r);
}

}  // namespace game
