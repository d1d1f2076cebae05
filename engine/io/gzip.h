#pragma once

// gzip (RFC 1952) packing for save codes and story files. Unpacking streams with a hard
// output cap, so a small hostile input can never make it allocate more than the cap.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One gzip member holding `data`; empty only if zlib itself fails (out of memory).
std::string gzip_compress(std::string_view data, int level = 9);

// The unpacked text of exactly one gzip member, or nothing when the input is truncated,
// corrupt (bad header, data or checksum), not gzip (a bare zlib or deflate stream is
// refused), followed by any further bytes (a second member included), or would unpack to
// more than `max_output` bytes. Unpacking stops as soon as the cap is passed.
std::optional<std::string> gzip_decompress(std::string_view data, std::size_t max_output);

}  // namespace engine
