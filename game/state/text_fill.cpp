/*
 * Builds shown text in one left-to-right pass over a template or an id, and wraps a locale's
 * look-up as a callable.
 */
#include "game/state/text_fill.h"

#include "game/state/locale.h"

#include <cctype>

namespace game {

Translate translator(const Locale& locale) {
    return [&locale](std::string_view source) { return locale.t(source); };
}

std::string fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A trailing '%' has no letter after it and stays literal.
        bool slot = pattern[i] == '%' && i + 1 < pattern.size() &&
                    (pattern[i + 1] == 'd' || pattern[i + 1] == 's');
        // Inserted values are not scanned again. Once the values run out, later slots stay as
        // written: "%d of %s" with only "3" gives "3 of %s".
        if (slot && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> values) {
    return fill(pattern, std::vector<std::string>(values));
}

std::string capitalised_words(std::string_view id) {
    std::string out(id);
    bool word_start = true;
    for (char& c : out) {
        if (c == '_' || c == ' ') {
            c = ' ';
            word_start = true;
        } else if (word_start) {
            // toupper is undefined for negative char values, hence the cast to unsigned char.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            word_start = false;
        }
    }
    return out;
}

}  // namespace game
