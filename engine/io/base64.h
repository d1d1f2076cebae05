#pragma once

// Base64 with the standard alphabet and padding (RFC 4648, section 4).
//
// Decoding is strict: the length must be a multiple of four, only alphabet characters may
// appear before the padding, at most two "=" may close the text, and the bits the padding
// leaves over must be zero, so every byte string has exactly one accepted spelling.
// White space anywhere, line breaks included, is refused: callers that take pasted text
// trim it first.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace engine
