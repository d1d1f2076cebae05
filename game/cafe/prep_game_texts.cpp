// The English source texts of the food games; each is translated where it is shown.

#include "game/cafe/prep_game.h"

#include <array>

namespace game {
namespace {

// One row of the text table, found by its game id. The views point at string literals, so a row
// owns no memory and can be constexpr.
struct GameTexts {
    std::string_view game;
    std::string_view title;
    std::string_view prompt;
    std::string_view ready_hint;
    std::string_view meter_hint;
    std::string_view words[3];  // 3 stars, 2 stars, fewer
};

// The size must match the number of rows. A spare row would have an empty game id and be found for
// "" before the gauge fallback, giving blank texts.
constexpr std::array<GameTexts, 4> GAME_TEXTS = {{
    {"chop",
     "Knife work",
     "Chop it into even pieces — one cut per mark.",
     "Hit Start, watch the ingredients go in, then chop on the marks.",
     "cut on the marks",
     {"CLEAN CUTS!", "TIDY!", "RUSTIC..."}},
    {"stir",
     "Batter work",
     "Stir back and forth at a steady pace — hold the green band.",
     "Hit Start, watch the ingredients go in, then stir at a steady pace.",
     "hold the green band",
     {"SILKY!", "SMOOTH!", "LUMPY..."}},
    {"fry",
     "Pan work",
     "Flip it when it's golden, then serve it the same way.",
     "Hit Start, watch the ingredients go in, then flip it when it's golden.",
     "flip it when it's golden",
     {"GOLDEN!", "NICE!", "UNDERDONE..."}},
    {"roll",
     "Dough work",
     "Roll the dough at a steady pace — hold the green band.",
     "Hit Start, watch the ingredients go in, then roll the dough at a steady pace.",
     "hold the green band",
     {"PILLOWY!", "SUPPLE!", "STIFF..."}},
}};

// Every other game is the plain timing gauge, which has no prompt of its own.
constexpr GameTexts GAUGE_TEXTS = {
    "",
    "Temperature",
    "",
    "Hit Start, watch the ingredients go in, then stop the gauge in the golden band.",
    "aim for the hot band",
    {"PERFECT!", "TA-DAA!", "OOPS..."}};

constexpr std::string_view WHISK_STATION = "matcha";
constexpr std::string_view WHISK_TITLE = "Whisk work";
constexpr std::string_view FRY_GAME = "fry";
constexpr std::string_view BURNT_WORD = "BURNT...";

// An unknown or empty game gets the gauge texts, so callers need no null test. The result refers
// to a constant and stays valid after the call.
const GameTexts& texts_of(std::string_view game) {
    for (const GameTexts& texts : GAME_TEXTS) {
        if (texts.game == game) return texts;
    }
    return GAUGE_TEXTS;
}

}  // namespace

// The station is tested before the game because matcha plays "stir" and would otherwise be titled
// "Batter work". Its prompt and hints remain those of stir.
std::string PrepGame::meter_title(std::string_view game, std::string_view station) {
    if (station == WHISK_STATION) return std::string(WHISK_TITLE);
    return std::string(texts_of(game).title);
}

// Empty for the plain gauge, so a caller must cope with having no prompt.
std::string PrepGame::prompt(std::string_view game) {
    return std::string(texts_of(game).prompt);
}

std::string PrepGame::ready_hint(std::string_view game) {
    return std::string(texts_of(game).ready_hint);
}

std::string PrepGame::meter_hint(std::string_view game) {
    return std::string(texts_of(game).meter_hint);
}

// Burning outranks the stars: a burnt "fry" with 3 stars still reads "BURNT...", while the flag is
// ignored for other games.
std::string PrepGame::result_word(std::string_view game, int stars, bool burnt) {
    // Only a pan can burn what it cooks.
    if (burnt && game == FRY_GAME) return std::string(BURNT_WORD);
    const GameTexts& texts = texts_of(game);
    // More than 3 stars reads as 3, and 1, 0 or a negative count falls through to the last word.
    if (stars >= 3) return std::string(texts.words[0]);
    if (stars == 2) return std::string(texts.words[1]);
    return std::string(texts.words[2]);
}

}  // namespace game
