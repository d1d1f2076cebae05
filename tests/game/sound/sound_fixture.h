/*
 * Lets a test feed input and frames to the sound services and then read what they asked the back
 * end to play. The constructor builds the engine, the Gui and the layer but no services, so a test
 * can write its sound files with add_file() before start_services() brings the services up in the
 * shared tree. Results come back through plays().
 */
#pragma once
// The services inside a scene tree with a Gui and a canvas layer for controls, and
// the app's audio engine on the recording back end over a temporary content folder.

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/gui.h"
#include "game/boot/service_root.h"
#include "game/sound/sfx.h"
#include "game/ui/touch_scroll.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : content_(content_dir_.path()) {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move below empties backend; the engine owns the object, so recorder is
        // valid only while audio lives.
        recorder = backend.get();
        audio =
            std::make_unique<engine::AudioEngine>(content_, std::move(backend), sfx_audio_config());
        audio->open();
        gui = tree.root()->make_child<engine::Gui>();
        layer = tree.root()->make_child<engine::CanvasLayer>("Ui");
    }

    void TearDown() override {
        if (layer) tree.root()->remove_child(layer);
        layer = nullptr;
    }

    // Joining the tree starts every service, as at launch.
    void start_services() {
        ServiceContext context{clock_, rng_, nullptr, engine::UserDir(user_dir_.path())};
        context.audio = audio.get();
        services = tree.root()->make_child<ServiceRoot>(std::move(context));
    }

    // A short sound file under the content folder ("assets/audio/sfx/ui/coin.wav").
    void add_file(const std::string& path) {
        std::filesystem::path full = content_dir_.path() / path;
        std::filesystem::create_directories(full.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(full, std::ios::binary) << std::string(64, '\x10');
    }

    // services is null until start_services() has run, so neither this nor touch() may be called
    // earlier.
    Sfx& sfx() { return services->sfx(); }
    TouchScroll& touch() { return services->touch_scroll(); }
    const std::vector<engine::RecordingAudioBackend::Play>& plays() const {
        return recorder->plays();
    }

    void send(engine::InputEvent e) { tree.dispatch_input(e); }
    void press(engine::Vec2 at, int button = engine::MOUSE_LEFT) {
        send(engine::InputEvent::mouse_button(button, true, at));
    }
    void release(engine::Vec2 at, int button = engine::MOUSE_LEFT) {
        send(engine::InputEvent::mouse_button(button, false, at));
    }
    void move_held(engine::Vec2 from, engine::Vec2 to) {
        // A move from (10, 10) to (10, 40) sends position (10, 40) with motion (0, 30). No press
        // is sent here; a drag needs press() first.
        send(engine::InputEvent::mouse_motion(to, to - from,
                                              engine::mouse_button_bit(engine::MOUSE_LEFT)));
    }
    void frame(double dt = 1.0 / 60.0) { tree.frame(dt); }

    // Members are destroyed in reverse order: tree, with the services in it, goes before the audio
    // engine they were handed.
    engine::test::TempDir content_dir_;
    engine::test::TempDir user_dir_;
    engine::Content content_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<engine::AudioEngine> audio;
    engine::SceneTree tree;
    engine::Gui* gui = nullptr;
    engine::CanvasLayer* layer = nullptr;
    Services* services = nullptr;
};

}  // namespace game::test
