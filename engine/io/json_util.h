#pragma once

// JSON helpers that never throw: parsing reports failure as an empty optional, and the
// typed getters fall back to the caller's default on a missing key, a wrong type, or a
// value that is not an object at all.
//
// Numbers are interchangeable between integer and real reads; an integer read of a real
// truncates toward zero, and a real outside the integer's range reads as the default.
// Booleans are never numbers and numbers are never booleans.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Far deeper than any file of ours nests. Copying and comparing values recurse, so
// deeper text, refused before it is parsed, would exhaust the stack.
inline constexpr int MAX_JSON_DEPTH = 512;

// Nothing, too, for text whose arrays and objects nest deeper than MAX_JSON_DEPTH.
std::optional<Json> parse_json(std::string_view text);
std::optional<OrderedJson> parse_ordered_json(std::string_view text);
// Whether the brackets outside strings nest at most `limit` deep; counted without
// parsing, so that no deep value is ever built.
bool json_nesting_within(std::string_view text, int limit);

// The member `key` of `j`, or null when `j` is not an object or has no such member.
const Json* find_member(const Json& j, std::string_view key);
const OrderedJson* find_member(const OrderedJson& j, std::string_view key);

std::string get_string(const Json& j, std::string_view key, std::string_view def = {});
int get_int(const Json& j, std::string_view key, int def = 0);
std::int64_t get_int64(const Json& j, std::string_view key, std::int64_t def = 0);
float get_float(const Json& j, std::string_view key, float def = 0.0f);
double get_double(const Json& j, std::string_view key, double def = 0.0);
bool get_bool(const Json& j, std::string_view key, bool def = false);
// Copies of the member; an empty array or object unless a default is given.
Json get_array(const Json& j, std::string_view key, const Json& def = Json::array());
Json get_object(const Json& j, std::string_view key, const Json& def = Json::object());

std::string get_string(const OrderedJson& j, std::string_view key, std::string_view def = {});
int get_int(const OrderedJson& j, std::string_view key, int def = 0);
std::int64_t get_int64(const OrderedJson& j, std::string_view key, std::int64_t def = 0);
float get_float(const OrderedJson& j, std::string_view key, float def = 0.0f);
double get_double(const OrderedJson& j, std::string_view key, double def = 0.0);
bool get_bool(const OrderedJson& j, std::string_view key, bool def = false);
OrderedJson get_array(const OrderedJson& j, std::string_view key,
                      const OrderedJson& def = OrderedJson::array());
OrderedJson get_object(const OrderedJson& j, std::string_view key,
                       const OrderedJson& def = OrderedJson::object());

// The same conversions for a value already in hand (an array element, say).
std::optional<std::int64_t> as_int64(const Json& v);
std::optional<double> as_double(const Json& v);
std::optional<std::int64_t> as_int64(const OrderedJson& v);
std::optional<double> as_double(const OrderedJson& v);

// Text of `j`, `indent` characters per level (a negative indent gives one compact line).
// Invalid UTF-8 in strings comes out as U+FFFD instead of failing. Objects of `Json`
// come out with sorted keys, those of `OrderedJson` in insertion order.
std::string dump_json(const Json& j, char indent_char = '\t', int indent = 1);
std::string dump_json(const OrderedJson& j, char indent_char = '\t', int indent = 1);

}  // namespace engine
