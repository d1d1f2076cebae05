#pragma once
// A keyframe track: values at points of progress, linear between them, holding the
// first and the last value beyond the ends. Animations read their eased progress off
// tracks like these, one per animated quantity.

#include <initializer_list>
#include <span>

namespace engine {

struct TrackKey {
    float at;
    float value;
};

// The keys in ascending order of `at`; no keys read as 0.
inline float track_value(std::span<const TrackKey> keys, float at) {
    if (keys.empty()) return 0.0f;
    if (at <= keys.front().at) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const TrackKey& a = keys[i - 1];
        const TrackKey& b = keys[i];
        if (at > b.at) continue;
        const float span = b.at - a.at;
        return span > 0.0f ? a.value + (b.value - a.value) * (at - a.at) / span : b.value;
    }
    return keys.back().value;
}

inline float track_value(std::initializer_list<TrackKey> keys, float at) {
    return track_value(std::span<const TrackKey>(keys.begin(), keys.size()), at);
}

}  // namespace engine
