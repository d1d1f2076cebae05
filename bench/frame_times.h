#pragma once
// Timing a bench's frames: milliseconds on the steady clock and where a share of them lie.

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which `share` of the times lie (they are sorted in place).
inline double percentile(std::vector<double>& times, double share) {
    if (times.empty()) return 0.0;
    std::sort(times.begin(), times.end());
    const size_t at = static_cast<size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[std::min(at, times.size() - 1)];
}

inline double median(std::vector<double> times) {
    return percentile(times, 0.5);
}

}  // namespace bench
