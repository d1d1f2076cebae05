/*
 * Changes pitch by telling an SDL audio stream that the source was recorded at a different rate,
 * then converting it to the real one. The input is padded with silence, pushed through and
 * flushed, and the output is cut to the expected length. Each failure on the way returns a buffer
 * with the format set and no samples.
 */
#include "engine/audio/resampler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct StreamHandle {
    SDL_AudioStream* stream;
    // Frees the stream on whichever return is taken.
    ~StreamHandle() {
        if (stream) SDL_FreeAudioStream(stream);
    }
};

}  // namespace

PcmBuffer resample(const PcmBuffer& source, double pitch) {
    PcmBuffer out;
    out.format = source.format;
    const AudioFormat& f = source.format;
    if (!(pitch > 0.0) || f.rate <= 0 || f.channels <= 0) return out;
    // Heard at the device rate, samples taken as if recorded at rate × pitch play faster.
    int from_rate = static_cast<int>(std::lround(f.rate * pitch));
    // A tiny pitch can round to a rate of 0, which has no conversion.
    if (from_rate <= 0) return out;
    // At 44100 Hz and pitch 2.0 the input is declared as 88200 Hz, so about half as many frames
    // come out.
    StreamHandle h{SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(f.channels), from_rate,
                                      AUDIO_S16SYS, static_cast<Uint8>(f.channels), f.rate)};
    if (!h.stream) return out;

    std::vector<std::int16_t> padded = source.samples;
    // What the stream holds back is counted in its output, so faster copies need more input.
    double pad = static_cast<double>(f.rate) * RESAMPLE_PAD_MS / 1000 * std::max(1.0, pitch);
    // At 44100 Hz this is 2205 frames for pitch 1.0 or below and 4410 for 2.0.
    auto pad_frames = static_cast<size_t>(std::ceil(pad));
    padded.resize(padded.size() + pad_frames * static_cast<size_t>(f.channels), 0);
    int bytes = static_cast<int>(padded.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(h.stream, padded.data(), bytes) != 0) return out;
    if (SDL_AudioStreamFlush(h.stream) != 0) return out;

    int available = SDL_AudioStreamAvailable(h.stream);
    out.samples.resize(static_cast<size_t>(available) / sizeof(std::int16_t));
    int got = SDL_AudioStreamGet(h.stream, out.samples.data(), available);
    out.samples.resize(got > 0 ? static_cast<size_t>(got) / sizeof(std::int16_t) : 0);
    // 44100 source frames at pitch 2.0 keep 22050 + 64 = 22114; the min below stops this from
    // going past what the stream delivered.
    size_t heard = static_cast<size_t>(std::ceil(source.frames() / pitch)) + RESAMPLE_RING_FRAMES;
    size_t frames = std::min(heard, out.samples.size() / static_cast<size_t>(f.channels));
    out.samples.resize(frames * static_cast<size_t>(f.channels));
    return out;
}

}  // namespace engine
