/*
 * Decoding and validation share decode_at, which gives a sequence's length or 0 for a malformed
 * one; the decoder then substitutes a character and goes on, while the validator stops. Encoding
 * goes through append_utf8.
 */
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms. That
    // is why decode_at needs no overlong test for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of the sequence at `i` and its length; 0 for a malformed one.
int decode_at(std::string_view text, size_t i, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequence_length(lead);
    // Also rejects a sequence cut off by the end of the text, so the loop below stays in bounds.
    if (length == 0 || i + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // `cp` is half built at this point, so callers may use it only when the length is not 0.
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const int length = decode_at(text, i, cp);
        out.push_back(length ? cp : REPLACEMENT_CHARACTER);
        // A malformed sequence costs one byte, so decoding picks up again at the next valid lead:
        // E4 BD 41 gives two replacement characters and then "A".
        i += length ? length : 1;
    }
    return out;
}

// Empty text is valid, and so is a properly encoded U+FFFD, which a search of the decoded text
// could not tell from an error.
bool is_valid_utf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const int length = decode_at(text, i, cp);
        if (!length) return false;
        i += length;
    }
    return true;
}

void append_utf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form; replacing them keeps the
    // output well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT_CHARACTER;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) append_utf8(out, cp);
    return out;
}

}  // namespace engine
