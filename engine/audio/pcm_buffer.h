#pragma once
// Decoded sound in the device's layout: signed 16-bit samples, interleaved by channel.

#include <cstdint>
#include <vector>

namespace engine {

struct AudioFormat {
    int rate = 44100;
    int channels = 2;

    bool operator==(const AudioFormat&) const = default;
};

struct PcmBuffer {
    AudioFormat format;
    std::vector<std::int16_t> samples;

    int frames() const {
        return format.channels > 0 ? static_cast<int>(samples.size()) / format.channels : 0;
    }
    double seconds() const {
        return format.rate > 0 ? static_cast<double>(frames()) / format.rate : 0.0;
    }
};

}  // namespace engine
