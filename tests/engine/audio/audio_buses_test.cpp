/*
 * Pins down the mixer's volume arithmetic: levels in decibels become factors, and a bus's own
 * factor is multiplied by that of each bus it sends into, up to Master. Each test builds its own
 * AudioBuses, so no level carries over from one test to the next. No device or engine takes part.
 */
#include "engine/audio/audio_buses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/decibels.h"

namespace engine {
namespace {

TEST(Decibels, ConvertsLevelsToGains) {
    struct Case {
        double db;
        double gain;
    };
    // By the plain formula -80 dB would give 0.0001, ten times the tolerance, so the 0.0 expected
    // there proves a cut to full silence.
    const Case cases[] = {
        {0.0, 1.0}, {-6.0, 0.501187}, {-20.0, 0.1}, {6.0, 1.995262}, {-80.0, 0.0}, {-200.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(db_to_linear(c.db), c.gain, 1e-5) << c.db;
    // A level that is not a number counts as silence, so it can't spread through the products.
    EXPECT_EQ(db_to_linear(std::nan("")), 0.0);
    EXPECT_NEAR(linear_to_db(0.5), -6.0206, 1e-3);
    EXPECT_EQ(linear_to_db(0.0), SILENT_DB);
}

TEST(AudioBuses, MasterExistsAndNewBusesKeepCreationOrder) {
    AudioBuses buses;
    buses.add("SFX");
    buses.add("Music");
    buses.add("SFX", "Music");  // already there: left alone, still sending to Master
    // SFX sends into Master, so letting Master send into SFX would close a loop; its send stays
    // empty.
    buses.add("Master", "SFX");
    EXPECT_EQ(buses.names(), (std::vector<std::string>{"Master", "SFX", "Music"}));
    EXPECT_EQ(buses.send("SFX"), "Master");
    EXPECT_EQ(buses.send("Master"), "");
}

TEST(AudioBuses, EffectiveGainIsTheProductAlongTheSends) {
    AudioBuses buses;
    buses.add("Music");
    buses.add("Ambience", "Music");
    buses.add("Stray", "Nowhere");
    buses.set_volume_db("Master", -6.0);
    buses.set_volume_db("Music", -6.0);
    buses.set_volume_db("Ambience", -20.0);
    double half = db_to_linear(-6.0);
    EXPECT_NEAR(buses.effective_gain("Master"), half, 1e-9);
    EXPECT_NEAR(buses.effective_gain("Music"), half * half, 1e-9);
    // About 0.501 * 0.501 * 0.1 = 0.0251: Ambience, then Music, then Master.
    EXPECT_NEAR(buses.effective_gain("Ambience"), half * half * 0.1, 1e-9);
    EXPECT_EQ(buses.send("Stray"), "Master");
    EXPECT_NEAR(buses.effective_gain("Stray"), half, 1e-9);
    // A bus nobody made plays as if it sent into Master.
    EXPECT_NEAR(buses.effective_gain("Unknown"), half, 1e-9);
}

TEST(AudioBuses, MuteSilencesABusAndEverythingSendingIntoIt) {
    AudioBuses buses;
    buses.add("Music");
    buses.add("SFX");
    buses.set_mute("Music", true);
    EXPECT_EQ(buses.effective_gain("Music"), 0.0);
    EXPECT_EQ(buses.effective_gain("SFX"), 1.0);
    // Muting keeps the level for when it is unmuted.
    buses.set_volume_db("Music", -6.0);
    buses.set_mute("Music", false);
    EXPECT_NEAR(buses.effective_gain("Music"), db_to_linear(-6.0), 1e-9);
    buses.set_mute("Master", true);
    EXPECT_EQ(buses.effective_gain("SFX"), 0.0);
    EXPECT_EQ(buses.effective_gain("Music"), 0.0);
}

}  // namespace
}  // namespace engine
