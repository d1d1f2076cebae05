#pragma once
// Whole days of a story played by the pilot on the real game screen, undrawn: each
// morning the avatar warms the machine and the stove and the café opens from the menu
// board as a player would, then the pilot serves; at closing the rest card goes to the
// next day and the summary is confirmed, so each day ends in the night's save. The
// floor's invariants are checked every frame. One JSON line per day tells what happened.

#include "engine/core/signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MainRoom;
class Services;

// What one simulated day did.
struct SimulatedDay {
    int day = 0;
    std::map<std::string, int> arrivals;
    std::map<std::string, int> turned_away;
    int orders_taken = 0;
    int orders_served = 0;
    int reorders = 0;
    // Serves by stars, 0 to 3.
    int stars[4] = {};
    std::int64_t gold = 0;
    int tips = 0;
    int impatient_leaves = 0;
    int sold_out_penalties = 0;
    int dishes_washed = 0;
    std::map<std::string, int> relationships;
    int pilot_teleports = 0;
    double simulated_seconds = 0;
    double wall_seconds = 0;

    // One line of JSON; `with_wall` false leaves the wall seconds out, so two runs of one
    // seed compare equal.
    std::string to_json(bool with_wall = true) const;
};

class DaySimulation : public engine::Trackable {
  public:
    static constexpr double FRAME = 1.0 / 30.0;
    // A day that has not ended after this many simulated hours is reported stuck.
    static constexpr double MAX_DAY_SECONDS = 6.0 * 3600.0;

    // Over the game screen's main room; `step` runs one frame of the tree and answers the
    // game seconds it advanced.
    DaySimulation(Services& services, MainRoom& room, std::function<double(double)> step);

    // Plays `days` days; each finished day goes to `report`. Empty on success, else what
    // broke, with the frame and the floor's state.
    std::string run(int days, const std::function<void(const SimulatedDay&)>& report);

  private:
    enum class Morning { WARM_MACHINE, WARM_STOVE, MENU, SERVICE };
    std::string frame_faults() const;
    void drive();
    void close_day();

    Services& services_;
    MainRoom& room_;
    std::function<double(double)> step_;
    long frame_ = 0;
    Morning morning_ = Morning::WARM_MACHINE;
    double pressed_ago_ = 1e9;
    int read_on_ = 0;
    SimulatedDay today_;
    std::int64_t start_gold_ = 0;
    std::optional<SimulatedDay> finished_;
};

}  // namespace game
