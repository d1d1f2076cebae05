/*
 * Compresses strings with gzip_compress and reads them back with gzip_decompress, whose second
 * argument caps the size of the output. A good stream within the cap gives its exact bytes. Too
 * much output, damage, a different wrapper or extra bytes give an empty optional. Damaged inputs
 * are made by cutting or flipping bytes of a good stream, so each failure has one known cause.
 */
#include "engine/io/gzip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace engine {
namespace {

constexpr std::size_t MIB = 1024 * 1024;

// Bytes come from a generator with a fixed seed, so each run sees the same data. The unsigned
// state wraps on overflow, and bits 16 to 23 of it become the next character.
std::string varied_text(std::size_t size) {
    std::string text;
    unsigned state = 12345;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += static_cast<char>(state >> 16);
    }
    return text;
}

// A zlib-wrapped stream of the same data, to show the gzip wrapper is required.
std::string zlib_compress(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    // size goes in as the room available and comes back as the length written, which the resize
    // then trims to.
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()));
    out.resize(size);
    return out;
}

TEST(Gzip, RoundTripsTextBinaryAndEmpty) {
    for (const std::string& data :
         {std::string(), std::string("{\"gold\": 1000}"), std::string("\0\x01\xFF", 3),
          varied_text(300 * 1024), std::string(200 * 1024, 'a')}) {
        std::string packed = gzip_compress(data);
        // A gzip member has at least a ten-byte header and an eight-byte trailer.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
        EXPECT_EQ(gzip_decompress(packed, data.size()), data);
    }
}

TEST(Gzip, OutputExactlyAtTheCapIsAcceptedOneByteOverIsNot) {
    std::string data = varied_text(100000);
    std::string packed = gzip_compress(data);
    EXPECT_TRUE(gzip_decompress(packed, data.size()).has_value());
    EXPECT_FALSE(gzip_decompress(packed, data.size() - 1).has_value());
    EXPECT_FALSE(gzip_decompress(gzip_compress("x"), 0).has_value());
    // Empty output fits a cap of 0, so success must be told by has_value, not by a non-empty
    // string.
    EXPECT_EQ(gzip_decompress(gzip_compress(""), 0), std::string());
}

TEST(Gzip, ZipBombIsRefusedAtTheCap) {
    std::string bomb = gzip_compress(std::string(64 * MIB, '\0'));
    ASSERT_LT(bomb.size(), 128u * 1024u);
    EXPECT_FALSE(gzip_decompress(bomb, 8 * MIB).has_value());
}

TEST(Gzip, TruncatedCorruptAndForeignInputsFail) {
    std::string data = varied_text(50000);
    std::string packed = gzip_compress(data);

    EXPECT_FALSE(gzip_decompress("", 1000).has_value());
    EXPECT_FALSE(gzip_decompress("not gzip at all", 1000).has_value());
    // The cuts fall inside the header, inside the compressed data, and one byte short of the full
    // trailer.
    for (std::size_t cut : {std::size_t{5}, packed.size() / 2, packed.size() - 1}) {
        EXPECT_FALSE(gzip_decompress(packed.substr(0, cut), data.size()).has_value()) << cut;
    }

    std::string bad_crc = packed;
    // The trailer is a four-byte CRC followed by a four-byte length: six from the end lands in the
    // CRC, two from the end in the length.
    bad_crc[bad_crc.size() - 6] ^= 0x01;
    EXPECT_FALSE(gzip_decompress(bad_crc, data.size()).has_value());
    std::string bad_length = packed;
    bad_length[bad_length.size() - 2] ^= 0x01;
    EXPECT_FALSE(gzip_decompress(bad_length, data.size()).has_value());

    EXPECT_FALSE(gzip_decompress(zlib_compress(data), data.size()).has_value());
}

TEST(Gzip, TrailingBytesAfterTheMemberAreRefused) {
    std::string packed = gzip_compress("hello");
    EXPECT_FALSE(gzip_decompress(packed + "x", 100).has_value());
    EXPECT_FALSE(gzip_decompress(packed + std::string(1, '\0'), 100).has_value());
    // The gzip format lets members follow one another, but this reader takes exactly one.
    EXPECT_FALSE(gzip_decompress(packed + gzip_compress("again"), 100).has_value());
}

}  // namespace
}  // namespace engine
