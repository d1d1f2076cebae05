#pragma once
// Time sources, injected wherever time is read: the system's clocks on the
// desktop, a clock moved by the main loop in headless runs, a settable one in tests.

#include <cstdint>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary start.
    virtual uint64_t monotonic_us() const = 0;
    uint64_t monotonic_ms() const { return monotonic_us() / 1000; }
    double monotonic_seconds() const { return static_cast<double>(monotonic_us()) / 1e6; }
    // Wall-clock time as Unix seconds (with fractions).
    virtual double unix_seconds() const = 0;
};

class SystemClock final : public Clock {
  public:
    uint64_t monotonic_us() const override;
    double unix_seconds() const override;
};

// Moved only by the main loop, one fixed frame time per frame, so a headless
// run reads the same times every time. The wall clock starts at a fixed date
// and can be pushed forward alone (an app sent to the background).
class VirtualClock final : public Clock {
  public:
    static constexpr double DEFAULT_START_UNIX = 1735689600.0;  // 2025-01-01 00:00 UTC

    explicit VirtualClock(double start_unix_seconds = DEFAULT_START_UNIX)
        : wall_(start_unix_seconds) {}

    uint64_t monotonic_us() const override { return us_; }
    double unix_seconds() const override { return wall_ + static_cast<double>(us_) / 1e6; }

    void advance(double seconds);
    void advance_wall(double seconds) { wall_ += seconds > 0 ? seconds : 0; }

  private:
    uint64_t us_ = 0;
    double wall_;
};

// Every reading set by hand.
class TestClock final : public Clock {
  public:
    uint64_t monotonic_us() const override { return us_; }
    double unix_seconds() const override { return unix_; }

    void set_monotonic_us(uint64_t us) { us_ = us; }
    void advance_ms(uint64_t ms) { us_ += ms * 1000; }
    void advance_us(uint64_t us) { us_ += us; }
    void set_unix_seconds(double s) { unix_ = s; }

  private:
    uint64_t us_ = 0;
    double unix_ = VirtualClock::DEFAULT_START_UNIX;
};

}  // namespace engine
