/*
 * Converts between raw bytes and Base64 text, three bytes to four characters at a time, through a
 * 24-bit group. Encoding reads characters straight from the alphabet, while decoding uses a
 * reverse table built from that same alphabet at compile time, so the two cannot drift apart. The
 * decoder gives up at the first fault and returns no partial result.
 */
#include "engine/io/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NOT_IN_ALPHABET = -1;

// One entry for each of the 256 byte values, so a lookup needs no range check.
constexpr std::array<std::int8_t, 256> make_decode_table() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = NOT_IN_ALPHABET;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr auto DECODE = make_decode_table();

int sextet(char c) {
    // `char` may be signed; without the cast, bytes from 0x80 up could give a negative index.
    return DECODE[static_cast<unsigned char>(c)];
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16 |
                              static_cast<unsigned char>(bytes[i + 1]) << 8 |
                              static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += ALPHABET[group >> 6 & 63];
        out += ALPHABET[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, with zeros in the missing low places: "M" gives "TQ==" and
        // "Ma" gives "TWE=".
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += rest == 2 ? ALPHABET[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A text that is not empty has at least four characters by now, so looking two from the end
    // stays inside it.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t data_chars = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Only the closing padding counts as zero. An "=" anywhere else is looked up as data
            // and refused, as in "====", where the first two fail.
            int value = k < data_chars ? sextet(text[i + k]) : 0;
            if (value < 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Bits below the last whole byte must be zero, or two texts would mean one value.
        if (data_chars == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" leaves 0x4D6100 and passes; "TWF=" leaves 0x4D6140 and is refused.
        if (data_chars == 3 && (group & 0xFF) != 0) return std::nullopt;
        out += static_cast<char>(group >> 16 & 0xFF);
        if (data_chars >= 3) out += static_cast<char>(group >> 8 & 0xFF);
        if (data_chars == 4) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

}  // namespace engine
