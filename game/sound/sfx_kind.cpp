/*
 * Expands a kind's file pattern into a content path.
 */
#include "game/sound/sfx_kind.h"

namespace game {

std::string SfxKind::path(std::string_view name, int variant) const {
    std::string out(SFX_FOLDER);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "voice/voice_%s_%d.wav" with "fern" and 2 ends in "voice/voice_fern_2.wav". "%%" gives
        // one percent sign, and a lone one at the end is kept.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char conversion = pattern[++i];
            if (conversion == 's')
                out += name;
            else if (conversion == 'd')
                out += std::to_string(variant);
            else
                out += conversion;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace game
