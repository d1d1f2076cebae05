#pragma once
// One line of the day's garden report: a planted plot, what it grows and how long it has left.

#include <string>

namespace game {

struct PlantedSummary {
    std::string seed_id;
    int plot_index = 0;
    int days_remaining = 0;
    bool ready = false;
    bool producing = false;
    std::string grows;

    bool operator==(const PlantedSummary&) const = default;
};

}  // namespace game
