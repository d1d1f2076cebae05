/*
 * Applies the rules for starting, changing and querying the shared story state, from opening hours
 * and stamina to skins and dialogue text. Most of that state is public fields, so the methods work
 * from whatever the fields hold at the call, and id lists are plain vectors searched from the
 * front. Upgrade effects are not cached here: the current purchased_upgrades list goes to the
 * catalogue on each query. Stamina, skill XP, upgrade and mode methods update their fields first
 * and then emit a signal, while gold, mess, marker and skin changes are silent. The links must be
 * set before start() runs, because it reads them for the folder, the fonts and the items.
 */
#include "game/state/game_state.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/io/content.h"
#include "game/state/cafe_areas.h"
#include "game/state/folder_migration.h"
#include "game/state/guest_records.h"
#include "game/state/locale.h"
#include "game/state/relationship_facts.h"
#include "game/state/text_fill.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "GameState";

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Skips empty ids and duplicates, so a list filled through here holds an id once, in the order of
// first arrival.
void append_unique(std::vector<std::string>& list, std::string_view id) {
    if (!id.empty() && !contains(list, id)) list.emplace_back(id);
}

// Scans the map linearly so that a string_view can be compared without building a std::string key.
// It serves const and mutable maps alike and returns end() when the key is absent.
template <class Map>
auto find_key(Map& map, std::string_view key) {
    return std::find_if(map.begin(), map.end(), [key](const auto& kv) { return kv.first == key; });
}

}  // namespace

std::string_view default_skin(std::string_view layer) {
    // Layers other than these two get an empty view. The returned views point at constants, so
    // callers may keep them.
    if (layer == "wall") return DEFAULT_WALL_SKIN;
    if (layer == "floor") return DEFAULT_FLOOR_SKIN;
    return {};
}

GameState::GameState(engine::Clock& clock, engine::Rng& rng)
    : GlobalService("GameState"), clock_(clock), rng_(rng) {}

void GameState::start() {
    // The language and save services read the per-user folder as they start, so it
    // is brought forward before either of them.
    if (links_.folder) links_.folder->migrate_legacy_folder();
    register_fallback_fonts();
    load_items();
    pantry_.grant_starter_goods();
    ensure_default_menu();
    mark_menuable_items_seen();
}

// Only the roles that loaded are chained, in the order of FALLBACK_FONT_ROLES. A missing face
// costs a warning, not the start-up.
void GameState::register_fallback_fonts() {
    FallbackFontHost* fonts = links_.fonts;
    if (!fonts) return;
    std::vector<std::string> loaded;
    for (std::string_view role : FALLBACK_FONT_ROLES) {
        const double embolden = role == CHINESE_BODY_FONT_ROLE ? ZH_FONT_EMBOLDEN : 0.0;
        if (fonts->load_fallback_font(role, embolden)) {
            loaded.emplace_back(role);
        } else {
            engine::log_warn(LOG, "fallback font missing: " + std::string(role));
        }
    }
    if (!loaded.empty()) fonts->chain_fallback_fonts(loaded);
}

void GameState::load_items() {
    if (const GuestRecords* guests = links_.guests) {
        // Installed before the content check, so a catalogue filled by hand has the lookup too.
        // The lambda holds a raw pointer, so the guest records must outlive its use.
        catalogue_.set_secret_lookup(
            [guests](const std::string& id) { return guests->get_secret_menu_item(id); });
    }
    // Runs without content (tests, tools) keep an empty catalogue and hand it their own.
    const engine::Content* content = links_.content;
    if (content == nullptr) return;
    ContentAccess access;
    access.read_text = [content](const std::string& rel) { return content->read_text(rel); };
    access.exists = [content](const std::string& rel) { return content->exists(rel); };
    // The catalogue logs its own load errors and data-check warnings.
    catalogue_.load(access);
}

// Clock and phases.

double GameState::day_start_hour() const {
    // The same early hours shift the day's start and the opening, so the morning keeps its length:
    // one extra hour gives 7 and 8 instead of 8 and 9.
    return DAY_START - catalogue_.open_early_hours(purchased_upgrades);
}

double GameState::service_open_hour() const {
    return MORNING_END - catalogue_.open_early_hours(purchased_upgrades);
}

double GameState::service_end_hour() const {
    return SERVICE_END + catalogue_.open_late_hours(purchased_upgrades);
}

double GameState::day_end_hour() const {
    // Late hours move closing and day end together and are not wrapped at midnight: two extra
    // hours give 23 and 25.
    return DAY_END + catalogue_.open_late_hours(purchased_upgrades);
}

// Each boundary belongs to the later phase. Without upgrades, 8.99 is morning, 9.0 is service and
// 21.0 is evening.
std::string GameState::get_phase() const {
    if (current_hour < service_open_hour()) return "morning";
    if (current_hour < service_end_hour()) return "service";
    return "evening";
}

// Stamina.

void GameState::spend_stamina(double amount) {
    // Written as a negation so that NaN is refused as well; a plain amount <= 0.0 test would let
    // it through.
    if (!(amount > 0.0)) return;
    rest_began_ms_ = static_cast<std::int64_t>(clock_.monotonic_ms());
    stamina = std::max(0.0, stamina - amount);
    // The flag is set before the signal, so listeners see the exhausted state, and further
    // spending at zero does not emit it again.
    if (stamina <= 0.0 && !stamina_exhausted) {
        stamina_exhausted = true;
        exhausted.emit();
    }
    stamina_changed.emit();
}

// Expects repeated calls while the player rests. Called every 16 ms from zero stamina, it adds
// nothing for the first 1.5 seconds, then 7 points a second, reaching 30 after about 5.8 seconds
// in all.
void GameState::recover_stamina(double delta) {
    const auto now = static_cast<std::int64_t>(clock_.monotonic_ms());
    if (now - last_idle_ms_ > STAMINA_IDLE_GAP_MS || interaction_active) rest_began_ms_ = now;
    // Recorded before the early returns below, so the gap is measured between calls even when a
    // call recovers nothing.
    last_idle_ms_ = now;
    if (now - rest_began_ms_ < static_cast<std::int64_t>(STAMINA_REST_DELAY * 1000.0)) return;
    if (stamina >= STAMINA_MAX) return;
    // Clamping delta keeps a negative step from draining stamina.
    stamina = std::min(STAMINA_MAX, stamina + STAMINA_RECOVER_PER_SEC * std::max(0.0, delta));
    // Exhaustion begins at 0 but ends at 30, so the halved walking speed does not flicker on and
    // off around zero.
    if (stamina_exhausted && stamina >= STAMINA_RECOVERED_AT) stamina_exhausted = false;
    stamina_changed.emit();
}

void GameState::refill_stamina() {
    stamina = STAMINA_MAX;
    stamina_exhausted = false;
    stamina_changed.emit();
}

// Magic charges.

void GameState::use_magic() {
    empathy_charges = std::max(0, empathy_charges - 1);
}

void GameState::recharge_sleep() {
    const auto gain = rng_.randi_range(empathy_recharge_sleep_min, empathy_recharge_sleep_max);
    // The cap applies after the gain: 2 charges plus a gain of 2 leaves 3 when the maximum is 3.
    empathy_charges = std::min(max_empathy_charges, empathy_charges + static_cast<int>(gain));
}

void GameState::recharge_garden() {
    empathy_charges = std::min(max_empathy_charges, empathy_charges + empathy_recharge_garden);
}

// Gold. A negative amount would turn an earning into a charge (or a spend into a
// gift), so both refuse it.

void GameState::add_gold(std::int64_t amount) {
    if (amount < 0) {
        engine::log_warn(LOG, "add_gold refused a negative amount");
        return;
    }
    gold += amount;
}

bool GameState::spend_gold(std::int64_t amount) {
    if (amount < 0) {
        engine::log_warn(LOG, "spend_gold refused a negative amount");
        return false;
    }
    // All or nothing: with 40 gold, a spend of 50 returns false and leaves the 40 untouched.
    if (gold < amount) return false;
    gold -= amount;
    return true;
}

// Modes.

void GameState::set_edit_mode(bool on) {
    // Setting the current value again is ignored, so listeners hear real switches only. The edit
    // and photo flags are independent; turning one on does not clear the other.
    if (edit_mode_ == on) return;
    edit_mode_ = on;
    edit_mode_changed.emit(on);
}

void GameState::set_photo_mode(bool on) {
    if (photo_mode_ == on) return;
    photo_mode_ = on;
    photo_mode_changed.emit(on);
}

// Markers and tutorial.

std::string GameState::story_key(std::string_view character_id, std::string_view story_id) {
    // Joins the ids as "guest|first". Marking, testing and clearing a story all build the key
    // here, so entries put in unseen_stories directly must have the same form.
    std::string key(character_id);
    key += '|';
    key += story_id;
    return key;
}

void GameState::mark_item_new(std::string_view item_id) {
    append_unique(unseen_items, item_id);
}

void GameState::mark_storybook_new(std::string_view character_id) {
    append_unique(unseen_storybook, character_id);
}

void GameState::mark_story_new(std::string_view character_id, std::string_view story_id) {
    // Checked here because the joined key always contains the separator, so append_unique would
    // not see it as empty.
    if (story_id.empty()) return;
    append_unique(unseen_stories, story_key(character_id, story_id));
}

bool GameState::is_story_new(std::string_view character_id, std::string_view story_id) const {
    return contains(unseen_stories, story_key(character_id, story_id));
}

void GameState::mark_story_read(std::string_view character_id, std::string_view story_id) {
    std::erase(unseen_stories, story_key(character_id, story_id));
}

bool GameState::tutorial_allows(std::string_view action) const {
    // An empty lock permits every action; otherwise the list names the permitted ones.
    return tutorial_lock.empty() || contains(tutorial_lock, action);
}

bool GameState::has_marker(std::string_view marker) const {
    return contains(tutorial_seen, marker);
}

// Reading nook.

void GameState::add_nook_mess(int amount) {
    // std::clamp requires its upper bound not to be below the lower, hence the inner max for a
    // negative nook_mess_max. With a maximum of 9, 8 plus 3 gives 9.
    nook_mess = std::clamp(nook_mess + amount, 0, std::max(0, nook_mess_max));
}

void GameState::remove_nook_mess(int amount) {
    nook_mess = std::clamp(nook_mess - amount, 0, std::max(0, nook_mess_max));
}

// Lore items and recipes.

void GameState::add_keepsake(std::string_view lore_id) {
    append_unique(keepsakes, lore_id);
}

void GameState::grant_lore_item(std::string_view lore_id) {
    if (lore_id.empty()) return;
    if (record_bool(catalogue_.get_lore_item_by_id(lore_id), "placeable")) {
        // Owned items may repeat, so granting a placeable item twice adds two copies, while a
        // keepsake is held once.
        owned_items.emplace_back(lore_id);
    } else {
        add_keepsake(lore_id);
    }
}

bool GameState::has_lore_item(std::string_view lore_id) const {
    if (contains(keepsakes, lore_id) || contains(owned_items, lore_id)) return true;
    // A piece standing in a room counts as held even when owned_items does not list it.
    return std::any_of(placed_decor.begin(), placed_decor.end(),
                       [lore_id](const PlacedDecor& d) { return d.item_id == lore_id; });
}

void GameState::reveal_recipe(std::string_view item_id) {
    append_unique(revealed_recipes, item_id);
}

bool GameState::is_recipe_revealed(std::string_view item_id) const {
    return contains(revealed_recipes, item_id);
}

// Room skins.

std::string GameState::get_skin_layer(std::string_view item_id) const {
    return catalogue_.get_skin_layer(item_id);
}

// Returns an empty string when no skin is set; the layer's default is not filled in here.
std::string GameState::get_room_skin(std::string_view area_id, std::string_view layer) const {
    const auto area = find_key(room_skins, area_id);
    if (area == room_skins.end()) return {};
    const auto it = find_key(area->second, layer);
    return it != area->second.end() ? it->second : std::string();
}

int GameState::get_room_skin_variant(std::string_view area_id, std::string_view layer) const {
    const auto area = find_key(room_skin_variants, area_id);
    if (area == room_skin_variants.end()) return 0;
    const auto it = find_key(area->second, layer);
    return it != area->second.end() ? it->second : 0;
}

void GameState::set_room_skin(std::string_view area_id, std::string_view layer,
                              std::string_view item_id, int variant) {
    const std::string area(area_id);
    const std::string key(layer);
    // An empty item id clears the layer. Both maps are changed together, so no stale variant
    // survives for the next skin.
    if (item_id.empty()) {
        if (auto it = room_skins.find(area); it != room_skins.end()) it->second.erase(key);
        if (auto it = room_skin_variants.find(area); it != room_skin_variants.end())
            it->second.erase(key);
        return;
    }
    room_skins[area][key] = std::string(item_id);
    room_skin_variants[area][key] = variant;
}

std::map<std::string, int> GameState::room_skin_variant_map(std::string_view area_id) const {
    std::map<std::string, int> result;
    const auto area = find_key(room_skins, area_id);
    if (area == room_skins.end()) return result;
    for (const auto& [layer, skin] : area->second) {
        // Keyed by skin id, not layer: if two layers share a skin, the layer later in key order
        // supplies the variant.
        if (!skin.empty()) result[skin] = get_room_skin_variant(area_id, layer);
    }
    return result;
}

// Skill XP.

void GameState::add_skill_xp(std::string_view skill, int amount) {
    if (amount <= 0) return;
    int& xp = skill_xp[std::string(skill)];
    xp += amount;
    skill_xp_changed.emit(std::string(skill), xp);
}

int GameState::get_skill_xp(std::string_view skill) const {
    const auto it = find_key(skill_xp, skill);
    return it != skill_xp.end() ? it->second : 0;
}

bool GameState::spend_skill_xp(std::string_view skill, int amount) {
    // Tested before operator[] below, so a refused spend adds no entry for an unknown skill.
    if (amount < 0 || get_skill_xp(skill) < amount) return false;
    int& xp = skill_xp[std::string(skill)];
    xp -= amount;
    skill_xp_changed.emit(std::string(skill), xp);
    return true;
}

// Upgrades.

bool GameState::has_upgrade(std::string_view upgrade_id) const {
    return contains(purchased_upgrades, upgrade_id);
}

void GameState::grant_upgrade(std::string_view upgrade_id) {
    if (upgrade_id.empty() || has_upgrade(upgrade_id)) return;
    purchased_upgrades.emplace_back(upgrade_id);
    upgrade_purchased.emit(std::string(upgrade_id));
}

double GameState::roll_pilot_accuracy(std::string_view effect) {
    const PilotOdds defaults{pilot_perfect_chance, pilot_good_chance, pilot_acceptable_chance};
    // Each call takes one draw from the shared generator, so an extra call shifts later random
    // results.
    return catalogue_.roll_pilot_accuracy(purchased_upgrades, rng_.randf(), effect, defaults);
}

// Texts.

std::string GameState::translated(std::string_view source) const {
    return links_.locale ? links_.locale->t(source) : std::string(source);
}

std::string GameState::address_for(std::string_view character_id) const {
    const RelationshipFacts* relationships = links_.relationships;
    // The name needs all three conditions: at 99 points, or without linked records, the guest's
    // own form of address is used, or the default one.
    if (!player_name.empty() && relationships &&
        relationships->get_points(character_id) >= NAME_UNLOCK_RELATIONSHIP) {
        return player_name;
    }
    const Record guest =
        links_.guests ? links_.guests->get_character_data(character_id) : Record::object();
    return translated(record_text(guest, "address", DEFAULT_ADDRESS));
}

std::string GameState::resolve_dialogue(std::string_view text,
                                        std::string_view character_id) const {
    std::string out(text);
    size_t at = out.find(PLAYER_TOKEN);
    if (at == std::string::npos) return out;
    const std::string address = address_for(character_id);
    while (at != std::string::npos) {
        out.replace(at, PLAYER_TOKEN.size(), address);
        // Resumes after the inserted text. A player name that itself contains the token would
        // otherwise be replaced again without end.
        at = out.find(PLAYER_TOKEN, at + address.size());
    }
    return out;
}

std::string GameState::area_display_name(std::string_view area_id) const {
    if (const CafeArea* area = find_cafe_area(area_id)) return translated(area->display_name);
    return translated(capitalised_words(area_id));
}

}  // namespace game
