/*
 * Converts between JSON and the typed property values of scene nodes. prop_from_json picks a
 * strict reader by the wanted type; each reader returns nothing on a wrong shape, and lift wraps a
 * success into the variant. prop_to_json goes the other way, choosing the output by the
 * alternative the variant holds. prop_type_name and describe_json supply words for the wanted type
 * and for the JSON found. The functions share no state, so they can be called in any order.
 */
#include "engine/scene/prop_value.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// The range is checked while the value is still a double, because casting one beyond float's range
// is undefined: 1e39 is refused.
std::optional<float> to_float(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
}

// Floats of a fixed-length number array; empty on any other shape.
template <size_t N>
std::optional<std::array<float, N>> float_array(const Json& j) {
    // The length must match exactly; missing numbers are not filled in and extra ones are not
    // ignored.
    if (!j.is_array() || j.size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        auto f = to_float(j[i]);
        if (!f) return std::nullopt;
        out[i] = *f;
    }
    return out;
}

std::optional<Vec2> to_vec2(const Json& j) {
    auto a = float_array<2>(j);
    if (!a) return std::nullopt;
    return Vec2{(*a)[0], (*a)[1]};
}

// Six or eight hex digits after at most one '#': "#ff8800" passes, "#f80" does not. Checking here
// means from_hex is handed well-formed text only.
bool is_hex_colour(std::string_view s) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

std::optional<Color> to_color(const Json& j) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (!is_hex_colour(s)) return std::nullopt;
        return Color::from_hex(s.c_str());
    }
    // The two lengths exclude each other, so an array of three fails here and is tried next,
    // leaving alpha at the Color default.
    if (auto rgba = float_array<4>(j)) return Color{(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
    if (auto rgb = float_array<3>(j)) return Color{(*rgb)[0], (*rgb)[1], (*rgb)[2]};
    return std::nullopt;
}

// Whole numbers written as floats are accepted, so 3.0 gives 3 while 3.5 is refused.
std::optional<std::int64_t> to_int(const Json& j) {
    if (j.is_number_integer()) {
        // Larger unsigned values don't fit the signed result.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
        return j.get<std::int64_t>();
    }
    if (!j.is_number_float()) return std::nullopt;
    // NaN fails the first test below because it differs from itself; infinities equal their
    // truncation and are stopped by the range tests.
    double d = j.get<double>();
    // 2^63 is exact as a double; anything from there up would overflow the cast.
    if (d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// One bad element refuses the whole array, while an empty array gives an empty list.
std::optional<std::vector<Vec2>> to_vec2_array(const Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<Vec2> out;
    out.reserve(j.size());
    for (const auto& e : j) {
        auto v = to_vec2(e);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<std::vector<std::string>> to_string_array(const Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(j.size());
    for (const auto& e : j) {
        if (!e.is_string()) return std::nullopt;
        out.push_back(e.get<std::string>());
    }
    return out;
}

// An empty optional passes through as a refusal; otherwise the type of `v` decides which
// alternative the PropValue holds.
template <class T>
std::optional<PropValue> lift(std::optional<T> v) {
    if (!v) return std::nullopt;
    return PropValue{std::move(*v)};
}

// Alpha is written out too, so a colour read from hex text comes back as four numbers, which
// to_color reads through its array branch.
Json colour_json(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

}  // namespace

const char* prop_type_name(PropType type) {
    switch (type) {
        case PropType::Bool:
            return "bool";
        case PropType::Int:
            return "int";
        case PropType::Float:
            return "float";
        case PropType::String:
            return "string";
        case PropType::Vec2:
            return "Vec2";
        case PropType::Rect2:
            return "Rect2";
        case PropType::Color:
            return "Color";
        case PropType::Vec2Array:
            return "Vec2 array";
        case PropType::StringArray:
            return "string array";
    }
    // Reached only by a value outside the enumerators. Having no default case lets compilers warn
    // when a new type is not handled.
    return "?";
}

std::optional<PropValue> prop_from_json(const Json& j, PropType type) {
    switch (type) {
        case PropType::Bool:
            if (!j.is_boolean()) return std::nullopt;
            return PropValue{j.get<bool>()};
        case PropType::Int:
            return lift(to_int(j));
        case PropType::Float:
            if (!j.is_number()) return std::nullopt;
            // Integers pass as well, and the number stays a double instead of being narrowed by
            // to_float.
            return PropValue{j.get<double>()};
        case PropType::String:
            if (!j.is_string()) return std::nullopt;
            return PropValue{j.get<std::string>()};
        case PropType::Vec2:
            return lift(to_vec2(j));
        case PropType::Rect2: {
            // Position x and y, then size x and y, the order prop_to_json writes.
            auto a = float_array<4>(j);
            if (!a) return std::nullopt;
            return PropValue{Rect2{(*a)[0], (*a)[1], (*a)[2], (*a)[3]}};
        }
        case PropType::Color:
            return lift(to_color(j));
        case PropType::Vec2Array:
            return lift(to_vec2_array(j));
        case PropType::StringArray:
            return lift(to_string_array(j));
    }
    return std::nullopt;
}

// std::visit needs an overload for each alternative, so a type added to PropValue must get its
// operator here as well.
Json prop_to_json(const PropValue& value) {
    struct Visitor {
        Json operator()(bool b) const { return b; }
        Json operator()(std::int64_t i) const { return i; }
        Json operator()(double d) const { return d; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const Vec2& v) const { return Json::array({v.x, v.y}); }
        Json operator()(const Rect2& r) const {
            return Json::array({r.position.x, r.position.y, r.size.x, r.size.y});
        }
        Json operator()(const Color& c) const { return colour_json(c); }
        Json operator()(const std::vector<Vec2>& vs) const {
            Json out = Json::array();
            for (const auto& v : vs) out.push_back(Json::array({v.x, v.y}));
            return out;
        }
        Json operator()(const std::vector<std::string>& ss) const { return Json(ss); }
    };
    return std::visit(Visitor{}, value);
}

// The phrases carry their own article, ready to drop into a sentence. Arrays also give their
// length, since a wrong count is one reason for a refusal: three numbers for a Rect2 read "an
// array of 3".
std::string describe_json(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array of " + std::to_string(j.size());
        case Json::value_t::object:
            return "an object";
        // Covers the library's remaining kinds, binary and discarded values.
        default:
            return "an unusual value";
    }
}

}  // namespace engine
