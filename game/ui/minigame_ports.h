#pragma once
// What the coffee machine and the food games read besides the board: sounds, the
// monotonic clock their pointer samples are timed by, chance for the particles and
// pitches, the order rules' perfect accuracy and the translation of the formats they
// fill in. Each has a stand-in, so a game runs with none of them given.

#include "engine/core/clock.h"
#include "engine/core/rng.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class BoardSounds;

struct MinigamePorts {
    BoardSounds* sounds = nullptr;
    const engine::Clock* clock = nullptr;
    engine::Rng* rng = nullptr;
    std::function<double()> perfect_accuracy;
    std::function<std::string(std::string_view)> tr;

    void play(std::string_view name, double pitch = 1.0) const;
    uint64_t now_us() const;
    double random(double lo, double hi) const;
    bool chance(double p) const;
    double perfect() const;
    std::string translate(std::string_view source) const;
};

}  // namespace game
