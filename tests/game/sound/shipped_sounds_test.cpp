// The committed sound files against the names the game plays: each one exists,
// decodes through the real mixer, stays below clipping and is played headless
// by the sound service without a complaint.

#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "game/boot/service_root.h"
#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"
#include "game/sound/sfx.h"
#include "game/sound/sound_files.h"
#include "game/state/item_catalogue.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace game::test {
namespace {

// Peaks stay under −1 dBFS after decoding; the files aim for −3.
const int CLIP_LIMIT = static_cast<int>(32768.0 * std::pow(10.0, -1.0 / 20.0));
// No file is silent by mistake: its loudest sample reaches −20 dBFS.
const int SILENT_BELOW = static_cast<int>(32768.0 * std::pow(10.0, -20.0 / 20.0));
// A faded end lies under −40 dBFS; a cut one pops.
const int POP_ABOVE = static_cast<int>(32768.0 * std::pow(10.0, -40.0 / 20.0));

std::filesystem::path repo_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned little_endian(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
    unsigned value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
    return value;
}

// "" for a plain 16-bit mono PCM WAV at 22.05 or 44.1 kHz, else what is wrong.
std::string wav_format_problem(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0)
        return "not a RIFF WAVE file";
    if (little_endian(bytes, 20, 2) != 1) return "not PCM";
    if (little_endian(bytes, 22, 2) != 1) return "not mono";
    const unsigned rate = little_endian(bytes, 24, 4);
    if (rate != 22050 && rate != 44100) return "rate " + std::to_string(rate);
    if (little_endian(bytes, 34, 2) != 16) return "not 16-bit";
    return "";
}

class ShippedSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto owned = std::make_unique<engine::SdlAudioBackend>();
        backend = owned.get();
        audio =
            std::make_unique<engine::AudioEngine>(content, std::move(owned), sfx_audio_config());
        ASSERT_TRUE(audio->open());
        catalogue.load(content_access());
    }

    ContentAccess content_access() const {
        ContentAccess access;
        access.read_text = [this](const std::string& path) { return content.read_text(path); };
        access.exists = [this](const std::string& path) { return content.exists(path); };
        return access;
    }

    std::vector<std::string> guest_ids() const {
        CharacterRoster roster;
        roster.load(Record::parse(*content.read_text(CHARACTERS_FILE), nullptr, false));
        return roster.all_ids();
    }

    std::vector<SoundFile> files() const {
        return sound_files(guest_ids(), seat_sound_families(catalogue));
    }

    engine::Content content{repo_root()};
    engine::SdlAudioBackend* backend = nullptr;
    std::unique_ptr<engine::AudioEngine> audio;
    ItemCatalogue catalogue;
};

TEST_F(ShippedSounds, EveryFileTheGameCanAskForExistsDecodesAndNeverClips) {
    ASSERT_GT(guest_ids().size(), 0u);
    for (const SoundFile& file : files()) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(content.exists(file.path)) << "played for " << file.owner;
        const std::vector<std::uint8_t> bytes = read_bytes(content.root() / file.path);
        const bool wav = file.path.ends_with(".wav");
        if (wav) {
            EXPECT_EQ(wav_format_problem(bytes), "");
        }
        std::optional<engine::PcmBuffer> pcm = backend->decode(bytes);
        ASSERT_TRUE(pcm && !pcm->samples.empty());
        int top = 0;
        for (std::int16_t s : pcm->samples) top = std::max(top, std::abs(static_cast<int>(s)));
        EXPECT_LT(top, CLIP_LIMIT);
        EXPECT_GE(top, SILENT_BELOW);
        // Both ends fade, so starting, stopping or stealing a player never clicks, and
        // the music's loop point lies in silence.
        const int channels = pcm->format.channels;
        for (std::size_t i : {std::size_t{0}, pcm->samples.size() - channels})
            EXPECT_LT(std::abs(static_cast<int>(pcm->samples[i])), POP_ABOVE) << "sample " << i;
    }
}

// Loud and soft kinds are set by the service's volumes, so the files themselves
// sit close together: no effect is more than 12 dB softer or louder than the
// median, measured as RMS over its louder half.
TEST_F(ShippedSounds, EffectsShareOneLevel) {
    std::vector<std::pair<double, std::string>> levels;
    for (const SoundFile& file : files()) {
        if (!file.path.ends_with(".wav")) continue;
        std::optional<engine::PcmBuffer> pcm =
            backend->decode(read_bytes(content.root() / file.path));
        ASSERT_TRUE(pcm);
        std::vector<double> power;
        for (std::int16_t s : pcm->samples) power.push_back(double(s) * s);
        std::sort(power.begin(), power.end());
        double sum = 0.0;
        for (std::size_t i = power.size() / 2; i < power.size(); ++i) sum += power[i];
        levels.push_back(
            {10.0 * std::log10(sum / double(power.size() - power.size() / 2)), file.path});
    }
    std::sort(levels.begin(), levels.end());
    const double median = levels[levels.size() / 2].first;
    for (const auto& [level, path] : levels) EXPECT_NEAR(level, median, 12.0) << path;
}

// Crossings of zero per second over the middle half of a clip, past any consonant:
// a rough ear for how high a voice sits.
double crossing_rate(const engine::PcmBuffer& pcm) {
    const int channels = pcm.format.channels;
    const int frames = pcm.frames();
    int crossings = 0;
    for (int f = frames / 4 + 1; f < frames * 3 / 4; ++f) {
        const bool now = pcm.samples[std::size_t(f * channels)] >= 0;
        const bool before = pcm.samples[std::size_t((f - 1) * channels)] >= 0;
        crossings += now != before;
    }
    return crossings / (0.5 * pcm.seconds());
}

// Each guest's voice is pitched to its species: a dormouse squeaks above a bear.
TEST_F(ShippedSounds, SmallGuestsSpeakHigherThanBigOnes) {
    struct Pair {
        const char* higher;
        const char* lower;
    };
    const Pair pairs[] = {{"nim", "bram"}, {"pip", "maple"}, {"mochi", "soren"}};
    auto rate_of = [this](const std::string& id) {
        double sum = 0.0;
        for (int variant = 1; variant <= VOICE_VARIANTS; ++variant) {
            const std::string path = SFX_VOICE.path(id, variant);
            std::optional<engine::PcmBuffer> pcm =
                backend->decode(read_bytes(content.root() / path));
            EXPECT_TRUE(pcm) << path;
            if (pcm) sum += crossing_rate(*pcm);
        }
        return sum / VOICE_VARIANTS;
    };
    for (const Pair& pair : pairs) {
        EXPECT_GT(rate_of(pair.higher), 1.5 * rate_of(pair.lower))
            << pair.higher << " against " << pair.lower;
    }
}

TEST_F(ShippedSounds, TheServicePlaysEveryOneHeadlessWithoutALogLine) {
    engine::LogCapture log;
    engine::test::TempDir user_dir;
    engine::TestClock clock;
    engine::Rng rng{20261231};
    engine::SceneTree tree;
    ServiceContext context{clock, rng, &content, engine::UserDir(user_dir.path())};
    context.audio = audio.get();
    Services* services = tree.root()->make_child<ServiceRoot>(std::move(context));
    Sfx& sfx = services->sfx();
    EXPECT_TRUE(audio->music_playing());

    const std::vector<std::string> guests = services->character_manager().get_all_character_ids();
    EXPECT_EQ(guests, guest_ids());
    // Random variants: enough draws that every variant is asked for.
    for (std::string_view name : UI_SOUNDS) sfx.play_ui(name);
    for (int draw = 0; draw < 100; ++draw) {
        for (const std::string& id : guests) sfx.play_voice(id);
        sfx.play_step();
        for (const std::string& family : seat_sound_families(catalogue)) sfx.play_notes(family, 1);
    }
    for (const SoundFile& file : files()) {
        if (file.path == BGM_PATH) continue;
        EXPECT_TRUE(audio->sounds().known(file.path)) << file.path << " was never asked for";
        EXPECT_NE(audio->sounds().get(file.path), nullptr) << file.path << " did not load";
    }
    for (const auto& line : log.lines()) {
        EXPECT_FALSE(line.text.starts_with("Audio:") || line.text.starts_with("Sfx:")) << line.text;
    }
}

}  // namespace
}  // namespace game::test
