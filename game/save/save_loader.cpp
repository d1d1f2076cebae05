#include "game/save/save_loader.h"

#include "engine/core/log.h"
#include "engine/io/json_util.h"
#include "game/decor/decoration_system.h"
#include "game/guests/character_manager.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_upgrades.h"
#include "game/save/save_values.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/journal_decor_entry.h"
#include "game/state/services.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

using Json = nlohmann::json;

constexpr int INT_TOP = std::numeric_limits<int>::max();
constexpr int DEFAULT_PLOTS = 4;

Record object_or_empty(const Json& v) {
    return v.is_object() ? Record(v) : Record::object();
}

Record array_or_empty(const Json& v) {
    return v.is_array() ? Record(v) : Record::array();
}

CountMap counts(const Json& v) {
    CountMap out = CountMap::from_json(v);
    CountMap kept;
    for (const auto& [id, n] : out) kept.set(id, std::max(n, 0));
    return kept;
}

std::vector<PlacedDecor> placed_list(const Json& v) {
    std::vector<PlacedDecor> out;
    if (!v.is_array()) return out;
    for (const Json& e : v) {
        // A bare id counts as that item; other kinds of value hold no piece at all.
        if (e.is_string() || e.is_object()) out.push_back(PlacedDecor::from_json(e));
    }
    return out;
}

std::vector<PendingDelivery> delivery_list(const Json& v) {
    std::vector<PendingDelivery> out;
    if (!v.is_array()) return out;
    for (const Json& e : v) {
        if (!e.is_object()) continue;
        PendingDelivery d = PendingDelivery::from_json(e);
        d.quantity = std::max(d.quantity, 0);
        out.push_back(std::move(d));
    }
    return out;
}

std::map<std::string, std::map<std::string, std::string>> skin_map(const Json& v) {
    std::map<std::string, std::map<std::string, std::string>> out;
    if (!v.is_object()) return out;
    for (const auto& [area, layers] : v.items()) {
        if (layers.is_object()) out[area] = save_string_map(layers);
    }
    return out;
}

std::map<std::string, std::map<std::string, int>> variant_map(const Json& v) {
    std::map<std::string, std::map<std::string, int>> out;
    if (!v.is_object()) return out;
    for (const auto& [area, layers] : v.items()) {
        if (layers.is_object()) out[area] = save_int_map(layers, std::numeric_limits<int>::min());
    }
    return out;
}

// The garden's record as stored, with a planted list and a plot count it can rely on.
Json garden_record(const Json& v) {
    Json g = v.is_object() ? v : Json::object();
    if (!g.contains("planted") || !g["planted"].is_array()) g["planted"] = Json::array();
    g["plots"] = save_int(save_member(g, "plots"), DEFAULT_PLOTS, 0, INT_TOP);
    return g;
}

}  // namespace

SaveLoader::SaveLoader(Services& services) : services_(services), state_(services.game_state()) {}

const Json& SaveLoader::at(const char* key) const {
    if (!is_save_key_of(key, block_))
        engine::log_error("SaveLoader", std::string(key) + " is read outside its block");
    return save_member(*data_, key);
}

bool SaveLoader::flag(const char* key) const {
    const Json& value = at(key);
    return value.is_boolean() && value.get<bool>();
}

void SaveLoader::load(const Json& data) {
    data_ = &data;
    for (SaveBlock block : SAVE_BLOCKS) load(block);
    finish();
    data_ = nullptr;
}

void SaveLoader::load(SaveBlock block) {
    block_ = block;
    switch (block) {
        case SaveBlock::relationships:
            return load_relationships();
        case SaveBlock::journal:
            return load_journal();
        case SaveBlock::rooms:
            return load_rooms();
        case SaveBlock::stock:
            return load_stock();
        case SaveBlock::garden:
            return load_garden();
        case SaveBlock::guests:
            return load_guests();
        case SaveBlock::progress:
            return load_progress();
        case SaveBlock::day:
            return load_day();
    }
}

// The relationship service takes its eight parts in one call.
void SaveLoader::load_relationships() {
    services_.relationship_system().load_data(
        object_or_empty(at("relationship_points")), object_or_empty(at("unlocked_dialogue")),
        object_or_empty(at("completed_requests")), array_or_empty(at("unlocked_secret_items")),
        object_or_empty(at("request_progress")), array_or_empty(at("decor_likes_rewarded")),
        object_or_empty(at("last_conversation_day")), array_or_empty(at("pending_gifts")));
}

// Keepsakes, the scrapbook and the journal's pages, the album, then the magic sense and
// the storybook. A file from before the journal's decorations builds them from the
// scrapbook.
void SaveLoader::load_journal() {
    state_.keepsakes = save_string_list(at("keepsakes"));
    state_.scrapbook = at("scrapbook").is_array() ? at("scrapbook") : Json::array();
    state_.journal_decor = rebuild_journal_decor(at("journal_decor"));
    if (state_.journal_decor.empty()) state_.journal_decor = journal_from_scrapbook();
    state_.journal_photos = save_string_map(at("journal_photos"));
    state_.photos = at("photos").is_array() ? at("photos") : Json::array();
    services_.magic_system().load_data(object_or_empty(at("magic")));
    services_.storybook_system().load_data(object_or_empty(at("storybook")));
}

Json SaveLoader::rebuild_journal_decor(const Json& stored) {
    Json out = Json::object();
    if (!stored.is_object()) return out;
    for (const auto& [guest, entries] : stored.items()) {
        Json list = Json::array();
        if (entries.is_array()) {
            for (const Json& e : entries) list.push_back(JournalDecorEntry::from_json(e).to_json());
        }
        out[guest] = std::move(list);
    }
    return out;
}

Json SaveLoader::journal_from_scrapbook() const {
    Json out = Json::object();
    for (const Json& stored : state_.scrapbook) {
        const ScrapbookSpot spot = ScrapbookSpot::from_json(stored);
        const Record& lore = state_.catalogue().get_lore_item_by_id(spot.item_id);
        const std::string giver = record_text(lore, "gifted_by");
        if (!giver.empty()) out[giver].push_back(spot.to_decor_entry().to_json());
    }
    return out;
}

// The placed pieces, without retired items and with old sets split into pieces, go to
// the decoration service (which holds the state's very list) once; then the skins, the
// main room's fixtures and the open areas.
void SaveLoader::load_rooms() {
    std::vector<PlacedDecor> placed = placed_list(at("placed_decor"));
    SaveUpgrades::drop_obsolete(placed);
    SaveUpgrades::split_placed_sets(placed);
    services_.decoration_system().load_data(std::move(placed));
    state_.room_skins = skin_map(SaveUpgrades::nest_flat_skins(at("room_skins")));
    state_.room_skin_variants =
        variant_map(SaveUpgrades::nest_flat_skins(at("room_skin_variants")));
    state_.furniture_layout = fixture_layout_from_json(at("furniture_layout"));
    state_.unplaced_fixtures = save_string_list(at("unplaced_fixtures"));
    state_.fixture_variants = fixture_variants_from_json(at("fixture_variants"));
    state_.unlocked_areas =
        at("unlocked_areas").is_array() ? save_string_list(at("unlocked_areas")) : opening_areas();
}

// The pantry, the stored pieces, gold and charges, the upgrades and the deliveries on
// their way; an old farm upgrade becomes a piece and old sets become their pieces.
void SaveLoader::load_stock() {
    state_.inventory = counts(at("inventory"));
    state_.owned_items = save_string_list(at("owned_items"));
    SaveUpgrades::drop_obsolete(state_.owned_items);
    state_.gold = std::max<std::int64_t>(0, engine::as_int64(at("gold")).value_or(0));
    state_.empathy_charges =
        save_int(at("empathy_charges"), state_.max_empathy_charges, 0, state_.max_empathy_charges);
    state_.purchased_upgrades = save_string_list(at("purchased_upgrades"));
    SaveUpgrades::farm_expansion_to_item(state_.purchased_upgrades, state_.owned_items);
    SaveUpgrades::split_owned_sets(state_.owned_items);
    state_.pending_deliveries = delivery_list(at("pending_deliveries"));
    SaveUpgrades::drop_obsolete(state_.pending_deliveries);
}

// The garden's record, the seed pouch and the hives' stock; the renamed bee seed and the
// plots of the habitats' bands are brought forward.
void SaveLoader::load_garden() {
    state_.garden = garden_record(at("garden"));
    CountMap pouch;
    // The pouch keeps no seed at 0.
    for (const auto& [id, n] : CountMap::from_json(at("garden_inventory"))) {
        if (n > 0) pouch.set(id, n);
    }
    state_.garden_inventory = std::move(pouch);
    state_.hive_stock = counts(at("hive_stock"));
    SaveUpgrades::rename_bee_seed(state_.garden, state_.garden_inventory);
    SaveUpgrades::renumber_plot_bands(state_.garden, state_.catalogue());
}

// The guests' gift days and the shy observers' meetings.
void SaveLoader::load_guests() {
    state_.last_gift_day = save_int_map(at("last_gift_day"), std::numeric_limits<int>::min());
    state_.observer_interactions = save_int_map(at("observer_interactions"), 0);
}

// Skill XP, today's menu, the tutorial's markers, the brews, the nook and what the
// player has not yet looked at.
void SaveLoader::load_progress() {
    state_.skill_xp = save_int_map(at("skill_xp"), 0);
    state_.active_menu = save_string_list(at("active_menu"));
    state_.tutorial_seen = save_string_list(at("tutorial_seen"));
    state_.brews_done = save_int(at("brews_done"), BREW_COUNTDOWN_BREWS, 0, INT_TOP);
    state_.nook_mess = save_int(at("nook_mess"), 0, 0, std::max(state_.nook_mess_max, 0));
    state_.revealed_recipes = save_string_list(at("revealed_recipes"));
    state_.unseen_storybook = save_string_list(at("unseen_storybook"));
    state_.unseen_items = save_string_list(at("unseen_items"));
    state_.unseen_stories = save_string_list(at("unseen_stories"));
    // A file from before the marker counts what can be made now as already shown.
    state_.seen_menu_items = at("seen_menu_items").is_array()
                                 ? save_string_list(at("seen_menu_items"))
                                 : state_.get_menuable_item_ids();
}

// The calendar and the clock, the day's flags, then the quests and the favours.
void SaveLoader::load_day() {
    const Json& season = at("season");
    state_.season = season.is_string() ? season.get<std::string>() : SAVE_DEFAULT_SEASON;
    state_.day = save_int(at("day"), 1, 1, INT_TOP);
    state_.player_name =
        at("player_name").is_null() ? "" : value_as_text(Record(at("player_name")));
    state_.current_hour = engine::as_double(at("current_hour")).value_or(SAVE_DEFAULT_HOUR);
    state_.coffee_machine_ready = flag("coffee_machine_ready");
    state_.stove_ready = flag("stove_ready");
    state_.cafe_open = flag("cafe_open");
    state_.garden_tended_today = flag("garden_tended_today");
    state_.pilot_mode = flag("pilot_mode");
    services_.quest_system().load_data(object_or_empty(at("quests")));
    services_.favour_system().load_data(object_or_empty(at("favours")));
}

// Old skins of one item per colour become variants, the terrace's crate comes to a
// story that lacks it, and the guests that the loaded story has earned come back.
void SaveLoader::finish() {
    SaveUpgrades::migrate_variant_ids(state_.room_skins, state_.room_skin_variants,
                                      state_.owned_items, state_.pending_deliveries);
    const auto& areas = state_.unlocked_areas;
    if (std::find(areas.begin(), areas.end(), TERRACE_AREA) != areas.end()) {
        state_.pantry().grant_bar_starter_stock();
    }
    state_.resumed_from_save = true;
    // Open batches are not saved; without this a reloaded story has lost its guests
    // until the next sleep.
    services_.character_manager().check_batch_unlock();
}

}  // namespace game
