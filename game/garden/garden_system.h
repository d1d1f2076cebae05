#pragma once
// game/garden: the patio's garden, its plots, plants and producers.
//
// The garden's rules: planting on numbered plots, the daily growth check (ripening,
// regrowing, rain, thirst, death), producers that yield while their home is placed,
// harvesting and digging up. Its data is GameState's `garden` record.

#include "engine/core/signal.h"
#include "game/garden/garden_seed.h"
#include "game/garden/planted_summary.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/planted_entry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GardenSystem : public GlobalService {
  public:
    explicit GardenSystem(Services& services) : GlobalService(services, "GardenSystem") {}

    // Plot numbers by habitat band: soil plots count from 0.
    static constexpr int WATER_PLOT_BASE = 1000;
    static constexpr int MUSHROOM_PLOT_BASE = 2000;
    static constexpr int TREE_PLOT_BASE = 3000;
    // A producer survives this many dry days and dies on the next.
    static constexpr int PRODUCER_DRY_DAYS = 3;
    static constexpr int DEFAULT_PLOTS = 4;
    static constexpr int DEFAULT_PRODUCER_CAPACITY = 3;

    bool can_plant_now(std::string_view seed_id, const Record& seed_data = Record::object()) const;
    // Neither takes the seed from the pouch nor checks the plot's habitat.
    bool plant_seed_at(std::string_view seed_id, int plot_index);
    // The lowest free soil plot; false when every one is taken.
    bool plant_seed(std::string_view seed_id);
    // Safe to repeat on the same day: nothing ripens, dies or yields twice.
    void check_growth();
    bool harvest(int plot_index);
    bool dig_up(int plot_index);

    // The record of that plot, if one is planted there.
    std::optional<PlantedEntry> planted_at(int plot_index) const;
    std::vector<PlantedEntry> planted_entries() const;
    std::string get_grows(const PlantedEntry& entry,
                          const Record& seed_data = Record::object()) const;
    bool is_producer(const PlantedEntry& entry) const;
    // The producer's missing home, or "" when it needs none or one is placed.
    std::string missing_producer_decor(const PlantedEntry& entry) const;
    bool has_blooming_producer(std::string_view decor_id) const;
    int plot_count() const;
    // Soil plots without a record; pond, log and tree plots do not count.
    int get_free_plots() const;
    std::vector<PlantedSummary> get_planted() const;

    // (seed_id, ingredient_id): a crop ripens, first or again, or a producer matures.
    engine::Signal<const std::string&, const std::string&> plant_grown;
    // (seed_id, ingredient_id, amount).
    engine::Signal<const std::string&, const std::string&, int> plant_harvested;
    engine::Signal<const std::string&, const std::string&, int> plant_produced;
    engine::Signal<const std::string&> plant_died;

  private:
    // Announcements of one growth check, sent once every record is settled.
    using Announcement = std::function<void()>;
    // Per check: each home's producer slots still free.
    using HomeBudgets = std::map<std::string, int, std::less<>>;

    nlohmann::json& planted_list();
    const nlohmann::json* planted_list() const;
    const Record& seed_record(std::string_view seed_id) const;
    std::string resolve_grows(const GardenSeed& seed);
    void grow_entry(PlantedEntry& entry, const GardenSeed& seed, bool rainy, HomeBudgets& budgets,
                    std::vector<Announcement>& news);
    void grow_producer(PlantedEntry& entry, const GardenSeed& seed, HomeBudgets& budgets,
                       std::vector<Announcement>& news);
    void produce(PlantedEntry& entry, const GardenSeed& seed, HomeBudgets& budgets,
                 std::vector<Announcement>& news);
    void grow_crop(PlantedEntry& entry, const GardenSeed& seed, std::vector<Announcement>& news);
    int home_budget(const std::string& decor_id) const;
    // What a harvest gives and where it goes; answers the amount announced.
    int take_crop(const GardenSeed& seed, const std::string& grows);
};

}  // namespace game
