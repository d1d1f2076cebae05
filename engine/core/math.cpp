/*
 * Turns hex colour text into a Color, giving the fallback for null, a wrong length or a non-hex
 * digit.
 */
#include "engine/core/math.h"

#include <cstring>

namespace engine {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::from_hex(const char* text, Color fallback) {
    if (!text) return fallback;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return fallback;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hex_digit(text[2 * i]), lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return fallback;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::from_hex(const char* text) {
    return from_hex(text, Color());
}

}  // namespace engine
