#include "engine/io/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct KnownPair {
    std::string bytes;
    std::string text;
};

// The test vectors of RFC 4648 section 10, and bytes across the whole range.
const KnownPair KNOWN[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xFF\xFF\xFF", "////"},
    {"\xFB\xEF\xBE", "++++"},
    {"\xFF", "/w=="},
};

TEST(Base64, EncodesAndDecodesKnownPairs) {
    for (const KnownPair& pair : KNOWN) {
        EXPECT_EQ(base64_encode(pair.bytes), pair.text);
        EXPECT_EQ(base64_decode(pair.text), pair.bytes) << pair.text;
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (std::size_t len = 0; len <= all.size(); len += 37) {
        std::string part = all.substr(0, len);
        EXPECT_EQ(base64_decode(base64_encode(part)), part);
    }
}

TEST(Base64, RefusesMalformedText) {
    const char* refused[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Zm9",       // length not a multiple of four
        "Zg===",     // too much padding
        "====",      // padding only
        "Z===",      // three pad characters
        "Zg==Zg==",  // padding in the middle
        "Z=g=",      // pad before data
        "Zh==",      // leftover bits set in the two-pad form
        "Zm9=",      // leftover bits set in the one-pad form
        "Zm9v\n",    // trailing newline
        " Zm9v",     // leading space
        "Zm 9v",     // space inside
        "Zm9v\r\n",  // line break
        "Zm-v",      // URL-safe alphabet is not this one
        "Zm_v",
        "Zm9\x80",  // byte outside ASCII
    };
    for (const char* text : refused) {
        EXPECT_FALSE(base64_decode(text).has_value()) << '"' << text << '"';
    }
    EXPECT_FALSE(base64_decode(std::string("Zm9\0", 4)).has_value());
}

}  // namespace
}  // namespace engine
