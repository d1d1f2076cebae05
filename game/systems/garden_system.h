#pragma once
// The garden's model: what is planted on which plot and what it grows. Until the garden
// rules land, plants are recorded but never ripen.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/item_catalogue_record.h"

#include <string>
#include <string_view>

namespace game {

class GardenSystem : public GlobalService {
  public:
    explicit GardenSystem(Services& services) : GlobalService(services, "GardenSystem") {}

    static constexpr int WATER_PLOT_BASE = 1000;
    static constexpr int MUSHROOM_PLOT_BASE = 2000;
    static constexpr int TREE_PLOT_BASE = 3000;

    bool can_plant_now(std::string_view seed_id, const Record& seed_data = Record::object()) const;
    // Does not take the seed from the pouch.
    bool plant_seed_at(std::string_view seed_id, int plot_index);
    void check_growth();
    bool harvest(int plot_index);
    bool dig_up(int plot_index);
    // The planted entry of that plot, or an empty record.
    Record get_planted(int plot_index) const;
    std::string get_grows(const Record& entry, const Record& seed_data = Record::object()) const;
    bool is_producer(const Record& entry) const;
    std::string missing_producer_decor(const Record& entry) const;
    bool has_blooming_producer(std::string_view decor_id) const;

    engine::Signal<const std::string&, const std::string&, int> plant_harvested;
    engine::Signal<const std::string&, const std::string&, int> plant_produced;
};

}  // namespace game
