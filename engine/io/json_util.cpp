/*
 * Parses JSON text and reads typed values out of it for both the key-sorted and the
 * insertion-ordered document type. The logic is written once as templates in the unnamed
 * namespace, and the public overloads below only pick the document type. Text goes through a
 * bracket count before it reaches the parser. A getter looks its key up with find_in, then checks
 * or converts the type, and gives the caller's default if either step fails. No state is kept
 * between calls.
 */
#include "engine/io/json_util.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

template <typename J>
std::optional<J> parse_as(std::string_view text) {
    // The depth check has to come first, since a value nested too deep is already a danger once it
    // has been built.
    if (!json_nesting_within(text, MAX_JSON_DEPTH)) return std::nullopt;
    // The last two arguments are the parser callback (none) and allow_exceptions. With exceptions
    // off, a syntax error gives a discarded value, which the next line turns into an empty
    // optional.
    J parsed = J::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// The pointer refers into `j` itself, so it is good only while `j` lives and is not changed. The
// object test is needed because `j` may be an array, a number or null, and callers count on a
// plain null for those.
template <typename J>
const J* find_in(const J& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Integers, unsigned integers and reals each need their own range check. A real is cut toward zero
// first, so 2.9 gives 2 and -2.9 gives -2. Strings, booleans and null give nothing.
template <typename J>
std::optional<std::int64_t> to_int64(const J& v) {
    // is_number_integer() is true for unsigned values too, hence the second test. Without it, a
    // value above the signed maximum would be read as signed and wrap to a negative number.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.template get<std::int64_t>();
    if (v.is_number_unsigned()) {
        auto u = v.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_float()) {
        double d = std::trunc(v.template get<double>());
        // 2^63 is exactly representable; anything at or past it does not fit.
        constexpr double LIMIT = 9223372036854775808.0;
        // The bounds are lopsided because -2^63 fits in an int64 while 2^63 does not. Infinity and
        // NaN are refused here as well, since casting them to an integer is undefined.
        if (!std::isfinite(d) || d >= LIMIT || d < -LIMIT) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

template <typename J>
std::optional<double> to_double(const J& v) {
    if (!v.is_number()) return std::nullopt;
    return v.template get<double>();
}

template <typename J>
std::string string_or(const J& j, std::string_view key, std::string_view def) {
    const J* v = find_in(j, key);
    if (v == nullptr || !v->is_string()) return std::string(def);
    return v->template get_ref<const std::string&>();
}

// A number that does not fit gives the default, just as a missing key does; nothing is clamped.
template <typename J>
std::int64_t int64_or(const J& j, std::string_view key, std::int64_t def) {
    const J* v = find_in(j, key);
    if (v == nullptr) return def;
    return to_int64(*v).value_or(def);
}

// Goes through int64 so that the range can be checked before narrowing. With a 32-bit int,
// 3000000000 gives the default rather than a wrapped negative, while 7.8 gives 7.
template <typename J>
int int_or(const J& j, std::string_view key, int def) {
    const J* v = find_in(j, key);
    if (v == nullptr) return def;
    auto n = to_int64(*v);
    if (!n || *n > std::numeric_limits<int>::max() || *n < std::numeric_limits<int>::min()) {
        return def;
    }
    return static_cast<int>(*n);
}

template <typename J>
double double_or(const J& j, std::string_view key, double def) {
    const J* v = find_in(j, key);
    if (v == nullptr) return def;
    return to_double(*v).value_or(def);
}

// The test is made on the double, before the narrowing: 1e39 gives the default, while 0.1 is
// merely rounded to the nearest float.
template <typename J>
float float_or(const J& j, std::string_view key, float def) {
    double d = double_or(j, key, def);
    // A real past float's range would turn into infinity.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(d);
}

template <typename J>
bool bool_or(const J& j, std::string_view key, bool def) {
    const J* v = find_in(j, key);
    if (v == nullptr || !v->is_boolean()) return def;
    return v->template get<bool>();
}

// Returns a copy in either case, so the result may outlive both `j` and `def`. An empty array that
// is present counts as found and does not bring in the default.
template <typename J>
J array_or(const J& j, std::string_view key, const J& def) {
    const J* v = find_in(j, key);
    return v != nullptr && v->is_array() ? *v : def;
}

template <typename J>
J object_or(const J& j, std::string_view key, const J& def) {
    const J* v = find_in(j, key);
    return v != nullptr && v->is_object() ? *v : def;
}

template <typename J>
std::string dump_as(const J& j, char indent_char, int indent) {
    return j.dump(indent, indent_char, false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

// Scans once and tracks strings so that brackets inside quotes do not count. With limit 2, `[[1]]`
// passes and `[[[` fails at its third bracket. Bracket kinds are not matched and a stray closer
// may take the depth below zero; judging the syntax is left to the parser.
bool json_nesting_within(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            // An escape covers exactly one character. In "a\\" the second backslash is the escaped
            // one, so the quote after it does close the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Json> parse_json(std::string_view text) {
    return parse_as<Json>(text);
}
std::optional<OrderedJson> parse_ordered_json(std::string_view text) {
    return parse_as<OrderedJson>(text);
}

const Json* find_member(const Json& j, std::string_view key) {
    return find_in(j, key);
}
// An ordered document keeps its members in a vector, so a look-up walks them one by one, and
// adding a member may move the others and leave earlier pointers dangling.
const OrderedJson* find_member(const OrderedJson& j, std::string_view key) {
    return find_in(j, key);
}

std::string get_string(const Json& j, std::string_view key, std::string_view def) {
    return string_or(j, key, def);
}
int get_int(const Json& j, std::string_view key, int def) {
    return int_or(j, key, def);
}
std::int64_t get_int64(const Json& j, std::string_view key, std::int64_t def) {
    return int64_or(j, key, def);
}
float get_float(const Json& j, std::string_view key, float def) {
    return float_or(j, key, def);
}
double get_double(const Json& j, std::string_view key, double def) {
    return double_or(j, key, def);
}
bool get_bool(const Json& j, std::string_view key, bool def) {
    return bool_or(j, key, def);
}
Json get_array(const Json& j, std::string_view key, const Json& def) {
    return array_or(j, key, def);
}
Json get_object(const Json& j, std::string_view key, const Json& def) {
    return object_or(j, key, def);
}

std::string get_string(const OrderedJson& j, std::string_view key, std::string_view def) {
    return string_or(j, key, def);
}
int get_int(const OrderedJson& j, std::string_view key, int def) {
    return int_or(j, key, def);
}
std::int64_t get_int64(const OrderedJson& j, std::string_view key, std::int64_t def) {
    return int64_or(j, key, def);
}
float get_float(const OrderedJson& j, std::string_view key, float def) {
    return float_or(j, key, def);
}
double get_double(const OrderedJson& j, std::string_view key, double def) {
    return double_or(j, key, def);
}
bool get_bool(const OrderedJson& j, std::string_view key, bool def) {
    return bool_or(j, key, def);
}
OrderedJson get_array(const OrderedJson& j, std::string_view key, const OrderedJson& def) {
    return array_or(j, key, def);
}
OrderedJson get_object(const OrderedJson& j, std::string_view key, const OrderedJson& def) {
    return object_or(j, key, def);
}

// Unlike the getters these take no default, so a caller can tell a real 0 from a value that is not
// a number or does not fit.
std::optional<std::int64_t> as_int64(const Json& v) {
    return to_int64(v);
}
std::optional<double> as_double(const Json& v) {
    return to_double(v);
}
std::optional<std::int64_t> as_int64(const OrderedJson& v) {
    return to_int64(v);
}
std::optional<double> as_double(const OrderedJson& v) {
    return to_double(v);
}

std::string dump_json(const Json& j, char indent_char, int indent) {
    return dump_as(j, indent_char, indent);
}
std::string dump_json(const OrderedJson& j, char indent_char, int indent) {
    return dump_as(j, indent_char, indent);
}

}  // namespace engine
