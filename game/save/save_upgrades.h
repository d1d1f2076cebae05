#pragma once
// The upgrades that bring the data of older save files forward while a story loads.
// Each works on the values the loader has already read, in the order of the load.

#include "game/state/count_map.h"
#include "game/state/pending_delivery.h"
#include "game/state/placed_decor.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemCatalogue;

struct SetPieceOffset {
    std::string_view piece;
    double dx;
    double dy;
};

struct SetPieceMigration {
    std::string_view set_id;
    std::array<SetPieceOffset, 3> pieces;
};

struct VariantIdMigration {
    std::string_view old_id;
    std::string_view base_id;
    int variant;
};

inline constexpr std::array<std::string_view, 1> OBSOLETE_ITEM_IDS = {"table_chair_set"};

inline constexpr std::array<SetPieceMigration, 1> SET_PIECE_MIGRATIONS = {{
    {"sofa_set", {{{"sofa_set_1", 0, 0}, {"sofa_set_2", 15, 100}, {"sofa_set_3", -110, 70}}}},
}};

inline constexpr std::array<VariantIdMigration, 8> VARIANT_ID_MIGRATIONS = {{
    {"wallpaper_pink", "wallpaper", 0},
    {"wallpaper_red", "wallpaper", 1},
    {"wallpaper_pawprint_red", "wallpaper_pawprint", 1},
    {"floor_cream", "floor", 0},
    {"floor_coffee", "floor", 1},
    {"floor_checker_coffee", "floor_checker", 1},
    {"floor_timber_coffee", "floor_timber", 1},
    {"floor_timber_rustic_coffee", "floor_timber_rustic", 1},
}};

inline constexpr std::string_view FARM_EXPANSION_ID = "garden_patio_farm_expand";
inline constexpr std::string_view OLD_BEE_SEED = "bee_garden_seeds";
inline constexpr std::string_view BEE_SEED = "honey_flower_seeds";

using RoomSkins = std::map<std::string, std::map<std::string, std::string>>;
using RoomSkinVariants = std::map<std::string, std::map<std::string, int>>;

class SaveUpgrades {
  public:
    // An id that some upgrade rewrites or drops on every load, so no item may use it.
    static bool is_retired(std::string_view item_id);

    // 1: items that no longer exist leave the lists.
    static bool is_obsolete(std::string_view item_id);
    static void drop_obsolete(std::vector<std::string>& ids);
    static void drop_obsolete(std::vector<PlacedDecor>& placed);
    static void drop_obsolete(std::vector<PendingDelivery>& deliveries);

    // 2: a skin map of one room ("wall"/"floor" at the top) becomes the main room's.
    static nlohmann::json nest_flat_skins(const nlohmann::json& skins);

    // 3: the farm expansion was an upgrade and is now a piece the player owns.
    static void farm_expansion_to_item(std::vector<std::string>& purchased,
                                       std::vector<std::string>& owned);

    // 4: a set bought as one item became separate pieces.
    static void split_owned_sets(std::vector<std::string>& owned);
    static void split_placed_sets(std::vector<PlacedDecor>& placed);

    // 5: the bee seed was renamed.
    static void rename_bee_seed(nlohmann::json& garden, CountMap& pouch);

    // 6: pond, log and tree plants planted before those habitats had their own plot
    // numbers move into their habitat's band.
    static void renumber_plot_bands(nlohmann::json& garden, const ItemCatalogue& catalogue);

    // 7: skins that were separate items per colour became one item with variants.
    static void migrate_variant_ids(RoomSkins& skins, RoomSkinVariants& variants,
                                    std::vector<std::string>& owned,
                                    std::vector<PendingDelivery>& deliveries);

  private:
    static const VariantIdMigration* variant_migration(std::string_view old_id);
    static bool is_variant_base(std::string_view id);
};

}  // namespace game
