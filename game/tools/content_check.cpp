#include "game/tools/content_check.h"

#include "game/tools/cocktail_check.h"
#include "game/tools/dialogue_check.h"
#include "game/tools/guest_check.h"
#include "game/tools/quest_check.h"
#include "game/tools/recipe_check.h"
#include "game/tools/sense_check.h"
#include "game/tools/sound_check.h"

#include "game/cafe/station_choice.h"

#include "game/day/season_calendar.h"
#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"
#include "game/save/save_upgrades.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/pantry.h"
#include "game/world/seat_builder.h"

#include "engine/core/log.h"
#include "engine/io/content.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr auto SEASONS = SeasonCalendar::SEASONS;
constexpr std::array<std::string_view, 4> HABITATS = {"soil", "water", "mushroom", "tree"};
constexpr std::array<std::string_view, 24> UPGRADE_EFFECTS = {
    "open_early",    "open_late",    "shop_discount",  "customer_patience", "walk_speed",
    "meter_speed",   "brew_hint",    "carry_orders",   "carry_dishes",      "carry_cocktails",
    "carry_glasses", "carry_books",  "perfect_zone",   "bar_meter",         "bar_perfect_zone",
    "harvest_bonus", "water_spread", "fast_delivery",  "pilot_priority",    "pilot_greet",
    "find_books",    "pilot_odds",   "bar_pilot_odds", "unlock_area"};

struct VariantNeed {
    std::string_view base;
    int variant;
};
constexpr std::array<VariantNeed, 6> VARIANT_NEEDS = {{{"wallpaper", 1},
                                                       {"wallpaper_pawprint", 1},
                                                       {"floor", 1},
                                                       {"floor_checker", 1},
                                                       {"floor_timber", 1},
                                                       {"floor_timber_rustic", 1}}};

struct RequiredId {
    std::string_view list;
    std::string_view id;
};
constexpr std::array<RequiredId, 42> REQUIRED_IDS = {{
    {"ingredients", "coffee_beans"},
    {"ingredients", "matcha_powder"},
    {"ingredients", "coco_powder"},
    {"ingredients", "milk"},
    {"ingredients", "oat_milk"},
    {"ingredients", "honey"},
    {"ingredients", "chamomile"},
    {"ingredients", "ginger"},
    {"ingredients", "wildberry"},
    {"ingredients", "egg"},
    {"drinks", "hot_cocoa"},
    {"modifiers", "milk_choice"},
    {"decorations", "wallpaper"},
    {"decorations", "floor"},
    {"furniture", "cafe_table"},
    {"furniture", "cafe_chair"},
    {"furniture", "counter_stool"},
    {"furniture", "pastry_display"},
    {"furniture", "picnic_blanket"},
    {"furniture", "sofa"},
    {"furniture", "sofa_set_1"},
    {"furniture", "sofa_set_2"},
    {"furniture", "sofa_set_3"},
    {"furniture", "rocking_chair"},
    {"furniture", "piano"},
    {"furniture", "cosy_beanbag_chair"},
    {"furniture", "velvet_chair"},
    {"furniture", "patio_table_wood"},
    {"furniture", "patio_table_iron"},
    {"furniture", "patio_chair_wood"},
    {"furniture", "patio_chair_iron"},
    {"furniture", "garden_bench"},
    {"furniture", "pond"},
    {"furniture", "tv"},
    {"furniture", "beehive"},
    {"furniture", "mushroom_log"},
    {"furniture", "tree_bed"},
    {"furniture", "garden_patio_farm_expand"},
    {"seeds", "chamomile_seeds"},
    {"seeds", "wildberry_seeds"},
    {"seeds", "honey_flower_seeds"},
    {"lore_items", "twiggy_preferred_corner"},
}};
// The least the café needs to feel full; fewer means content went missing.
struct MinimumCount {
    std::string_view list;
    std::size_t count;
};
constexpr std::array<MinimumCount, 7> MINIMUM_COUNTS = {{{"drinks", 14},
                                                         {"food", 12},
                                                         {"decorations", 25},
                                                         {"furniture", 25},
                                                         {"seeds", 12},
                                                         {"upgrades", 12},
                                                         {"lore_items", 4}}};

// Ingredient categories that tint a brew, and the bar's bottles, which never do.
constexpr std::array<std::string_view, 14> INGREDIENT_CATEGORIES = {
    "powder", "tea",     "fruit", "herb_floral", "produce",   "spice", "nut",
    "luxury", "protein", "carbs", "bakery",      "specialty", "dairy", "liquor"};
constexpr std::size_t MILK_OPTIONS = 4;

// Furnishing effects that some screen reads; each must be on at least one piece.
constexpr std::array<std::string_view, 8> FURNISHING_EFFECTS = {
    "wall_skin",        "floor_skin",   "ambience", "increases_capacity",
    "weather_forecast", "garden_plots", "tree_bed", "honey_production"};

// Pieces the room pictures treat as lying flat; each must be a piece of the catalogue.
constexpr std::array<std::string_view, 10> FLAT_ITEMS = {
    "woven_rug",  "paw_print_rug", "picnic_blanket",           "stepping_stones", "pond",
    "water_lily", "wildflower",    "garden_patio_farm_expand", "fence_2",         "garden_arch"};

constexpr std::array<std::string_view, 10> FIXTURE_ITEMS = {
    "counter", "coffee_machine", "stove", "menu_board", "sink",
    "fridge",  "cash_register",  "plant", "door",       "window"};

constexpr std::string_view ZH_DICT_PATH = "data/i18n/zh_CN.json";
constexpr std::string_view CHARACTERS_PATH = CHARACTERS_FILE;

constexpr std::array<std::string_view, 10> LISTS = {
    "ingredients", "drinks",    "food",     "modifiers", "seasonal_items",
    "decorations", "furniture", "upgrades", "seeds",     "lore_items"};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& values, std::string_view value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The ids of a list of (id, count) grants.
template <std::size_t N>
bool one_of(const std::array<std::pair<std::string_view, int>, N>& grants, std::string_view id) {
    return std::any_of(grants.begin(), grants.end(),
                       [id](const auto& grant) { return grant.first == id; });
}

bool known_area(std::string_view id) {
    return find_cafe_area(id) != nullptr;
}

// Seat pieces that the rooms pair with tables, each once, in the seat builder's order.
std::vector<std::string_view> seat_items() {
    std::vector<std::string_view> ids;
    for (ItemIds list :
         {ItemIds(SeatBuilder::CAFE_SEAT_ITEMS), ItemIds(SeatBuilder::LOUNGE_SEAT_ITEMS),
          ItemIds(SeatBuilder::PATIO_CHAIR_ITEMS)}) {
        for (std::string_view id : list)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

std::string file_name(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

class ContentChecker {
  public:
    ContentChecker(const ContentAccess& content, std::vector<std::string>& lines)
        : content_(content), lines_(lines) {}

    int run() {
        const CatalogueReport& report = catalogue_.load(content_);
        find_list_files();
        for (const std::string& error : report.errors) problem("data", "*", strip_component(error));
        report_warnings(report.warnings);
        for (std::string_view name : LISTS) check_records(name);
        check_menu();
        check_modifiers();
        check_seasonal_items();
        check_seeds();
        check_furnishings();
        check_upgrades();
        check_skins();
        check_required();
        check_counts();
        check_stations();
        check_servings();
        check_ingredient_categories();
        check_furnishing_effects();
        check_seat_items();
        check_translations();
        check_guest_art();
        count_ += check_guests(content_, catalogue_, lines_);
        count_ += check_quests(content_, lines_);
        count_ += check_senses(content_, lines_);
        count_ += check_cocktails(content_, catalogue_, lines_);
        count_ += check_sounds(content_, catalogue_, lines_);
        count_ += check_dialogue(content_, lines_);
        return count_;
    }

  private:
    void problem(std::string_view file, std::string_view id, std::string_view text) {
        lines_.push_back(std::string(file) + ": " + std::string(id) + ": " + std::string(text));
        ++count_;
    }

    void problem_in(std::string_view list, std::string_view id, std::string_view text) {
        problem(file_of(list), id, text);
    }

    std::string file_of(std::string_view list) const {
        auto it = list_files_.find(std::string(list));
        return it == list_files_.end() ? "data" : it->second;
    }

    // Which file gave each list: the last one that holds it, as in the merge.
    void find_list_files() {
        if (!content_.read_text) return;
        for (std::string_view path : ITEM_DATA_FILES) {
            std::optional<std::string> text = content_.read_text(std::string(path));
            if (!text) continue;
            Record parsed = parse_record(*text);
            if (!parsed.is_object()) continue;
            for (auto it = parsed.begin(); it != parsed.end(); ++it)
                list_files_[it.key()] = file_name(path);
        }
    }

    static std::string strip_component(const std::string& text) {
        constexpr std::string_view PREFIX = "GameState: ";
        return text.rfind(PREFIX, 0) == 0 ? text.substr(PREFIX.size()) : text;
    }

    // The catalogue names the seed or upgrade first, in quotes.
    static std::string quoted_id(const std::string& text) {
        auto open = text.find('\'');
        auto close = open == std::string::npos ? std::string::npos : text.find('\'', open + 1);
        return close == std::string::npos ? "?" : text.substr(open + 1, close - open - 1);
    }

    void report_warnings(const std::vector<std::string>& warnings) {
        for (const std::string& warning : warnings) {
            bool about_upgrade = warning.find("upgrade '") != std::string::npos;
            problem_in(about_upgrade ? "upgrades" : "seeds", quoted_id(warning),
                       strip_component(warning));
        }
    }

    void check_records(std::string_view list) {
        std::set<std::string> seen;
        std::size_t index = 0;
        for (const Record& record : catalogue_.list(list)) {
            std::string where = "#" + std::to_string(index++);
            if (!record.is_object()) {
                problem_in(list, where, "entry is not an object");
                continue;
            }
            std::string id = record_text(record, "id");
            if (id.empty()) {
                problem_in(list, where, "entry has no id");
                continue;
            }
            if (!seen.insert(id).second) problem_in(list, id, "duplicate id in this list");
            if (SaveUpgrades::is_retired(id))
                problem_in(list, id, "retired id that old saves rewrite; no item may use it");
            if (record_text(record, "name").empty()) problem_in(list, id, "has no name");
            if (is_shop_list(list) && record_bool(record, "buyable", true) &&
                !record.contains("price")) {
                problem_in(list, id, "is sold in the shop but has no price");
            }
            check_art_paths(list, id, record);
        }
    }

    static bool is_shop_list(std::string_view list) {
        return list == "ingredients" || list == "decorations" || list == "furniture" ||
               list == "seeds";
    }

    void check_art_paths(std::string_view list, const std::string& id, const Record& record) {
        std::vector<std::string> paths = record_texts(record, "icons");
        std::vector<std::string> sprites = record_texts(record, "sprites");
        paths.insert(paths.end(), sprites.begin(), sprites.end());
        for (const char* key : {"icon", "sprite", "scene"}) {
            std::string path = record_text(record, key);
            if (!path.empty()) paths.push_back(path);
        }
        for (const std::string& path : paths) {
            if (path.rfind("assets/", 0) != 0 && path.rfind("scenes/", 0) != 0) {
                problem_in(
                    list, id,
                    "picture path '" + path + "' is not a content path under assets/ or scenes/");
            } else {
                check_exists(file_of(list), id, path);
            }
        }
    }

    void check_exists(std::string_view file, std::string_view id, const std::string& path) {
        if (content_.exists && !content_.exists(path))
            problem(file, id, "art '" + path + "' does not exist");
    }

    // Guests name their animation set, a portrait and their secret items' icons; an
    // animation set names its frames, which must exist too, or the guest shows its placeholder.
    void check_guest_art() {
        if (!content_.read_text) return;
        std::optional<std::string> text = content_.read_text(std::string(CHARACTERS_PATH));
        if (!text) return;  // the guest check reports a missing file
        Record data = parse_record(*text);
        const std::string file = file_name(CHARACTERS_PATH);
        for (const Record& batch : record_list(data, "batches")) {
            for (const Record& guest : record_list(batch, "characters")) {
                std::string id = record_text(guest, "id");
                if (id.empty()) continue;
                std::string portrait = record_text(guest, "portrait");
                if (!portrait.empty()) check_exists(file, id, portrait);
                for (const Record& item : record_list(guest, "secret_menu_items")) {
                    std::string icon = record_text(item, "icon");
                    if (!icon.empty()) check_exists(file, id, icon);
                    check_recipe(item, record_text(item, "type") == "food", catalogue_,
                                 [this, &file](std::string_view item_id, const std::string& text) {
                                     problem(file, item_id, text);
                                 });
                }
                std::string frames = record_text(guest, "sprite_frames");
                if (!frames.empty()) check_animation_set(file, id, frames);
            }
        }
    }

    void check_animation_set(std::string_view file, const std::string& id,
                             const std::string& path) {
        std::optional<std::string> text = content_.read_text(path);
        if (!text) {
            problem(file, id, "art '" + path + "' does not exist");
            return;
        }
        Record set = parse_record(*text);
        auto animations = set.is_object() ? set.find("animations") : set.end();
        if (animations == set.end() || !animations->is_object() || animations->empty()) {
            problem(file, id, "animation set '" + path + "' holds no animations");
            return;
        }
        std::set<std::string> missing;
        for (auto it = animations->begin(); it != animations->end(); ++it) {
            for (const std::string& frame : record_texts(*it, "frames")) {
                if (content_.exists && !content_.exists(frame)) missing.insert(frame);
            }
        }
        for (const std::string& frame : missing)
            problem(file, id, "art '" + frame + "' of animation set '" + path + "' does not exist");
    }

    bool is_ingredient(std::string_view id) const {
        return !catalogue_.get_ingredient_by_id(id).empty();
    }

    // Whether the player can ever come by this ingredient.
    bool has_source(const std::string& id) const {
        const Record& record = catalogue_.get_ingredient_by_id(id);
        if (record_bool(record, "buyable", true) && record.contains("price")) return true;
        if (one_of(STARTER_INGREDIENTS, id) || one_of(SHOP_LESSON_INGREDIENTS, id)) return true;
        if (record_text(record, "category") == "liquor") return true;
        for (const Record& seed : catalogue_.get_seeds()) {
            bool obtainable = (record_bool(seed, "buyable", true) && seed.contains("price")) ||
                              one_of(STARTER_SEEDS, record_text(seed, "id"));
            if (obtainable && seed_grows(seed, id)) return true;
        }
        return false;
    }

    static bool seed_grows(const Record& seed, const std::string& id) {
        if (record_text(seed, "grows") == id) return true;
        std::vector<std::string> pool = record_texts(seed, "mystery_pool");
        if (std::find(pool.begin(), pool.end(), id) != pool.end()) return true;
        auto seasonal = seed.find("seasonal_grows");
        if (seasonal != seed.end() && seasonal->is_object()) {
            for (const Record& grown : *seasonal) {
                if (value_as_text(grown) == id) return true;
            }
        }
        auto produces = seed.find("produces");
        return produces != seed.end() && record_text(*produces, "ingredient") == id;
    }

    void check_menu() {
        for (std::string_view list : {"drinks", "food"}) {
            for (const Record& item : catalogue_.list(list)) check_menu_item(list, item);
        }
    }

    void check_menu_item(std::string_view list, const Record& item) {
        std::string id = record_text(item, "id");
        if (id.empty()) return;
        for (const std::string& ingredient : record_texts(item, "ingredients")) {
            if (!is_ingredient(ingredient)) {
                problem_in(list, id, "ingredient '" + ingredient + "' is not in ingredients.json");
            } else if (!has_source(ingredient)) {
                problem_in(list, id,
                           "recipe can never be made: nothing provides '" + ingredient + "'");
            }
        }
        for (const std::string& modifier : record_texts(item, "modifiers")) {
            if (catalogue_.get_modifier_by_id(modifier).empty()) {
                problem_in(list, id,
                           "modifier '" + modifier + "' has no entry in the modifiers list");
            }
        }
        if (record_int(item, "base_price") <= 0) problem_in(list, id, "pays no base_price");
        check_recipe(item, list == "food", catalogue_,
                     [this, list](std::string_view item_id, const std::string& text) {
                         problem_in(list, item_id, text);
                     });
        std::string serving = record_text(item, "serving", "hot");
        if (serving != "hot" && serving != "iced")
            problem_in(list, id, "serving '" + serving + "' is not hot or iced");
        std::string station = record_text(item, "station");
        if (!station.empty() && !one_of(STATION_IDS, station))
            problem_in(list, id, "unknown station '" + station + "'");
        std::string available = record_text(item, "available");
        std::string season = record_text(item, "season");
        if (!available.empty() && available != "start" && available != "seasonal") {
            problem_in(list, id, "available '" + available + "' is not start or seasonal");
        }
        if (available == "seasonal" && !one_of(SEASONS, season)) {
            problem_in(list, id, "seasonal item has no valid season");
        }
    }

    void check_modifiers() {
        for (const Record& modifier : catalogue_.get_modifiers()) {
            std::string id = record_text(modifier, "id");
            auto options = modifier.is_object() ? modifier.find("options") : modifier.end();
            if (options == modifier.end() || !options->is_array()) continue;
            for (const Record& option : *options) {
                std::string ingredient = record_text(option, "ingredient_id");
                if (!is_ingredient(ingredient)) {
                    problem_in("modifiers", id,
                               "option ingredient '" + ingredient + "' is not in ingredients.json");
                }
            }
        }
        const Record& milk = catalogue_.get_modifier_by_id("milk_choice");
        if (!milk.empty() && (!milk.contains("options") || !milk["options"].is_array() ||
                              milk["options"].size() < MILK_OPTIONS)) {
            problem_in("modifiers", "milk_choice",
                       "needs " + std::to_string(MILK_OPTIONS) + " milk options");
        }
    }

    void check_seasonal_items() {
        std::set<std::string> seasons;
        for (const Record& special : catalogue_.get_seasonal_items()) {
            std::string id = record_text(special, "id");
            std::string season = record_text(special, "season");
            if (!one_of(SEASONS, season)) {
                problem_in("seasonal_items", id, "season '" + season + "' is not a season");
                continue;
            }
            seasons.insert(season);
            Record item = catalogue_.get_drink_by_id(id);
            if (item.empty()) item = catalogue_.get_food_by_id(id);
            if (item.empty() || record_text(item, "available") != "seasonal" ||
                record_text(item, "season") != season) {
                problem_in("seasonal_items", id, "names no seasonal drink or dish of " + season);
            }
        }
        for (std::string_view season : SEASONS) {
            if (!seasons.count(std::string(season))) {
                problem_in("seasonal_items", season, "season has no seasonal special");
            }
        }
    }

    void check_seeds() {
        for (const Record& seed : catalogue_.get_seeds()) {
            std::string id = record_text(seed, "id");
            if (id.empty()) continue;
            std::string habitat = record_text(seed, "habitat", "soil");
            if (!one_of(HABITATS, habitat))
                problem_in("seeds", id, "unknown habitat '" + habitat + "'");
            std::string grows = record_text(seed, "grows");
            if (SaveUpgrades::is_retired(grows))
                problem_in("seeds", id, "grows '" + grows + "', a retired id");
            if (!catalogue_.get_skin_layer(grows).empty())
                problem_in("seeds", id, "grows the skin '" + grows + "'; skins are sold once");
            std::string season = record_text(seed, "seasonal_harvest");
            if (!season.empty() && !one_of(SEASONS, season))
                problem_in("seeds", id, "unknown season '" + season + "'");
            auto produces = seed.find("produces");
            if (produces == seed.end() || !produces->is_object() || produces->empty()) continue;
            std::string ingredient = record_text(*produces, "ingredient");
            if (!is_ingredient(ingredient)) {
                problem_in("seeds", id,
                           "produces '" + ingredient + "', which is not in ingredients.json");
            }
            std::string home = record_text(*produces, "requires_decor");
            if (!home.empty() && catalogue_.get_furniture_by_id(home).empty()) {
                problem_in("seeds", id,
                           "requires '" + home + "', which has no entry in furniture.json");
            }
        }
    }

    void check_furnishings() {
        for (std::string_view list : {"decorations", "furniture", "lore_items"}) {
            for (const Record& record : catalogue_.list(list)) {
                std::string id = record_text(record, "id");
                for (const std::string& area : record_texts(record, "area_hint")) {
                    if (!known_area(area))
                        problem_in(list, id, "unknown area '" + area + "' in area_hint");
                }
                for (const std::string& piece : record_texts(record, "bundle")) {
                    if (catalogue_.get_furniture_by_id(piece).empty()) {
                        problem_in(list, id,
                                   "bundle piece '" + piece + "' has no entry in furniture.json");
                    }
                    if (piece == id) problem_in(list, id, "bundle holds the set itself");
                    if (SaveUpgrades::is_retired(piece))
                        problem_in(list, id, "bundle piece '" + piece + "' is a retired id");
                    if (!catalogue_.get_skin_layer(piece).empty())
                        problem_in(list, id, "bundle piece '" + piece + "' is a skin");
                }
            }
        }
    }

    void check_upgrades() {
        std::set<std::string> effects;
        std::set<std::string> skills;
        std::set<std::string> areas;
        for (const UpgradeEntry& upgrade : catalogue_.upgrade_entries()) {
            effects.insert(upgrade.effect);
            if (!one_of(UPGRADE_EFFECTS, upgrade.effect)) {
                problem_in("upgrades", upgrade.id, "unknown effect '" + upgrade.effect + "'");
            }
            if (upgrade.effect == "unlock_area") {
                if (!known_area(upgrade.area))
                    problem_in("upgrades", upgrade.id, "unlocks no known area");
                areas.insert(upgrade.area);
                if (upgrade.is_skill_node())
                    problem_in("upgrades", upgrade.id, "an area unlock must be sold, not learned");
            }
            if (upgrade.is_skill_node()) {
                skills.insert(upgrade.skill);
                if (!one_of(SKILLS, upgrade.skill))
                    problem_in("upgrades", upgrade.id, "unknown skill '" + upgrade.skill + "'");
            } else if (!upgrade.record.contains("price")) {
                problem_in("upgrades", upgrade.id, "shop upgrade has no price");
            }
        }
        for (std::string_view effect : UPGRADE_EFFECTS) {
            if (!effects.count(std::string(effect)))
                problem_in("upgrades", effect, "no upgrade has this effect");
        }
        for (std::string_view skill : SKILLS) {
            if (!skills.count(std::string(skill)))
                problem_in("upgrades", skill, "skill has no skill nodes");
        }
        for (const CafeArea& area : CAFE_AREAS) {
            if (!area.opening && !areas.count(std::string(area.id)))
                problem_in("upgrades", area.id, "no upgrade unlocks this area");
        }
    }

    // Each skin is one item: granted at the start or sold, never both, and never listed twice.
    void check_skins() {
        std::map<std::string, int> listed;
        for (std::string_view list : {"decorations", "furniture", "lore_items"}) {
            for (const Record& record : catalogue_.list(list)) {
                std::string id = record_text(record, "id");
                if (!catalogue_.get_skin_layer(id).empty()) ++listed[id];
            }
        }
        for (const auto& [id, count] : listed) {
            if (count > 1) problem_in("decorations", id, "skin is listed more than once");
        }
        for (std::string_view id : STARTER_SKINS) {
            const Record& skin = catalogue_.get_decoration_by_id(id);
            if (skin.empty()) continue;
            if (catalogue_.get_skin_layer(id).empty())
                problem_in("decorations", id, "starter skin is not a wall or floor skin");
            if (record_bool(skin, "buyable", true))
                problem_in("decorations", id, "starter skin is also sold in the shop");
        }
        for (const VariantNeed& need : VARIANT_NEEDS) {
            if (catalogue_.get_decoration_by_id(need.base).empty()) {
                problem_in("decorations", need.base, "skin that old saves migrate to is missing");
            } else if (catalogue_.get_variant_count(need.base) <= need.variant) {
                problem_in(
                    "decorations", need.base,
                    "needs colour variant " + std::to_string(need.variant) + " for old saves");
            }
        }
    }

    void check_required() {
        for (const RequiredId& required : REQUIRED_IDS) {
            if (catalogue_.find_in(required.list, required.id).empty()) {
                problem_in(required.list, required.id, "required id is missing");
            }
        }
        for (std::string_view id : FLAT_ITEMS) {
            if (catalogue_.get_furniture_by_id(id).empty() &&
                catalogue_.get_decoration_by_id(id).empty()) {
                problem_in("decorations", id, "flat piece has no item entry");
            }
        }
        for (std::string_view id : FIXTURE_ITEMS) {
            if (catalogue_.get_furniture_by_id(id).empty() &&
                catalogue_.get_decoration_by_id(id).empty()) {
                problem_in("furniture", id, "room fixture has no item entry");
            }
        }
        for (const std::string& ingredient :
             record_texts(catalogue_.get_drink_by_id("hot_cocoa"), "ingredients")) {
            if (!one_of(STARTER_INGREDIENTS, ingredient)) {
                problem_in("drinks", "hot_cocoa",
                           "needs '" + ingredient + "', which the starter stock lacks");
            }
        }
    }

    void check_counts() {
        for (const MinimumCount& minimum : MINIMUM_COUNTS) {
            std::size_t count = catalogue_.list(minimum.list).size();
            if (count < minimum.count) {
                problem_in(minimum.list, "*",
                           "holds " + std::to_string(count) + " entries, fewer than " +
                               std::to_string(minimum.count));
            }
        }
        for (std::string_view habitat : HABITATS) {
            bool found = false;
            for (const Record& seed : catalogue_.get_seeds())
                found = found || record_text(seed, "habitat", "soil") == habitat;
            if (!found) problem_in("seeds", habitat, "no seed grows in this habitat");
        }
    }

    // The ingredients a station choice looks at: the recipe's and its milk options'.
    // The order board's own choice, so that every station has something to make.
    static std::string station_for(const Record& item, bool food) {
        GuestOrder order;
        order.item_id = record_text(item, "id");
        order.ingredients = record_texts(item, "ingredients");
        order.is_food = food;
        order.serving = record_text(item, "serving", "hot");
        return station_for_order(order, item);
    }

    void check_stations() {
        std::set<std::string> used;
        for (const Record& drink : catalogue_.get_drinks()) used.insert(station_for(drink, false));
        for (const Record& dish : catalogue_.get_food()) used.insert(station_for(dish, true));
        for (std::string_view station : STATION_IDS) {
            if (!used.count(std::string(station)))
                problem_in("drinks", station, "no drink or dish is prepared at this station");
        }
    }

    void check_servings() {
        for (std::string_view list : {"drinks", "food"}) {
            for (std::string_view serving : {"hot", "iced"}) {
                bool found = false;
                for (const Record& item : catalogue_.list(list))
                    found = found || record_text(item, "serving", "hot") == serving;
                if (!found)
                    problem_in(list, serving,
                               "nothing on this list is served " + std::string(serving));
            }
        }
    }

    void check_ingredient_categories() {
        for (const Record& ingredient : catalogue_.get_ingredients()) {
            std::string id = record_text(ingredient, "id");
            std::string category = record_text(ingredient, "category");
            if (id.empty()) continue;
            if (category.empty()) {
                problem_in("ingredients", id, "has no category");
            } else if (!one_of(INGREDIENT_CATEGORIES, category)) {
                problem_in("ingredients", id, "category '" + category + "' has no brew tint");
            }
        }
    }

    void check_furnishing_effects() {
        std::set<std::string> used;
        for (std::string_view list : {"decorations", "furniture", "lore_items"}) {
            for (const Record& record : catalogue_.list(list)) {
                std::string effect = record_text(record, "effect");
                if (effect.empty()) continue;
                used.insert(effect);
                if (!one_of(FURNISHING_EFFECTS, effect))
                    problem_in(list, record_text(record, "id"), "unknown effect '" + effect + "'");
            }
        }
        for (std::string_view effect : FURNISHING_EFFECTS) {
            if (!used.count(std::string(effect)))
                problem_in("furniture", effect, "no piece has this effect");
        }
    }

    void check_seat_items() {
        for (std::string_view id : seat_items()) {
            if (catalogue_.get_furniture_by_id(id).empty() &&
                !record_bool(catalogue_.get_lore_item_by_id(id), "placeable")) {
                problem_in("furniture", id, "seat piece has no furniture or placeable gift entry");
            }
        }
    }

    // Names, notes and milk labels are shown through the Chinese dictionary, so each needs an entry
    // there.
    void check_translations() {
        std::optional<std::string> text;
        if (content_.read_text) text = content_.read_text(std::string(ZH_DICT_PATH));
        Record dictionary = text ? parse_record(*text) : Record();
        if (!dictionary.is_object()) {
            problem(file_name(ZH_DICT_PATH), "*", text ? "is not a JSON object" : "is missing");
            return;
        }
        auto translated = [&dictionary](const std::string& source) {
            return !record_text(dictionary, source).empty();
        };
        for (std::string_view list : LISTS) {
            for (const Record& record : catalogue_.list(list)) {
                std::string id = record_text(record, "id");
                if (id.empty()) continue;
                for (const char* key : {"name", "note"}) {
                    std::string source = record_text(record, key);
                    if (!source.empty() && !translated(source)) {
                        problem_in(
                            list, id,
                            std::string(key) + " '" + source + "' has no Chinese translation");
                    }
                }
                auto options = record.is_object() ? record.find("options") : record.end();
                if (options == record.end() || !options->is_array()) continue;
                for (const Record& option : *options) {
                    std::string label = record_text(option, "label");
                    if (!label.empty() && !translated(label)) {
                        problem_in(list, id, "label '" + label + "' has no Chinese translation");
                    }
                }
            }
        }
    }

    const ContentAccess& content_;
    std::vector<std::string>& lines_;
    ItemCatalogue catalogue_;
    std::map<std::string, std::string> list_files_;
    int count_ = 0;
};

}  // namespace

int run_content_check(const ContentAccess& content, std::vector<std::string>& lines) {
    // The checker reports the catalogue's own messages as its lines; keep them out of the log.
    engine::LogCapture quiet;
    return ContentChecker(content, lines).run();
}

ContentAccess content_access(const engine::Content& content) {
    ContentAccess access;
    access.read_text = [&content](const std::string& rel_path) {
        return content.read_text(rel_path);
    };
    access.exists = [&content](const std::string& rel_path) { return content.exists(rel_path); };
    return access;
}

int check_content(const engine::Content& content, std::vector<std::string>& lines) {
    return run_content_check(content_access(content), lines);
}

int check_content(const engine::Content& content, std::ostream& out) {
    std::vector<std::string> lines;
    int problems = check_content(content, lines);
    for (const std::string& line : lines) out << line << '\n';
    out << "content check: " << problems << (problems == 1 ? " problem" : " problems") << " in "
        << content.root().string() << '\n';
    return problems == 0 ? 0 : 1;
}

}  // namespace game
