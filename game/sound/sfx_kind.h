#pragma once
// How each kind of sound file is found and played: its file pattern under the
// sound folder, how many numbered variants it may have, its volume and its pitch
// range. One row per kind, so the service's operations share one path.

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view SFX_FOLDER = "assets/audio/sfx/";
inline constexpr std::string_view BGM_PATH = "assets/audio/bramblewick-bgm.mp3";

inline constexpr int VOICE_VARIANTS = 3;
inline constexpr int STEP_VARIANTS = 4;
inline constexpr int NOTE_VARIANTS = 8;

inline constexpr double UI_VOLUME_DB = -6.0;
inline constexpr double CLICK_VOLUME_DB = -16.0;
inline constexpr double HOVER_VOLUME_DB = -10.0;
inline constexpr double VOICE_VOLUME_DB = -8.0;
inline constexpr double STEP_VOLUME_DB = -14.0;
inline constexpr double NOTE_VOLUME_DB = -12.0;
inline constexpr double BGM_VOLUME_DB = -10.0;

struct SfxKind {
    // Under SFX_FOLDER; "%s" takes the name, "%d" the variant.
    std::string_view pattern;
    // 0 for a single file without a variant number.
    int variants;
    double volume_db;
    double pitch_min;
    double pitch_max;

    // The content path of one file of this kind.
    std::string path(std::string_view name, int variant = 0) const;
};

inline constexpr SfxKind SFX_UI{"ui/%s.wav", 0, UI_VOLUME_DB, 1.0, 1.0};
inline constexpr SfxKind SFX_CLICK{"ui/ui_click.wav", 0, CLICK_VOLUME_DB, 1.0, 1.0};
inline constexpr SfxKind SFX_HOVER{"ui/choice_hover.wav", 0, HOVER_VOLUME_DB, 1.0, 1.0};
inline constexpr SfxKind SFX_VOICE{"voice/voice_%s_%d.wav", VOICE_VARIANTS, VOICE_VOLUME_DB, 0.95,
                                   1.05};
inline constexpr SfxKind SFX_STEP{"steps/step_%s_%d.wav", STEP_VARIANTS, STEP_VOLUME_DB, 0.9, 1.1};
inline constexpr SfxKind SFX_NOTE{"notes/%s_%d.wav", NOTE_VARIANTS, NOTE_VOLUME_DB, 0.99, 1.01};

}  // namespace game
