#pragma once
// A text the order board or the service floor shows, kept as source texts so that a
// screen can translate it whenever it is shown: pieces shown one after another, each a
// pattern with "%s" and "%d" slots, each slot filled by one or more texts joined by ", ".

#include <string>
#include <utility>
#include <vector>

namespace game {

class Locale;

struct BoardText {
    struct Piece {
        std::string pattern;
        std::vector<std::vector<std::string>> slots;
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces;

    BoardText() = default;
    // A pattern without slots.
    BoardText(std::string pattern) { then(std::move(pattern)); }
    BoardText(const char* pattern) : BoardText(std::string(pattern)) {}

    // Starts another piece.
    BoardText& then(std::string pattern) {
        pieces.push_back({std::move(pattern), {}});
        return *this;
    }
    // Fills the next slot of the last piece.
    BoardText& with(std::string value) { return with_list({std::move(value)}); }
    BoardText& with_list(std::vector<std::string> values) {
        if (pieces.empty()) then("");
        pieces.back().slots.push_back(std::move(values));
        return *this;
    }

    bool empty() const { return pieces.empty(); }
    bool operator==(const BoardText&) const = default;
};

// The text as the player reads it: each pattern and each slot's texts translated, a
// slot's texts joined by the language's ", ".
std::string told(const Locale& locale, const BoardText& text);

}  // namespace game
