/*
 * Feeds literal JSON to the parsers, the typed getters and the dumper, for both the key-sorting
 * Json and the insertion-ordered OrderedJson. Parsing reports failure through an empty optional,
 * and a getter reports a missing or unusable value by returning the caller's default. Most getter
 * checks read one shared constant document, so changing a member of it can affect several tests.
 * Defaults are picked to differ from what a wrong conversion would give.
 */
#include "engine/io/json_util.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Parsed once at namespace scope, before the tests run. The optional is dereferenced unchecked, so
// this text has to stay valid JSON.
const Json SAMPLE = *parse_json(R"({
    "name": "Mossy",
    "count": 3,
    "whole_real": 3.0,
    "ratio": -2.75,
    "huge": 1e300,
    "unsigned_big": 18446744073709551615,
    "flag": true,
    "zero": 0,
    "list": [1, 2],
    "nested": {"a": 1},
    "nothing": null
})");

TEST(JsonUtil, ParseRefusesBrokenTextWithoutThrowing) {
    // Covers empty and cut-off text, a trailing comma, a missing value, a partial keyword, a
    // number beyond the range of double, and extra text after a complete value.
    for (const char* text : {"", "{", "[1,]", "{\"a\":}", "nul", "1e999", "{\"a\":1} junk"}) {
        EXPECT_FALSE(parse_json(text).has_value()) << text;
        EXPECT_FALSE(parse_ordered_json(text).has_value()) << text;
    }
    EXPECT_TRUE(parse_json("[]").has_value());
    EXPECT_TRUE(parse_json(" {\"a\": 1}\n").has_value());
}

TEST(JsonUtil, ParseRefusesNestingPastTheLimit) {
    // Even levels open an array and odd ones an object, and the second loop closes them in
    // reverse. A depth of 3 gives [{"a": [0]}], so both bracket kinds count toward the same limit.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\": " : "[";
        text += "0";
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
        return text;
    };
    EXPECT_TRUE(parse_json(nested(MAX_JSON_DEPTH)).has_value());
    EXPECT_TRUE(parse_ordered_json(nested(MAX_JSON_DEPTH)).has_value());
    EXPECT_FALSE(parse_json(nested(MAX_JSON_DEPTH + 1)).has_value());
    EXPECT_FALSE(parse_ordered_json(nested(MAX_JSON_DEPTH + 1)).has_value());
    // Brackets inside strings, escaped quotes included, are text.
    const std::string in_string = "[\"\\\"" + std::string(2000, '[') + "\"]";
    EXPECT_TRUE(parse_json(in_string).has_value());
    EXPECT_TRUE(json_nesting_within(in_string, 1));
    // The outermost bracket counts as level 1, so this text has depth 2 and just misses the limit.
    EXPECT_FALSE(json_nesting_within("[[]]", 1));
}

TEST(JsonUtil, OrderedParseKeepsInsertionOrderAndPlainSortsKeys) {
    const char* text = R"({"zucchini": 1, "apple": 2, "mint": 3})";
    auto ordered = parse_ordered_json(text);
    ASSERT_TRUE(ordered);
    // An indent of -1 puts the whole document on one line without spaces, which makes key order
    // easy to compare.
    EXPECT_EQ(dump_json(*ordered, ' ', -1), R"({"zucchini":1,"apple":2,"mint":3})");
    auto plain = parse_json(text);
    ASSERT_TRUE(plain);
    EXPECT_EQ(dump_json(*plain, ' ', -1), R"({"apple":2,"mint":3,"zucchini":1})");
    // Converting an ordered document to Json loses the insertion order, because the target keeps
    // its keys sorted.
    EXPECT_EQ(dump_json(Json(*ordered), ' ', -1), R"({"apple":2,"mint":3,"zucchini":1})");
}

TEST(JsonUtil, TypedGettersFallBackOnMissingAndWrongTypes) {
    EXPECT_EQ(get_string(SAMPLE, "name", "x"), "Mossy");
    EXPECT_EQ(get_string(SAMPLE, "count", "x"), "x");
    EXPECT_EQ(get_string(SAMPLE, "missing", "x"), "x");
    EXPECT_EQ(get_string(SAMPLE, "nothing", "x"), "x");

    EXPECT_EQ(get_int(SAMPLE, "count", -1), 3);
    EXPECT_EQ(get_int(SAMPLE, "name", -1), -1);
    // A boolean is not taken as 0 or 1. With -1 as the default, a converted true would show up as
    // 1.
    EXPECT_EQ(get_int(SAMPLE, "flag", -1), -1);
    EXPECT_EQ(get_int(SAMPLE, "nothing", -1), -1);
    EXPECT_EQ(get_int(SAMPLE, "list", -1), -1);

    EXPECT_EQ(get_bool(SAMPLE, "flag", false), true);
    // The default is true on purpose: reading the number 0 as false would fail here.
    EXPECT_EQ(get_bool(SAMPLE, "zero", true), true);
    EXPECT_EQ(get_bool(SAMPLE, "name", true), true);

    EXPECT_EQ(get_array(SAMPLE, "list"), Json::array({1, 2}));
    // Without a default argument, the array and object getters fall back to an empty container of
    // their own kind.
    EXPECT_EQ(get_array(SAMPLE, "nested"), Json::array());
    EXPECT_EQ(get_object(SAMPLE, "nested"), Json({{"a", 1}}));
    EXPECT_EQ(get_object(SAMPLE, "list"), Json::object());
    EXPECT_EQ(get_object(SAMPLE, "missing", Json({{"d", 1}})), Json({{"d", 1}}));
}

TEST(JsonUtil, NumbersReadAcrossIntegerAndReal) {
    EXPECT_EQ(get_int(SAMPLE, "whole_real", 0), 3);
    EXPECT_EQ(get_int(SAMPLE, "ratio", 0), -2);  // toward zero, not down
    EXPECT_DOUBLE_EQ(get_double(SAMPLE, "count", 0.0), 3.0);
    EXPECT_FLOAT_EQ(get_float(SAMPLE, "ratio", 0.0f), -2.75f);
    EXPECT_DOUBLE_EQ(get_double(SAMPLE, "flag", 9.0), 9.0);
}

TEST(JsonUtil, NumbersOutOfRangeReadAsDefault) {
    EXPECT_EQ(get_int(SAMPLE, "huge", 7), 7);
    EXPECT_EQ(get_int64(SAMPLE, "huge", 7), 7);
    // This value is 2^64 - 1, above the largest signed 64-bit integer. A plain cast would
    // typically wrap it to -1 instead of giving the default.
    EXPECT_EQ(get_int(SAMPLE, "unsigned_big", 7), 7);
    EXPECT_EQ(get_int64(SAMPLE, "unsigned_big", 7), 7);
    // 1e300 fits a double but is far beyond float's range of about 3.4e38, so the same member is
    // readable through one getter and not the other.
    EXPECT_FLOAT_EQ(get_float(SAMPLE, "huge", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(get_double(SAMPLE, "huge", 1.5), 1e300);
    Json big = {{"n", 5000000000LL}};
    // Five billion exceeds the 32-bit maximum of 2147483647 but fits in 64 bits.
    EXPECT_EQ(get_int(big, "n", 1), 1);
    EXPECT_EQ(get_int64(big, "n", 1), 5000000000LL);
    Json nan = {{"n", std::numeric_limits<double>::quiet_NaN()}};
    // NaN fails every ordered comparison, so a range check has to be written such that NaN counts
    // as out of range. Casting it to an integer is undefined.
    EXPECT_EQ(get_int(nan, "n", 4), 4);
}

TEST(JsonUtil, GettersOnNonObjectsReadAsDefault) {
    // Null, number, string, array and boolean have no members, so lookups must give the default or
    // a null pointer instead of throwing.
    for (const Json& j : {Json(), Json(5), Json("text"), Json::array({1}), Json(true)}) {
        EXPECT_EQ(get_string(j, "a", "d"), "d");
        EXPECT_EQ(get_int(j, "a", 2), 2);
        EXPECT_EQ(find_member(j, "a"), nullptr);
    }
}

TEST(JsonUtil, OrderedGettersBehaveAlike) {
    auto j = parse_ordered_json(R"({"n": 2.9, "s": "x", "b": 1})");
    ASSERT_TRUE(j);
    EXPECT_EQ(get_int(*j, "n", 0), 2);
    EXPECT_EQ(get_string(*j, "s", ""), "x");
    EXPECT_EQ(get_bool(*j, "b", false), false);
    EXPECT_EQ(get_string(OrderedJson::array(), "s", "d"), "d");
}

TEST(JsonUtil, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // 0xC3 opens a two-byte UTF-8 sequence that 0xFF cannot complete, and 0xFE is invalid
    // anywhere. One bad byte sits in a key, since keys need the same treatment as values.
    Json j = {{"name", std::string("caf\xC3") + "\xFF!"}, {std::string("k\xFE"), 1}};
    std::string text;
    ASSERT_NO_THROW(text = dump_json(j));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_NE(text.find("caf\xEF\xBF\xBD"), std::string::npos) << text;
    EXPECT_NE(text.find("k\xEF\xBF\xBD"), std::string::npos) << text;
    EXPECT_TRUE(parse_json(text).has_value());
    OrderedJson o = {{"x", std::string("\x80")}};
    ASSERT_NO_THROW(text = dump_json(o));
    EXPECT_EQ(text, "{\n\t\"x\": \"\xEF\xBF\xBD\"\n}");
}

TEST(JsonUtil, DumpUsesTabIndentAndSortedKeys) {
    // A braced list whose elements are all pairs starting with a string becomes an object.
    // Json::array is spelled out for "c" so that its single number stays inside an array.
    Json j = {{"b", 1}, {"a", {{"d", true}, {"c", Json::array({1})}}}};
    EXPECT_EQ(dump_json(j),
              "{\n\t\"a\": {\n\t\t\"c\": [\n\t\t\t1\n\t\t],\n\t\t\"d\": true\n\t},\n"
              "\t\"b\": 1\n}");
}

}  // namespace
}  // namespace engine
