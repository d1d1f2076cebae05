/*
 * Reads the operating system's clocks for SystemClock and steps the microsecond counter behind
 * VirtualClock's readings.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

uint64_t SystemClock::monotonic_us() const {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

double SystemClock::unix_seconds() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void VirtualClock::advance(double seconds) {
    // Written as a negation so that NaN is turned away together with zero and negative steps.
    if (!(seconds > 0)) return;
    us_ += static_cast<uint64_t>(std::llround(seconds * 1e6));
}

}  // namespace engine
