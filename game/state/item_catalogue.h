#pragma once
// The merged item catalogue: every record of the seven item data files, the
// look-ups over them and the numbers that owned upgrades change. Built once at
// start-up and read-only afterwards; the owned upgrades stay with the story and
// are passed in by the caller.

#include "game/state/item_catalogue_record.h"
#include "game/state/upgrade_entry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::array<std::string_view, 7> ITEM_DATA_FILES = {
    "data/ingredients.json", "data/menu.json",  "data/decorations.json", "data/furniture.json",
    "data/upgrades.json",    "data/seeds.json", "data/lore_items.json",
};

inline constexpr double MIN_BREW_SPEED_MULTIPLIER = 0.4;
inline constexpr int BASE_BREW_HINTS = 1;
inline constexpr double MAX_SHOP_DISCOUNT = 0.5;

// Read-only access to the game's content files by relative path.
struct ContentAccess {
    std::function<std::optional<std::string>(const std::string& rel_path)> read_text;
    // Null means "no file exists".
    std::function<bool(const std::string& rel_path)> exists;
};

// The three odds of a pilot; the defaults are the tunable fields'
// `pilot_perfect_chance`, `pilot_good_chance` and `pilot_acceptable_chance`.
struct PilotOdds {
    double perfect = 0.2;
    double good = 0.3;
    double acceptable = 0.4;
};

// What loading and the data checks found, as the texts the log shows.
struct CatalogueReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

using OwnedUpgrades = std::vector<std::string>;

class ItemCatalogue {
  public:
    ItemCatalogue() = default;

    // Reads ITEM_DATA_FILES in order (a later file's key replaces an earlier
    // one whole), then runs the data checks. Replaces anything loaded before.
    // Load errors and check warnings are logged here and kept in the report.
    const CatalogueReport& load(const ContentAccess& content);
    // Takes already merged data (tests, tools), then runs the data checks.
    const CatalogueReport& load_merged(const Record& merged, const ContentAccess& content = {});
    const CatalogueReport& report() const { return report_; }

    // The guests' secret menu items live with the roster; until one is set
    // the secret look-up answers an empty record.
    void set_secret_lookup(std::function<Record(const std::string& item_id)> lookup);

    // Lists (JSON arrays, empty when no file holds them).
    const Record& get_ingredients() const { return list("ingredients"); }
    const Record& get_drinks() const { return list("drinks"); }
    const Record& get_food() const { return list("food"); }
    const Record& get_modifiers() const { return list("modifiers"); }
    const Record& get_seasonal_items() const { return list("seasonal_items"); }
    const Record& get_decorations() const { return list("decorations"); }
    const Record& get_furniture() const { return list("furniture"); }
    const Record& get_upgrades() const { return list("upgrades"); }
    const Record& get_seeds() const { return list("seeds"); }
    const Record& get_lore_items() const { return list("lore_items"); }
    const Record& list(std::string_view name) const;
    // The "upgrades" list as entries, in catalogue order.
    const std::vector<UpgradeEntry>& upgrade_entries() const { return upgrades_; }

    // First record of the list with that id, or an empty object.
    const Record& get_ingredient_by_id(std::string_view id) const {
        return find_in("ingredients", id);
    }
    const Record& get_drink_by_id(std::string_view id) const { return find_in("drinks", id); }
    const Record& get_food_by_id(std::string_view id) const { return find_in("food", id); }
    const Record& get_modifier_by_id(std::string_view id) const { return find_in("modifiers", id); }
    const Record& get_decoration_by_id(std::string_view id) const {
        return find_in("decorations", id);
    }
    const Record& get_furniture_by_id(std::string_view id) const {
        return find_in("furniture", id);
    }
    const Record& get_seed_by_id(std::string_view id) const { return find_in("seeds", id); }
    const Record& get_lore_item_by_id(std::string_view id) const {
        return find_in("lore_items", id);
    }
    const Record& get_upgrade_by_id(std::string_view id) const { return find_in("upgrades", id); }
    const Record& find_in(std::string_view list_name, std::string_view id) const;
    Record get_secret_menu_item_by_id(std::string_view id) const;
    // Drinks, food, decorations, furniture, seeds, secret items, lore items,
    // upgrades, then ingredients: the first that holds the id.
    Record get_item_by_id(std::string_view id) const;
    // The entry of an upgrade id, or nullptr.
    const UpgradeEntry* get_upgrade_entry(std::string_view id) const;

    // Fields, names and pictures.
    std::string get_item_field(std::string_view item_id, std::string_view key) const;
    int get_variant_count(std::string_view item_id) const;
    std::string get_item_icon(std::string_view item_id, int variant = 0) const;
    std::string get_item_sprite(std::string_view item_id, int variant = 0) const;
    bool item_art_exists(std::string_view item_id) const;
    std::string get_item_display_name(std::string_view item_id) const;
    std::string get_crop_display_name(std::string_view grows_id,
                                      const Record& seed_data = Record::object()) const;
    // "wall" or "floor" for a room-skin decoration, else "".
    std::string get_skin_layer(std::string_view item_id) const;

    // Upgrade effects over the owned upgrades (bought or learned), in catalogue order.
    double upgrade_total(const OwnedUpgrades& owned, std::string_view effect,
                         std::string_view field) const;
    bool has_upgrade_effect(const OwnedUpgrades& owned, std::string_view effect) const;
    int shop_price(const OwnedUpgrades& owned, int base) const;
    double open_early_hours(const OwnedUpgrades& owned) const;
    double open_late_hours(const OwnedUpgrades& owned) const;
    double customer_patience_multiplier(const OwnedUpgrades& owned) const;
    double player_speed_multiplier(const OwnedUpgrades& owned) const;
    double brew_speed_multiplier(const OwnedUpgrades& owned) const;
    int brew_hint_count(const OwnedUpgrades& owned) const;
    int carry_bonus(const OwnedUpgrades& owned, std::string_view effect) const;
    // The perfect accuracy of the star rule: 0.85 lowered by "perfect_zone", at least 0.5.
    double perfect_accuracy(const OwnedUpgrades& owned) const;
    double bar_meter_ease(const OwnedUpgrades& owned) const;
    double bar_perfect_bonus(const OwnedUpgrades& owned) const;
    int harvest_yield_bonus(const OwnedUpgrades& owned) const;
    int watering_spread(const OwnedUpgrades& owned) const;
    bool fast_delivery(const OwnedUpgrades& owned) const;
    bool pilot_prioritises(const OwnedUpgrades& owned) const;
    bool pilot_greets(const OwnedUpgrades& owned) const;
    bool finds_books(const OwnedUpgrades& owned) const;

    // The odds of the owned upgrade of that effect with the highest level, else the defaults.
    PilotOdds pilot_odds(const OwnedUpgrades& owned, std::string_view effect = "pilot_odds",
                         const PilotOdds& defaults = {}) const;
    // The accuracy for a uniform draw r in [0, 1): 1.0, 0.4, -0.5 or -1.0.
    static double pilot_accuracy_for_roll(const PilotOdds& odds, double r);
    double roll_pilot_accuracy(const OwnedUpgrades& owned, double r,
                               std::string_view effect = "pilot_odds",
                               const PilotOdds& defaults = {}) const;

  private:
    void merge_file(const std::string& path, const ContentAccess& content);
    void finish_load(const ContentAccess& content);
    void check_seeds();
    void check_upgrades();
    bool content_exists(const std::string& path) const;

    Record data_ = Record::object();
    std::vector<UpgradeEntry> upgrades_;
    CatalogueReport report_;
    ContentAccess content_;
    std::function<Record(const std::string&)> secret_lookup_;
    Record empty_record_ = Record::object();
    Record empty_list_ = Record::array();
};

}  // namespace game
