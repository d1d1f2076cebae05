/*
 * Each call uses the port it was given and otherwise falls back: to silence, the system clock, a
 * shared generator, PERFECT_ACCURACY or the source text unchanged.
 */
#include "game/ui/minigame_ports.h"

#include "game/cafe/order_board_links.h"
#include "game/orders/serve_reward.h"

namespace game {

namespace {
engine::Rng& own_rng() {
    // One generator with a fixed seed serves all ports that lack their own, so they draw from a
    // single shared sequence.
    static engine::Rng rng(0x60ffee);
    return rng;
}
}  // namespace

void MinigamePorts::play(std::string_view name, double pitch) const {
    if (sounds) sounds->play_ui(name, pitch);
}

uint64_t MinigamePorts::now_us() const {
    static const engine::SystemClock system;
    // The cast gives both branches one type.
    return (clock ? *clock : static_cast<const engine::Clock&>(system)).monotonic_us();
}

double MinigamePorts::random(double lo, double hi) const {
    return (rng ? *rng : own_rng()).randf_range(lo, hi);
}

bool MinigamePorts::chance(double p) const {
    return (rng ? *rng : own_rng()).chance(p);
}

double MinigamePorts::perfect() const {
    return perfect_accuracy ? perfect_accuracy() : PERFECT_ACCURACY;
}

std::string MinigamePorts::translate(std::string_view source) const {
    return tr ? tr(source) : std::string(source);
}

}  // namespace game
