#include "engine/io/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// Window of 2^15 bytes; +16 selects the gzip wrapper instead of zlib's.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;

// zlib counts in uInt; longer inputs are fed in slices.
uInt slice_size(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
}

Bytef* input_bytes(std::string_view data) {
    // zlib's API is not const-correct; it never writes through next_in.
    return reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
}

}  // namespace

std::string gzip_compress(std::string_view data, int level) {
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string out;
    out.reserve(
        deflateBound(&zs, static_cast<uLong>(std::min<std::size_t>(data.size(), ULONG_MAX))));
    std::size_t fed = 0;
    unsigned char buffer[CHUNK];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && fed < data.size()) {
            zs.next_in = input_bytes(data.substr(fed));
            zs.avail_in = slice_size(data.size() - fed);
            fed += zs.avail_in;
        }
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        rc = deflate(&zs, fed == data.size() ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            return {};
        }
        out.append(reinterpret_cast<char*>(buffer), sizeof buffer - zs.avail_out);
    }
    deflateEnd(&zs);
    return out;
}

std::optional<std::string> gzip_decompress(std::string_view data, std::size_t max_output) {
    z_stream zs{};
    if (inflateInit2(&zs, GZIP_WINDOW_BITS) != Z_OK) return std::nullopt;
    std::string out;
    std::size_t fed = 0;
    unsigned char buffer[CHUNK];
    bool ok = false;
    for (;;) {
        if (zs.avail_in == 0 && fed < data.size()) {
            zs.next_in = input_bytes(data.substr(fed));
            zs.avail_in = slice_size(data.size() - fed);
            fed += zs.avail_in;
        }
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        int rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = sizeof buffer - zs.avail_out;
        if (produced > max_output - out.size()) break;
        out.append(reinterpret_cast<char*>(buffer), produced);
        if (rc == Z_STREAM_END) {
            ok = zs.avail_in == 0 && fed == data.size();
            break;
        }
        // The output buffer is empty on every call, so Z_BUF_ERROR means the input ran out
        // before the stream's end: a truncated member.
        if (rc != Z_OK) break;
    }
    inflateEnd(&zs);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace engine
