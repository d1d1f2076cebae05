#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/pitch_steps.h"
#include "engine/audio/resampler.h"

namespace engine {
namespace {

TEST(PitchSteps, RoundsPitchesToTheNearestStep) {
    PitchSteps steps;  // 24 per octave
    struct Case {
        double pitch;
        int step;
    };
    const Case cases[] = {
        {1.0, 0},     {2.0, 24},  {0.5, -24}, {1.01, 0},         {0.99, 0},
        {1.05, 2},    {0.95, -2}, {1.1, 3},   {0.9, -4},         {100.0, 48},
        {0.001, -48}, {0.0, 0},   {-1.5, 0},  {std::nan(""), 0}, {INFINITY, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(steps.step_of(c.pitch), c.step) << c.pitch;
    EXPECT_NEAR(steps.pitch_of(1), std::exp2(1.0 / 24), 1e-12);
    // Nearby pitches share one quantised value, so they share one copy.
    EXPECT_EQ(steps.quantise(1.05), steps.quantise(1.06));
    EXPECT_NE(steps.quantise(1.06), steps.quantise(1.1));
}

PcmBuffer tone_ending_loud(int frames) {
    PcmBuffer pcm;
    pcm.format = {44100, 2};
    pcm.samples.resize(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        // Quiet at first, a loud 440 Hz burst over the last 10 ms.
        double amp = i >= frames - 441 ? 20000.0 : 1000.0;
        auto s = static_cast<std::int16_t>(amp * std::sin(2 * M_PI * 440.0 * i / 44100.0));
        pcm.samples[static_cast<size_t>(i) * 2] = s;
        pcm.samples[static_cast<size_t>(i) * 2 + 1] = s;
    }
    return pcm;
}

// Largest sample in the copy's frames [from, to).
int peak(const PcmBuffer& pcm, int from, int to) {
    int best = 0;
    for (int i = std::max(from, 0); i < std::min(to, pcm.frames()); ++i)
        best = std::max(best, std::abs(int(pcm.samples[static_cast<size_t>(i) * 2])));
    return best;
}

TEST(Resampler, CopyIsShorterOrLongerByThePitchAndKeepsItsTail) {
    const int frames = 4410;
    PcmBuffer source = tone_ending_loud(frames);
    for (double pitch : {std::exp2(4 / 24.0), std::exp2(-4 / 24.0), 2.0, 0.5}) {
        PcmBuffer copy = resample(source, pitch);
        EXPECT_EQ(copy.format, source.format);
        int heard = static_cast<int>(std::lround(frames / pitch));
        EXPECT_GE(copy.frames(), heard) << pitch;
        EXPECT_LE(copy.frames(), heard + RESAMPLE_RING_FRAMES + 1) << pitch;
        // The loud ending is still there, at its place in the faster or slower copy.
        int tail_start = static_cast<int>((frames - 441) / pitch);
        EXPECT_GT(peak(copy, tail_start + 20, heard - 20), 15000) << pitch;
        EXPECT_LT(peak(copy, 0, tail_start - 100), 2000) << pitch;
        // The ring-out after it fades, it doesn't go on sounding.
        EXPECT_LT(peak(copy, heard + 32, copy.frames()), 2000) << pitch;
    }
}

TEST(Resampler, RefusesPitchesThatAreNotPositive) {
    PcmBuffer source = tone_ending_loud(100);
    EXPECT_TRUE(resample(source, 0.0).samples.empty());
    EXPECT_TRUE(resample(source, -2.0).samples.empty());
    EXPECT_TRUE(resample(source, std::nan("")).samples.empty());
}

}  // namespace
}  // namespace engine
