#pragma once
// game/sound: the game's sounds and music, their kinds and their files.
//
// The global sound service: the music for the whole run, effects by name through
// the audio engine's pool, voices and babble, footsteps, seat notes, a click on
// every button and the sounds that answer game events. Without audio it is silent.

#include "engine/audio/audio_engine.h"
#include "game/sound/sfx_kind.h"
#include "game/sound/sound_files.h"
#include "game/state/global_service.h"
#include "game/state/gui_hook.h"

#include <functional>
#include <string_view>

namespace game {

inline constexpr int POOL_SIZE = 8;
// The gap between babble syllables and the range of waits between seat notes, in seconds.
inline constexpr double BABBLE_STEP = 0.1;
inline constexpr double NOTE_GAP_MIN = 0.22;
inline constexpr double NOTE_GAP_MAX = 0.42;

// How the app's audio engine is set up for this game: eight players stolen in
// cursor order, and no log lines for the many optional files that are absent.
engine::AudioConfig sfx_audio_config();

class Sfx : public GlobalService {
  public:
    explicit Sfx(Services& services) : GlobalService(services, "Sfx") {}

    // A sound that is missing plays nothing.
    void play_ui(std::string_view sound_name, double pitch = 1.0);
    // The soft tick of the pointer passing over a conversation's choice.
    void play_hover_tick();
    void play_voice(std::string_view character_id);
    void play_babble(std::string_view character_id, int syllables = 4);
    void play_step(std::string_view surface = DEFAULT_STEP_SURFACE);
    void play_notes(std::string_view family = DEFAULT_NOTE_FAMILY, int count = 4);

  protected:
    void start() override;

  private:
    void start_music();
    void listen_to_game();
    void click_buttons();
    // One random variant of `kind` for `name`, at a random pitch in the kind's range.
    void play_variant(const SfxKind& kind, std::string_view name);
    void play_file(const std::string& path, double volume_db, double pitch);
    // Runs `then` after `seconds`, or never when there is no tree to wait in.
    void after(double seconds, std::function<void()> then);

    engine::AudioEngine* audio_ = nullptr;
    GuiHook gui_hook_;
};

}  // namespace game
