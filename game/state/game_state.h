#pragma once
// game/state, the lowest folder: the story's state and what it owns, the language and the
// registry through which the folders above reach the global services.
//
// The story's mutable state: clock, stamina, gold and stock, owned and placed items,
// skins, upgrades and skill XP, today's menu, the markers and the mode flags. Every
// subsystem reads and writes its fields directly; the operations keep the rules that
// more than one caller needs. The pantry's rules are its Pantry.

#include "engine/core/signal.h"
#include "game/state/arrival_entry.h"
#include "game/state/cafe_areas.h"
#include "game/state/count_map.h"
#include "game/state/fixture_placement.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue.h"
#include "game/state/pantry.h"
#include "game/state/pending_delivery.h"
#include "game/state/placed_decor.h"
#include "game/state/seed_pouch_entry.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Clock;
class Content;
class Rng;
}  // namespace engine

namespace game {

class FolderMigration;
class GuestRecords;
class Locale;
class RelationshipFacts;

using SkinLayers = std::map<std::string, std::string>;
using SkinVariants = std::map<std::string, int>;

inline constexpr double DAY_START = 8.0;
inline constexpr double MORNING_END = 9.0;
inline constexpr double SERVICE_END = 21.0;
inline constexpr double DAY_END = 23.0;
inline constexpr double STAMINA_MAX = 100.0;
inline constexpr double STAMINA_RECOVER_PER_SEC = 7.0;
inline constexpr double STAMINA_REST_DELAY = 1.5;
inline constexpr double EXHAUSTED_SPEED = 0.5;
inline constexpr double STAMINA_RECOVERED_AT = 30.0;
inline constexpr int BREW_COUNTDOWN_BREWS = 3;
inline constexpr std::array<std::string_view, 5> SKILLS = {"general", "barista", "gardener",
                                                           "bartender", "librarian"};
inline constexpr std::string_view DEFAULT_WALL_SKIN = "wallpaper";
inline constexpr std::string_view DEFAULT_FLOOR_SKIN = "floor";
inline constexpr std::string_view DEFAULT_ADDRESS = "barista";
inline constexpr std::string_view PLAYER_TOKEN = "{player}";
inline constexpr int NAME_UNLOCK_RELATIONSHIP = 100;
inline constexpr double ZH_FONT_EMBOLDEN = 0.5;
// A gap longer than this between two recovery calls means the player walked.
inline constexpr std::int64_t STAMINA_IDLE_GAP_MS = 300;

// The skin a layer shows when the room has none.
std::string_view default_skin(std::string_view layer);

// The fonts that give every face emoji, symbols and Chinese glyphs. Their owner is
// the text library, which knows each face by its role; the game only names the roles.
class FallbackFontHost {
  public:
    virtual ~FallbackFontHost() = default;
    // Whether the fallback face of that role loaded, emboldened by the given strength.
    virtual bool load_fallback_font(std::string_view role, double embolden) = 0;
    // Puts the loaded faces, in order, behind every base face that lacks them.
    virtual void chain_fallback_fonts(const std::vector<std::string>& roles) = 0;
};

// Emoji, the two symbol faces, then the Chinese display and body faces.
inline constexpr std::array<std::string_view, 5> FALLBACK_FONT_ROLES = {
    "emoji", "symbols", "symbols2", "zh_display", "zh_body"};
inline constexpr std::string_view CHINESE_BODY_FONT_ROLE = "zh_body";

// What GameState asks of the app and of the services that start after it. Each part
// may stay null (tests, tools): without content the catalogue stays empty, without
// fonts none are chained, without a locale texts stay in English, without guest or
// relationship records guests are strangers.
struct GameStateLinks {
    const engine::Content* content = nullptr;
    // The text library's side of the fallback fonts.
    FallbackFontHost* fonts = nullptr;
    FolderMigration* folder = nullptr;
    const GuestRecords* guests = nullptr;
    const RelationshipFacts* relationships = nullptr;
    const Locale* locale = nullptr;
};

class GameState : public GlobalService {
  public:
    GameState(engine::Clock& clock, engine::Rng& rng);

    // Before it starts.
    void link(const GameStateLinks& links) { links_ = links; }

    // Clock and player.
    int day = 1;
    std::string season = "spring";
    double current_hour = 10.0;
    double time_flow_speed = 1.0;
    std::string player_name;
    std::string current_area = "main_room";

    // Stamina.
    double stamina = STAMINA_MAX;
    bool stamina_exhausted = false;

    // Economy and stock.
    std::int64_t gold = 1000;
    int empathy_charges = 3;
    CountMap inventory;
    CountMap garden_inventory;
    CountMap hive_stock;
    std::vector<PendingDelivery> pending_deliveries;

    // Items, rooms and areas.
    std::vector<std::string> owned_items;
    std::vector<std::string> keepsakes;
    // The decoration service works on this very list.
    std::vector<PlacedDecor> placed_decor;
    std::map<std::string, SkinLayers> room_skins;
    std::map<std::string, SkinVariants> room_skin_variants;
    FixtureLayout furniture_layout;
    std::vector<std::string> unplaced_fixtures;
    FixtureVariants fixture_variants;
    std::vector<std::string> unlocked_areas = opening_areas();

    // Progress.
    std::vector<std::string> purchased_upgrades;
    std::map<std::string, int> skill_xp;
    std::vector<std::string> revealed_recipes;
    int brews_done = 0;
    int nook_mess = 0;
    int nook_mess_max = 9;
    int nook_mess_tipless = 3;

    // Kept for other subsystems, which own their shapes.
    std::map<std::string, int> last_gift_day;
    std::map<std::string, int> observer_interactions;
    nlohmann::json scrapbook = nlohmann::json::array();
    nlohmann::json journal_decor = nlohmann::json::object();
    std::map<std::string, std::string> journal_photos;
    nlohmann::json photos = nlohmann::json::array();
    nlohmann::json garden = {{"planted", nlohmann::json::array()}, {"plots", 4}};
    bool garden_tended_today = false;

    // Café and menu.
    bool coffee_machine_ready = false;
    bool stove_ready = false;
    bool cafe_open = false;
    std::vector<std::string> active_menu;
    std::vector<std::string> seen_menu_items;
    bool pilot_mode = false;

    // Markers and tutorial.
    std::vector<std::string> tutorial_seen;
    std::vector<std::string> unseen_storybook;
    std::vector<std::string> unseen_items;
    std::vector<std::string> unseen_stories;
    std::vector<std::string> tutorial_lock;
    bool tutorial_gift_pending = false;
    bool tutorial_shop_pending = false;
    bool tutorial_first_order_pending = false;
    bool menu_board_opened = false;
    bool dish_waiting = false;
    bool dish_collected = false;
    bool patience_started = false;
    bool plant_watered = false;

    // Modes.
    bool interaction_active = false;
    bool resumed_from_save = false;
    bool edit_mode() const { return edit_mode_; }
    void set_edit_mode(bool on);
    bool photo_mode() const { return photo_mode_; }
    void set_photo_mode(bool on);

    // Tunables.
    int max_empathy_charges = 3;
    int empathy_recharge_sleep_min = 2;
    int empathy_recharge_sleep_max = 3;
    int empathy_recharge_garden = 1;
    double pilot_perfect_chance = 0.2;
    double pilot_good_chance = 0.3;
    double pilot_acceptable_chance = 0.4;

    // Signals.
    engine::Signal<> stamina_changed;
    engine::Signal<> exhausted;
    engine::Signal<bool> edit_mode_changed;
    engine::Signal<bool> photo_mode_changed;
    engine::Signal<const std::string&> upgrade_purchased;
    engine::Signal<const std::string&, int> skill_xp_changed;

    // Clock and phases.
    double day_start_hour() const;
    double service_open_hour() const;
    double service_end_hour() const;
    double day_end_hour() const;
    std::string get_phase() const;

    // Stamina.
    void spend_stamina(double amount);
    void recover_stamina(double delta);
    void refill_stamina();
    double stamina_speed_factor() const { return stamina_exhausted ? EXHAUSTED_SPEED : 1.0; }

    // Magic charges.
    bool can_use_magic() const { return empathy_charges > 0; }
    void use_magic();
    void recharge_sleep();
    void recharge_garden();

    // Gold; negative amounts are refused.
    void add_gold(std::int64_t amount);
    bool spend_gold(std::int64_t amount);

    // Markers and tutorial.
    void mark_item_new(std::string_view item_id);
    void mark_storybook_new(std::string_view character_id);
    void mark_story_new(std::string_view character_id, std::string_view story_id);
    bool is_story_new(std::string_view character_id, std::string_view story_id) const;
    void mark_story_read(std::string_view character_id, std::string_view story_id);
    bool tutorial_allows(std::string_view action) const;
    // Whether the one-time marker is in `tutorial_seen`.
    bool has_marker(std::string_view marker) const;
    static std::string story_key(std::string_view character_id, std::string_view story_id);

    // Reading nook.
    void add_nook_mess(int amount = 1);
    void remove_nook_mess(int amount = 1);
    bool nook_shelf_messy() const { return nook_mess >= nook_mess_tipless; }

    // Brew countdown.
    bool brew_countdown_needed() const { return brews_done < BREW_COUNTDOWN_BREWS; }
    void record_brew() { ++brews_done; }

    // Lore items and recipes.
    void add_keepsake(std::string_view lore_id);
    void grant_lore_item(std::string_view lore_id);
    bool has_lore_item(std::string_view lore_id) const;
    void reveal_recipe(std::string_view item_id);
    bool is_recipe_revealed(std::string_view item_id) const;

    // Room skins.
    std::string get_skin_layer(std::string_view item_id) const;
    std::string get_room_skin(std::string_view area_id, std::string_view layer) const;
    int get_room_skin_variant(std::string_view area_id, std::string_view layer) const;
    void set_room_skin(std::string_view area_id, std::string_view layer, std::string_view item_id,
                       int variant = 0);
    std::map<std::string, int> room_skin_variant_map(std::string_view area_id) const;

    // Skill XP.
    void add_skill_xp(std::string_view skill, int amount);
    int get_skill_xp(std::string_view skill) const;
    bool spend_skill_xp(std::string_view skill, int amount);

    bool pilot_available() const { return day >= 2; }

    // Texts.
    std::string address_for(std::string_view character_id) const;
    std::string resolve_dialogue(std::string_view text, std::string_view character_id) const;
    std::string area_display_name(std::string_view area_id) const;

    // The merged item catalogue and what the owned upgrades make of it.
    const ItemCatalogue& catalogue() const { return catalogue_; }
    ItemCatalogue& catalogue() { return catalogue_; }
    // Reads the item data files and logs what loading and the data checks found.
    void load_items();

    Record get_item_by_id(std::string_view id) const { return catalogue_.get_item_by_id(id); }
    std::string get_item_field(std::string_view id, std::string_view key) const {
        return catalogue_.get_item_field(id, key);
    }
    std::string get_item_display_name(std::string_view id) const {
        return catalogue_.get_item_display_name(id);
    }
    std::string get_item_icon(std::string_view id, int variant = 0) const {
        return catalogue_.get_item_icon(id, variant);
    }
    std::string get_item_sprite(std::string_view id, int variant = 0) const {
        return catalogue_.get_item_sprite(id, variant);
    }
    int get_variant_count(std::string_view id) const { return catalogue_.get_variant_count(id); }
    bool item_art_exists(std::string_view id) const { return catalogue_.item_art_exists(id); }
    std::string get_crop_display_name(std::string_view grows_id,
                                      const Record& seed_data = Record::object()) const {
        return catalogue_.get_crop_display_name(grows_id, seed_data);
    }
    Record get_secret_menu_item_by_id(std::string_view id) const {
        return catalogue_.get_secret_menu_item_by_id(id);
    }

    bool has_upgrade(std::string_view upgrade_id) const;
    void grant_upgrade(std::string_view upgrade_id);
    double upgrade_total(std::string_view effect, std::string_view field) const {
        return catalogue_.upgrade_total(purchased_upgrades, effect, field);
    }
    bool has_upgrade_effect(std::string_view effect) const {
        return catalogue_.has_upgrade_effect(purchased_upgrades, effect);
    }
    int shop_price(int base) const { return catalogue_.shop_price(purchased_upgrades, base); }
    double customer_patience_multiplier() const {
        return catalogue_.customer_patience_multiplier(purchased_upgrades);
    }
    double player_speed_multiplier() const {
        return catalogue_.player_speed_multiplier(purchased_upgrades);
    }
    double brew_speed_multiplier() const {
        return catalogue_.brew_speed_multiplier(purchased_upgrades);
    }
    int brew_hint_count() const { return catalogue_.brew_hint_count(purchased_upgrades); }
    int carry_bonus(std::string_view effect) const {
        return catalogue_.carry_bonus(purchased_upgrades, effect);
    }
    double perfect_accuracy() const { return catalogue_.perfect_accuracy(purchased_upgrades); }
    double bar_meter_ease() const { return catalogue_.bar_meter_ease(purchased_upgrades); }
    double bar_perfect_bonus() const { return catalogue_.bar_perfect_bonus(purchased_upgrades); }
    int harvest_yield_bonus() const { return catalogue_.harvest_yield_bonus(purchased_upgrades); }
    int watering_spread() const { return catalogue_.watering_spread(purchased_upgrades); }
    bool pilot_prioritises() const { return catalogue_.pilot_prioritises(purchased_upgrades); }
    bool pilot_greets() const { return catalogue_.pilot_greets(purchased_upgrades); }
    bool finds_books() const { return catalogue_.finds_books(purchased_upgrades); }
    double roll_pilot_accuracy(std::string_view effect = "pilot_odds");

    // The rules that move goods: stock, the seed pouch, deliveries and one-time grants.
    Pantry& pantry() { return pantry_; }
    const Pantry& pantry() const { return pantry_; }

    // Today's menu.
    bool is_on_menu(std::string_view item_id) const;
    Record get_menu_item_by_id(std::string_view item_id) const;
    bool can_make_item(const Record& item) const;
    bool is_food_item(const Record& item) const;
    std::vector<Record> get_menuable_items() const;
    std::vector<std::string> get_menuable_item_ids() const;
    bool has_new_menuable_items() const;
    void mark_menuable_items_seen();
    bool can_make_anything() const;
    void ensure_default_menu();

  protected:
    // The start-up steps, in their fixed order.
    void start() override;

  private:
    void register_fallback_fonts();
    std::string translated(std::string_view source) const;

    engine::Clock& clock_;
    engine::Rng& rng_;
    GameStateLinks links_;
    ItemCatalogue catalogue_;

    bool edit_mode_ = false;
    bool photo_mode_ = false;
    std::int64_t rest_began_ms_ = 0;
    std::int64_t last_idle_ms_ = 0;
    Pantry pantry_{*this};
};

}  // namespace game
