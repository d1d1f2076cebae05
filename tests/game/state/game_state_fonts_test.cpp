/*
 * Checks that GameStateFonts answers from the roles a FontLibrary really resolved, and that
 * chaining a role which is not there leaves a log line instead of passing silently.
 */
#include "game/state/game_state_fonts.h"

#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/font_locator.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A base face and a symbol face that the machine has, and an emoji face it lacks.
engine::FontManifest manifest() {
    return *engine::FontManifest::parse(R"({
        "faces": {
            "body": {"family": "Noto Sans", "file": "assets/fonts/NotoSans-Regular.ttf"},
            "symbols": {"family": "Noto Sans Symbols",
                        "file": "assets/fonts/NotoSansSymbols-Regular.ttf"},
            "emoji": {"family": "No Such Emoji Face", "file": "assets/fonts/none.ttf"}
        },
        "bases": ["body"],
        "fallbacks": ["emoji", "symbols"]
    })");
}

// Three outcomes are told apart: symbols is listed and found, emoji is listed but has no face on
// the machine, and zh_body is not in the manifest at all. The last two both read as not loaded.
TEST(GameStateFonts, AFaceCountsAsLoadedWhenTheLibraryFoundItsRole) {
    engine::FontLocator locator;
    engine::FontLibrary library(manifest(), locator);
    ASSERT_TRUE(library.has_role("body")) << "the test fonts are installed by tools/setup";
    GameStateFonts fonts(library);
    EXPECT_TRUE(fonts.load_fallback_font("symbols", 0.0));
    EXPECT_FALSE(fonts.load_fallback_font("emoji", 0.0));
    EXPECT_FALSE(fonts.load_fallback_font("zh_body", ZH_FONT_EMBOLDEN));

    // Capture starts after the loads above, so the log holds only what chaining writes.
    engine::LogCapture log;
    fonts.chain_fallback_fonts({"symbols"});
    EXPECT_TRUE(log.lines().empty());
    fonts.chain_fallback_fonts({"zh_body"});
    EXPECT_TRUE(log.contains("GameState: fallback font zh_body is not behind body"));
}

}  // namespace
}  // namespace game
