#pragma once
// UTF-8 to code points and back; malformed bytes read as U+FFFD, never fail.

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::u32string decode_utf8(std::string_view text);
void append_utf8(std::string& out, char32_t cp);
std::string encode_utf8(std::u32string_view text);
// Well-formed UTF-8: no stray, overlong or surrogate sequences.
bool is_valid_utf8(std::string_view text);

}  // namespace engine
