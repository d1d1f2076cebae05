#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/audio/pitch_steps.h"
#include "engine/audio/resampler.h"

namespace engine {
namespace {

TEST(PitchSteps, RoundsPitchesToTheNearestStep) {
    PitchSteps steps{24, 48};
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

// The spreads sounds are played with (the seat notes' is 0.99 to 1.01): ten plays over
// one give ten pitches, each within half a per cent of the one asked for.
TEST(PitchSteps, TheDefaultStepsKeepASmallSpreadOfPitchesApart) {
    PitchSteps steps;
    EXPECT_LE(steps.pitch_of(1), 1.005);
    EXPECT_EQ(steps.step_of(4.0), steps.max_steps);
    for (auto [low, high] : {std::pair{0.94, 1.06}, std::pair{0.99, 1.01}}) {
        std::set<int> heard;
        for (int i = 0; i < 10; ++i) {
            const double pitch = low + (high - low) * i / 9;
            heard.insert(steps.step_of(pitch));
            EXPECT_NEAR(steps.quantise(pitch) / pitch, 1.0, 0.005) << pitch;
        }
        EXPECT_EQ(heard.size(), 10u) << low << " to " << high;
    }
}

// A tenth of a second, quiet at first, then a loud 440 Hz burst over the last 20 ms.
PcmBuffer tone_ending_loud(AudioFormat format) {
    PcmBuffer pcm;
    pcm.format = format;
    const int frames = format.rate / 10, burst = format.rate / 50;
    for (int i = 0; i < frames; ++i) {
        double amp = i >= frames - burst ? 20000.0 : 1000.0;
        auto s = static_cast<std::int16_t>(amp * std::sin(2 * M_PI * 440.0 * i / format.rate));
        for (int c = 0; c < format.channels; ++c) pcm.samples.push_back(s);
    }
    return pcm;
}

// Largest sample of the first channel in frames [from, to).
int peak(const PcmBuffer& pcm, int from, int to) {
    int best = 0;
    for (int i = std::max(from, 0); i < std::min(to, pcm.frames()); ++i)
        best = std::max(best,
                        std::abs(int(pcm.samples[static_cast<size_t>(i) * pcm.format.channels])));
    return best;
}

TEST(Resampler, CopyIsShorterOrLongerByThePitchAndKeepsItsTail) {
    for (AudioFormat format :
         {AudioFormat{44100, 2}, AudioFormat{22050, 1}, AudioFormat{48000, 2}}) {
        PcmBuffer source = tone_ending_loud(format);
        const int frames = source.frames(), burst = format.rate / 50;
        for (double pitch : {std::exp2(4 / 24.0), std::exp2(-4 / 24.0), 2.0, 0.5, 4.0, 0.25}) {
            SCOPED_TRACE(testing::Message() << format.rate << " Hz, pitch " << pitch);
            PcmBuffer copy = resample(source, pitch);
            EXPECT_EQ(copy.format, source.format);
            int heard = static_cast<int>(std::ceil(frames / pitch));
            EXPECT_GE(copy.frames(), heard);
            EXPECT_LE(copy.frames(), heard + RESAMPLE_RING_FRAMES);
            // The loud ending is still there, at its place in the faster or slower copy.
            int tail_start = static_cast<int>((frames - burst) / pitch);
            EXPECT_GT(peak(copy, tail_start + 8, heard - 8), 15000);
            EXPECT_LT(peak(copy, 0, tail_start - 100), 2000);
            // The ring-out after it fades, it doesn't go on sounding.
            EXPECT_LT(peak(copy, heard + 32, copy.frames()), 2000);
        }
    }
}

TEST(Resampler, RefusesPitchesThatAreNotPositive) {
    PcmBuffer source = tone_ending_loud({44100, 2});
    EXPECT_TRUE(resample(source, 0.0).samples.empty());
    EXPECT_TRUE(resample(source, -2.0).samples.empty());
    EXPECT_TRUE(resample(source, std::nan("")).samples.empty());
}

}  // namespace
}  // namespace engine
