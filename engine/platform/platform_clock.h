#pragma once
// The clock the app hands to the game: the system's clocks on the desktop, or
// a virtual clock moved one fixed frame per frame in headless runs. Either way
// the wall clock can be pushed forward alone, as a scripted absence needs.

#include "engine/core/clock.h"

namespace engine {

class PlatformClock final : public Clock {
  public:
    explicit PlatformClock(bool virtual_time) : virtual_(virtual_time) {}

    uint64_t monotonic_us() const override {
        return virtual_ ? virtual_clock_.monotonic_us() : system_.monotonic_us();
    }
    double unix_seconds() const override {
        return (virtual_ ? virtual_clock_.unix_seconds() : system_.unix_seconds()) + wall_offset_;
    }

    bool is_virtual() const { return virtual_; }
    // Moves virtual time on by one frame; the system clock moves by itself.
    void advance_frame(double seconds) {
        if (virtual_) virtual_clock_.advance(seconds);
    }
    void advance_wall(double seconds) { wall_offset_ += seconds > 0 ? seconds : 0; }

  private:
    bool virtual_;
    SystemClock system_;
    VirtualClock virtual_clock_;
    double wall_offset_ = 0;
};

}  // namespace engine
