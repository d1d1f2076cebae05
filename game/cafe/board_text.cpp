/*
 * Builds the shown text piece by piece, translating each slot's texts before they fill the
 * translated pattern.
 */
#include "game/cafe/board_text.h"

#include "game/state/locale.h"
#include "game/state/text_fill.h"

namespace game {

std::string told(const Locale& locale, const BoardText& text) {
    std::string out;
    for (const BoardText::Piece& piece : text.pieces) {
        std::vector<std::string> values;
        for (const std::vector<std::string>& slot : piece.slots) {
            std::string joined;
            for (const std::string& value : slot) {
                // The separator is translated too, and is left out while nothing has been joined
                // yet.
                if (!joined.empty()) joined += locale.t(", ");
                joined += locale.t(value);
            }
            // An empty slot still adds an empty value, which keeps later slots in place.
            values.push_back(std::move(joined));
        }
        out += fill(locale.t(piece.pattern), values);
    }
    return out;
}

}  // namespace game
