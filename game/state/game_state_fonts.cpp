/*
 * Answers font requests from a library that manages its own chains, so both methods merely query
 * it. Loading tests for the role, and chaining logs each gap without changing anything.
 */
#include "game/state/game_state_fonts.h"

#include "engine/core/log.h"
#include "engine/text/font_library.h"

#include <algorithm>

namespace game {

// The strength comes from the font manifest, where the Chinese body face carries it.
bool GameStateFonts::load_fallback_font(std::string_view role, double embolden) {
    (void)embolden;
    return fonts_.has_role(role);
}

void GameStateFonts::chain_fallback_fonts(const std::vector<std::string>& roles) {
    for (const std::string& role : roles) {
        for (const engine::FontSource& base : fonts_.sources()) {
            // A face need not stand behind itself.
            if (base.face.role == role) continue;
            const std::vector<std::string> chain = fonts_.chain(base.face.role);
            // Tests presence only; the order within the chain is not compared.
            if (std::find(chain.begin(), chain.end(), role) == chain.end()) {
                engine::log_warn("GameState",
                                 "fallback font " + role + " is not behind " + base.face.role);
            }
        }
    }
}

}  // namespace game
