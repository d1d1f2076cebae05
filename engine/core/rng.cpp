/*
 * Produces a repeatable number sequence from a 64-bit state, with every distribution built on
 * next_u32. Results depend on the seed, the stream and the exact order of calls, so adding or
 * dropping a draw shifts all later ones. Some calls take a varying number of draws: below may
 * retry, and chance takes none when the outcome is certain.
 */
#include "engine/core/rng.h"

#include <cmath>

namespace engine {

void Rng::seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through all 2^64 values.
    inc_ = (stream << 1u) | 1u;
    next_u32();
    state_ += seed;
    next_u32();
}

uint32_t Rng::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits pick a rotation from 0 to 31. Masking the left shift below keeps it under
    // 32 when rot is 0.
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint64_t Rng::next_u64() {
    // Drawn in its own statement because the order of two calls within one expression is not
    // fixed.
    uint64_t hi = next_u32();
    return (hi << 32u) | next_u32();
}

uint64_t Rng::below(uint64_t bound) {
    if (bound <= 1) return 0;
    if (bound <= 0xffffffffULL) {
        auto b = static_cast<uint32_t>(bound);
        // This is 2^32 mod b. For b = 10 it is 6, so draws 0 to 5 are retried and the 4294967290
        // values left divide evenly by 10.
        uint32_t threshold = static_cast<uint32_t>(-b) % b;
        for (;;) {
            uint32_t r = next_u32();
            if (r >= threshold) return r % b;
        }
    }
    uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        uint64_t r = next_u64();
        if (r >= threshold) return r % bound;
    }
}

int64_t Rng::randi_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    // Unsigned arithmetic avoids signed overflow: -3 to 2 gives a span of 5 and a draw below 6.
    // For the full range, span + 1 would wrap to 0, so raw bits are returned instead.
    uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    if (span == UINT64_MAX) return static_cast<int64_t>(next_u64());
    return static_cast<int64_t>(static_cast<uint64_t>(a) + below(span + 1));
}

double Rng::randf() {
    // 53 random bits: every double in [0, 1) on the 2^-53 grid is equally likely.
    return static_cast<double>(next_u64() >> 11u) * 0x1.0p-53;
}

double Rng::randf_range(double a, double b) {
    double v = a + (b - a) * randf();
    // Rounding can land on b itself for wide ranges; keep the range half-open.
    return (v >= b && b > a) ? std::nextafter(b, a) : v;
}

double Rng::randfn(double mean, double deviation) {
    constexpr double TWO_PI = 6.283185307179586476925;
    // 1 - randf() lies in (0, 1], so the logarithm stays finite.
    const double u1 = 1.0 - randf();
    const double u2 = randf();
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(TWO_PI * u2);
}

bool Rng::chance(double p) {
    // Written as a negation so that NaN also counts as never.
    if (!(p > 0)) return false;
    if (p >= 1) return true;
    return randf() < p;
}

int Rng::weighted_index(std::span<const double> weights) {
    double total = 0;
    for (double w : weights)
        if (w > 0) total += w;
    if (!(total > 0)) return -1;
    // With weights 1, 0, 3 the total is 4: r = 0.5 picks index 0 and r = 2 picks index 2.
    double r = randf() * total;
    double running = 0;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        running += weights[i];
        last = static_cast<int>(i);
        if (r < running) return last;
    }
    // Reached if rounding lifts r to the total; the last index with weight is then used.
    return last;
}

}  // namespace engine
