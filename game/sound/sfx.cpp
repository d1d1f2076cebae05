/*
 * Turns game signals, button presses and direct calls into sounds. start() fetches the audio
 * engine, sets up buses and music when there is one, and then connects the listeners. The play
 * functions choose an SfxKind row, and the effects all end in play_file(), which drops them when
 * there is no audio. Babble and notes repeat by scheduling themselves through after() with a count
 * one lower.
 */
#include "game/sound/sfx.h"

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/day/day_loop.h"
#include "game/orders/order_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/services.h"

namespace game {

engine::AudioConfig sfx_audio_config() {
    engine::AudioConfig config;
    config.effect_players = POOL_SIZE;
    config.effects_bus = "SFX";
    config.music_bus = "Music";
    config.steal = engine::StealPolicy::ROUND_ROBIN;
    config.log_missing_sounds = false;
    return config;
}

void Sfx::start() {
    audio_ = services().audio();
    if (audio_) {
        audio_->add_bus(audio_->config().music_bus);
        audio_->add_bus(audio_->config().effects_bus);
        start_music();
    }
    // The signals are connected even without audio; their handlers then reach play_file() and do
    // nothing.
    listen_to_game();
    click_buttons();
}

// Uses audio_ without testing it, so it may be called only once start() has found an engine.
void Sfx::start_music() {
    // The mixer does not pause with the tree, so the music goes on under a paused game.
    audio_->play_music(BGM_PATH, BGM_VOLUME_DB);
}

void Sfx::listen_to_game() {
    Services& s = services();
    s.day_loop().character_arrived.connect(this,
                                           [this](const std::string&) { play_ui("door_chime"); });
    s.day_loop().lounge_guest_arrived.connect(
        this, [this](const std::string&, const std::string&, int) { play_ui("door_chime"); });
    s.day_loop().lounge_tip_awarded.connect(
        this, [this](const std::string&, const std::string&, int) { play_ui("coin"); });
    // An order served with a score of zero or less makes no sound.
    s.order_system().order_served.connect(this, [this](const std::string&, int score) {
        if (score > 0) play_ui("coin");
    });
    s.relationship_system().milestone_reached.connect(
        this, [this](const std::string&, int) { play_ui("resonance"); });
    s.magic_system().resonance_resolved.connect(this, [this](const std::string&, bool correct) {
        if (correct) play_ui("resonance");
    });
}

void Sfx::click_buttons() {
    if (!tree()) return;
    // The Gui announces every button's press, so buttons made later click too.
    gui_hook_.watch(*tree(), [this](engine::Gui& gui) {
        gui.button_down.connect(this, [this](engine::Control*) {
            // The click and hover patterns hold no "%s", so the empty name has no effect on the
            // path.
            play_file(SFX_CLICK.path({}), SFX_CLICK.volume_db, SFX_CLICK.pitch_min);
        });
    });
}

void Sfx::play_hover_tick() {
    play_file(SFX_HOVER.path({}), SFX_HOVER.volume_db, SFX_HOVER.pitch_min);
}

void Sfx::play_ui(std::string_view sound_name, double pitch) {
    play_file(SFX_UI.path(sound_name), SFX_UI.volume_db, pitch);
}

void Sfx::play_voice(std::string_view character_id) {
    play_variant(SFX_VOICE, character_id);
}

// Four syllables sound at about 0, 0.1, 0.2 and 0.3 seconds, each with its own random variant and
// pitch.
void Sfx::play_babble(std::string_view character_id, int syllables) {
    if (syllables <= 0) return;
    play_voice(character_id);
    if (syllables == 1) return;
    // The id is copied into a string because the text behind the view may be gone when the timer
    // fires.
    after(BABBLE_STEP,
          [this, id = std::string(character_id), syllables] { play_babble(id, syllables - 1); });
}

void Sfx::play_step(std::string_view surface) {
    play_variant(SFX_STEP, surface);
}

void Sfx::play_notes(std::string_view family, int count) {
    if (count <= 0) return;
    play_variant(SFX_NOTE, family);
    if (count == 1) return;
    // The wait is drawn anew before each further note, so four notes spread over three gaps, 0.66
    // to 1.26 seconds in all.
    const double gap = services().rng().randf_range(NOTE_GAP_MIN, NOTE_GAP_MAX);
    after(gap, [this, f = std::string(family), count] { play_notes(f, count - 1); });
}

void Sfx::play_variant(const SfxKind& kind, std::string_view name) {
    engine::Rng& rng = services().rng();
    // Variant numbers start at 1, as in sound_files(). Kinds with no variants must not come
    // through here, as the range would be 1 to 0; they go straight to play_file().
    const int variant = static_cast<int>(rng.randi_range(1, kind.variants));
    // A kind with equal pitch bounds takes no second draw from the shared generator.
    const double pitch = kind.pitch_min < kind.pitch_max
                             ? rng.randf_range(kind.pitch_min, kind.pitch_max)
                             : kind.pitch_min;
    play_file(kind.path(name, variant), kind.volume_db, pitch);
}

void Sfx::play_file(const std::string& path, double volume_db, double pitch) {
    if (audio_) audio_->play_effect(path, volume_db, pitch);
}

void Sfx::after(double seconds, std::function<void()> then) {
    // Without a tree a babble or a run of notes ends after its first sound.
    if (!tree()) return;
    tree()->create_timer(seconds, this)->timeout.connect(this, std::move(then));
}

}  // namespace game
