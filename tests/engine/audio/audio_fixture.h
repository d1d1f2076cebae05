#pragma once
// An audio engine on the recording back end over a temporary content folder.

#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/io/content.h"
#include "tests/support/temp_dir.h"

namespace engine::test {

class AudioFixture {
  public:
    explicit AudioFixture(AudioConfig config = {}, bool device_present = true)
        : content(dir.path()) {
        auto backend = std::make_unique<RecordingAudioBackend>(device_present);
        recorder = backend.get();
        audio = std::make_unique<AudioEngine>(content, std::move(backend), std::move(config));
    }

    // A "sound" of `frames` stereo frames as the recorder decodes it.
    void add_sound(const std::string& path, int frames) {
        std::filesystem::path full = dir.path() / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary)
            << std::string(static_cast<size_t>(frames) * 4, '\x10');
    }

    TempDir dir;
    Content content;
    RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

}  // namespace engine::test
