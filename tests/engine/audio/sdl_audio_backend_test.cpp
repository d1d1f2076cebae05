/*
 * Runs the engine on the real SDL_mixer back end, with SDL's dummy driver in place of a sound
 * card. The fixture writes a generated tone and a broken file into a temporary folder, then builds
 * an engine over it that each test opens itself. The tests follow a file through decoding,
 * pitching and playing, and through a close and a second open.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/io/content.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Appends the lowest bytes of value, least significant first, as WAV files store numbers: 0x1234
// in two bytes becomes 0x34, 0x12.
void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::string tone_wav(int rate, double seconds) {
    // 22050 Hz for 0.5 s gives 11025 frames, or 22050 bytes of data.
    int frames = static_cast<int>(rate * seconds);
    std::string data;
    for (int i = 0; i < frames; ++i)
        put_le(data,
               static_cast<std::uint16_t>(
                   static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate))),
               2);
    std::string wav = "RIFF";
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    put_le(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    put_le(wav, 16, 4);
    put_le(wav, 1, 2);  // PCM
    put_le(wav, 1, 2);  // mono
    put_le(wav, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: one channel of two-byte samples. The next field is the size of one frame,
    // also 2.
    put_le(wav, static_cast<std::uint32_t>(rate * 2), 4);
    put_le(wav, 2, 2);
    put_le(wav, 16, 2);
    wav += "data";
    put_le(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

// Members are destroyed in reverse order, so the engine goes before the content and the folder it
// was built over. backend only borrows the object that audio owns and must not be used after it.
class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The variable has to be set by whoever runs the tests. A fatal failure here skips the
        // test body, so no real device is opened.
        ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
        write("assets/audio/sfx/ui/tone.wav", tone_wav(22050, 0.5));
        write("assets/audio/sfx/ui/broken.wav", "RIFF but not a sound at all");
        auto owned = std::make_unique<SdlAudioBackend>();
        backend = owned.get();
        audio = std::make_unique<AudioEngine>(content, std::move(owned));
    }

    void write(const std::string& rel, const std::string& bytes) {
        auto full = dir.path() / rel;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
    }

    test::TempDir dir;
    Content content{dir.path()};
    SdlAudioBackend* backend = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

TEST_F(SdlAudio, OpensTheDummyDeviceAndPlaysAGeneratedWav) {
    ASSERT_TRUE(audio->open());
    // The game's music is MP3 and effects may be OGG: a mixer built without them plays nothing.
    EXPECT_TRUE(Mix_HasChunkDecoder("OGG"));
    EXPECT_TRUE(Mix_HasChunkDecoder("MP3"));
    EXPECT_TRUE(Mix_HasMusicDecoder("MP3"));
    AudioFormat format = backend->format();
    EXPECT_GT(format.rate, 0);
    EXPECT_GT(format.channels, 0);
    int player = audio->play_effect("assets/audio/sfx/ui/tone.wav", -6.0);
    ASSERT_GE(player, 0);
    EXPECT_TRUE(backend->playing(audio->effects().channel_of(player)));
    // Decoded into the device's rate and layout: half a second at any rate.
    const AudioClip* clip = audio->effects().clip_of(player);
    ASSERT_NE(clip, nullptr);
    // The tone is mono at 22050 Hz, so on a device with another format this holds only if decoding
    // converts it.
    EXPECT_EQ(clip->pcm().format, format);
    EXPECT_NEAR(clip->pcm().seconds(), 0.5, 0.01);

    int pitched = audio->play_effect("assets/audio/sfx/ui/tone.wav", -6.0, 2.0);
    ASSERT_GE(pitched, 0);
    // The first tone still holds its player, so the second must land on another.
    EXPECT_NE(pitched, player);
    EXPECT_TRUE(backend->playing(audio->effects().channel_of(pitched)));
    // Twice the pitch halves the length: 0.5 s / 2.0 = 0.25 s.
    EXPECT_NEAR(audio->effects().clip_of(pitched)->pcm().seconds(), 0.25, 0.01);

    audio->stop_effects();
    EXPECT_FALSE(backend->playing(audio->effects().channel_of(player)));
}

TEST_F(SdlAudio, StreamsLoopingMusicAndSkipsBrokenFiles) {
    ASSERT_TRUE(audio->open());
    ASSERT_TRUE(audio->play_music("assets/audio/sfx/ui/tone.wav", -10.0));
    EXPECT_TRUE(audio->music_playing());
    EXPECT_EQ(audio->music_path(), "assets/audio/sfx/ui/tone.wav");
    LogCapture log;
    EXPECT_EQ(audio->play_effect("assets/audio/sfx/ui/broken.wav"), -1);
    EXPECT_EQ(audio->play_effect("assets/audio/sfx/ui/broken.wav"), -1);
    // Two tries, one line: the failure is remembered and the file is not reported again.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Audio: cannot decode assets/audio/sfx/ui/broken.wav"));
    // Closing and opening again starts clean.
    audio->close();
    EXPECT_FALSE(audio->music_playing());
    ASSERT_TRUE(audio->open());
    EXPECT_GE(audio->play_effect("assets/audio/sfx/ui/tone.wav"), 0);
}

}  // namespace
}  // namespace engine
