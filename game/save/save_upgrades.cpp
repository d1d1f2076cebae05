/*
 * Rewrites values from older save files into today's ids and layout, driven by the small tables in
 * the header. The functions hold no state: each changes the lists or JSON it is given in place, or
 * returns a new value, and leaves entries it does not recognise as they are. Data that is already
 * up to date therefore passes through unchanged, which matters because the upgrades run on every
 * load. An id that a table maps away must not be given to a new item, and is_retired answers that
 * question.
 */
#include "game/save/save_upgrades.h"

#include "engine/io/json_util.h"
#include "game/garden/garden_system.h"
#include "game/state/item_catalogue.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

const SetPieceMigration* set_migration(std::string_view id) {
    for (const SetPieceMigration& m : SET_PIECE_MIGRATIONS) {
        if (m.set_id == id) return &m;
    }
    return nullptr;
}

struct PlotBand {
    std::string_view habitat;
    int base;
};

constexpr std::array<PlotBand, 3> PLOT_BANDS = {{
    {"water", GardenSystem::WATER_PLOT_BASE},
    {"mushroom", GardenSystem::MUSHROOM_PLOT_BASE},
    {"tree", GardenSystem::TREE_PLOT_BASE},
}};

// A seed without a habitat counts as "soil", which has no band, so null means the plant keeps its
// plot number.
const PlotBand* band_of(const nlohmann::json& entry, const ItemCatalogue& catalogue) {
    const std::string seed_id = engine::get_string(entry, "seed_id");
    const std::string habitat =
        engine::get_string(catalogue.get_seed_by_id(seed_id), "habitat", "soil");
    for (const PlotBand& band : PLOT_BANDS) {
        if (band.habitat == habitat) return &band;
    }
    return nullptr;
}

// Points into the given garden, so edits through it change the caller's JSON. Null when the garden
// is not an object or "planted" is not an array.
nlohmann::json* planted_list(nlohmann::json& garden) {
    if (!garden.is_object()) return nullptr;
    auto it = garden.find("planted");
    return it != garden.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

// True for "table_chair_set", "sofa_set" or "wallpaper_pink", but not for "wallpaper", which is
// what the old ids turn into. The farm expansion id is not included, because it lives on as an
// owned item.
bool SaveUpgrades::is_retired(std::string_view item_id) {
    const auto is_set = [item_id](const SetPieceMigration& m) { return m.set_id == item_id; };
    return is_obsolete(item_id) || item_id == OLD_BEE_SEED ||
           variant_migration(item_id) != nullptr ||
           std::any_of(SET_PIECE_MIGRATIONS.begin(), SET_PIECE_MIGRATIONS.end(), is_set);
}

bool SaveUpgrades::is_obsolete(std::string_view item_id) {
    return std::find(OBSOLETE_ITEM_IDS.begin(), OBSOLETE_ITEM_IDS.end(), item_id) !=
           OBSOLETE_ITEM_IDS.end();
}

void SaveUpgrades::drop_obsolete(std::vector<std::string>& ids) {
    std::erase_if(ids, [](const std::string& id) { return is_obsolete(id); });
}

void SaveUpgrades::drop_obsolete(std::vector<PlacedDecor>& placed) {
    std::erase_if(placed, [](const PlacedDecor& d) { return is_obsolete(d.item_id); });
}

void SaveUpgrades::drop_obsolete(std::vector<PendingDelivery>& deliveries) {
    std::erase_if(deliveries, [](const PendingDelivery& d) { return is_obsolete(d.item_id); });
}

nlohmann::json SaveUpgrades::nest_flat_skins(const nlohmann::json& skins) {
    // Either key is enough to spot the flat form: {"wall": "wallpaper"} becomes {"main_room":
    // {"wall": "wallpaper"}}. A map with room names at the top goes back as it came.
    if (skins.is_object() && (skins.contains("wall") || skins.contains("floor"))) {
        return {{"main_room", skins}};
    }
    return skins;
}

void SaveUpgrades::farm_expansion_to_item(std::vector<std::string>& purchased,
                                          std::vector<std::string>& owned) {
    auto it = std::find(purchased.begin(), purchased.end(), FARM_EXPANSION_ID);
    // Once moved, the id is no longer among the purchases, so a later load does not add a second
    // copy.
    if (it == purchased.end()) return;
    purchased.erase(it);
    owned.emplace_back(FARM_EXPANSION_ID);
}

// The pieces take the set's place in the order of the list, and each copy is split: two "sofa_set"
// entries become six pieces.
void SaveUpgrades::split_owned_sets(std::vector<std::string>& owned) {
    std::vector<std::string> out;
    out.reserve(owned.size());
    for (std::string& id : owned) {
        const SetPieceMigration* m = set_migration(id);
        if (m == nullptr) {
            out.push_back(std::move(id));
            continue;
        }
        for (const SetPieceOffset& piece : m->pieces) out.emplace_back(piece.piece);
    }
    owned = std::move(out);
}

void SaveUpgrades::split_placed_sets(std::vector<PlacedDecor>& placed) {
    // Collected apart, because growing the list while the loop walks it would invalidate the
    // loop's iterators and the record reference.
    std::vector<PlacedDecor> added;
    for (PlacedDecor& record : placed) {
        const SetPieceMigration* m = set_migration(record.item_id);
        if (m == nullptr) continue;
        // The record itself becomes the first piece and keeps its position, so that piece's offset
        // in the table is not read and has to be 0, 0. A "sofa_set" at (400, 300) leaves
        // "sofa_set_1" there and adds "sofa_set_2" at (415, 400) and "sofa_set_3" at (290, 370).
        record.item_id = m->pieces[0].piece;
        // The offsets are not mirrored for a flipped set: the old set drew them so.
        for (size_t i = 1; i < m->pieces.size(); ++i) {
            PlacedDecor piece;
            piece.item_id = m->pieces[i].piece;
            piece.x = record.x + m->pieces[i].dx;
            piece.y = record.y + m->pieces[i].dy;
            piece.flipped = record.flipped;
            piece.area = record.area;
            added.push_back(std::move(piece));
        }
    }
    placed.insert(placed.end(), added.begin(), added.end());
}

void SaveUpgrades::rename_bee_seed(nlohmann::json& garden, CountMap& pouch) {
    if (nlohmann::json* planted = planted_list(garden)) {
        for (nlohmann::json& entry : *planted) {
            if (engine::get_string(entry, "seed_id") == OLD_BEE_SEED) entry["seed_id"] = BEE_SEED;
        }
    }
    if (!pouch.contains(OLD_BEE_SEED)) return;
    // Added to seeds already held under the new name: 3 old and 2 new make 5. Only then is the old
    // entry erased, since its count is read here.
    pouch.add(BEE_SEED, pouch.get(OLD_BEE_SEED));
    pouch.erase(OLD_BEE_SEED);
}

// Works in two passes. The first finds, per habitat, the offset just past the highest plot already
// in the band; the second gives the older plants numbers from there on. With plots at base and
// base + 2, the counter is 3, so the first old plant gets base + 3 and the next base + 4; the gap
// at base + 1 stays. In a single pass, an old plant could take a number that a later entry already
// holds.
void SaveUpgrades::renumber_plot_bands(nlohmann::json& garden, const ItemCatalogue& catalogue) {
    nlohmann::json* planted = planted_list(garden);
    if (planted == nullptr) return;
    std::map<std::string_view, int> next;
    for (const nlohmann::json& entry : *planted) {
        const PlotBand* band = band_of(entry, catalogue);
        if (band == nullptr) continue;
        int& counter = next[band->habitat];
        const std::int64_t plot = engine::get_int64(entry, "plot_index");
        if (plot >= band->base) {
            counter = static_cast<int>(std::max<std::int64_t>(counter, plot - band->base + 1));
        }
    }
    for (nlohmann::json& entry : *planted) {
        const PlotBand* band = band_of(entry, catalogue);
        if (band == nullptr || engine::get_int64(entry, "plot_index") >= band->base) continue;
        entry["plot_index"] = band->base + next[band->habitat]++;
    }
}

const VariantIdMigration* SaveUpgrades::variant_migration(std::string_view old_id) {
    for (const VariantIdMigration& m : VARIANT_ID_MIGRATIONS) {
        if (m.old_id == old_id) return &m;
    }
    return nullptr;
}

// Only bases named in the table count, so the removal of duplicates below does not touch other
// items, which may be owned several times.
bool SaveUpgrades::is_variant_base(std::string_view id) {
    return std::any_of(VARIANT_ID_MIGRATIONS.begin(), VARIANT_ID_MIGRATIONS.end(),
                       [id](const VariantIdMigration& m) { return m.base_id == id; });
}

void SaveUpgrades::migrate_variant_ids(RoomSkins& skins, RoomSkinVariants& variants,
                                       std::vector<std::string>& owned,
                                       std::vector<PendingDelivery>& deliveries) {
    for (auto& [area, layers] : skins) {
        for (auto& [layer, skin] : layers) {
            const VariantIdMigration* m = variant_migration(skin);
            if (m == nullptr) continue;
            skin = m->base_id;
            // The colour that was part of the id moves here: "wallpaper_red" on a wall becomes
            // "wallpaper" with variant 1. Skins without a migration keep the variant they had.
            variants[area][layer] = m->variant;
        }
    }
    std::vector<std::string> out;
    std::set<std::string, std::less<>> bases_seen;
    for (const std::string& id : owned) {
        const VariantIdMigration* m = variant_migration(id);
        std::string now = m ? std::string(m->base_id) : id;
        // One copy of a base skin holds every colour, so further copies go.
        if (is_variant_base(now) && !bases_seen.insert(now).second) continue;
        out.push_back(std::move(now));
    }
    owned = std::move(out);
    // Deliveries only get the new id: the colour is dropped, and repeated entries stay.
    for (PendingDelivery& d : deliveries) {
        if (const VariantIdMigration* m = variant_migration(d.item_id)) d.item_id = m->base_id;
    }
}

}  // namespace game
