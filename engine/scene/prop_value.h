#pragma once
// The typed values a scene file can store in a node's properties, and their
// JSON forms: Vec2 [x, y]; Rect2 [x, y, w, h]; Color "#rrggbb", "#rrggbbaa"
// or [r, g, b(, a)] from 0 to 1; polygons [[x, y], ...]; string arrays.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json_util.h"

namespace engine {

enum class PropType { Bool, Int, Float, String, Vec2, Rect2, Color, Vec2Array, StringArray };

using PropValue = std::variant<bool, std::int64_t, double, std::string, Vec2, Rect2, Color,
                               std::vector<Vec2>, std::vector<std::string>>;

const char* prop_type_name(PropType type);

// The value of `j` as `type`, or empty when it has another shape. Integers read
// as floats; a float reads as an integer only when it is a whole number.
std::optional<PropValue> prop_from_json(const Json& j, PropType type);
Json prop_to_json(const PropValue& value);

// What kind of JSON value `j` is, for messages ("a string", "an array of 3").
std::string describe_json(const Json& j);

// Which stored type holds a property of C++ type V: any integer or enum is Int,
// any floating type is Float.
template <class V>
constexpr PropType prop_type_of() {
    using T = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<T, bool>)
        return PropType::Bool;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return PropType::Int;
    else if constexpr (std::is_floating_point_v<T>)
        return PropType::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return PropType::String;
    else if constexpr (std::is_same_v<T, Vec2>)
        return PropType::Vec2;
    else if constexpr (std::is_same_v<T, Rect2>)
        return PropType::Rect2;
    else if constexpr (std::is_same_v<T, Color>)
        return PropType::Color;
    else if constexpr (std::is_same_v<T, std::vector<Vec2>>)
        return PropType::Vec2Array;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return PropType::StringArray;
    else
        static_assert(sizeof(T) == 0, "no scene property type for this C++ type");
}

// A stored value as C++ type V; empty when a number does not fit in V.
template <class V>
std::optional<V> prop_cast(const PropValue& value) {
    constexpr PropType type = prop_type_of<V>();
    if constexpr (type == PropType::Int) {
        const auto* i = std::get_if<std::int64_t>(&value);
        if (!i) return std::nullopt;
        if constexpr (std::is_enum_v<V>) {
            using U = std::underlying_type_t<V>;
            if (!std::in_range<U>(*i)) return std::nullopt;
            return static_cast<V>(static_cast<U>(*i));
        } else {
            if (!std::in_range<V>(*i)) return std::nullopt;
            return static_cast<V>(*i);
        }
    } else if constexpr (type == PropType::Float) {
        const auto* d = std::get_if<double>(&value);
        // A double beyond the target's range has no float value (1e300 as a float).
        if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<V>::max())
            return std::nullopt;
        return static_cast<V>(*d);
    } else {
        const auto* v = std::get_if<V>(&value);
        if (!v) return std::nullopt;
        return *v;
    }
}

template <class V>
PropValue prop_wrap(const V& v) {
    constexpr PropType type = prop_type_of<V>();
    if constexpr (type == PropType::Int)
        return static_cast<std::int64_t>(v);
    else if constexpr (type == PropType::Float)
        return static_cast<double>(v);
    else
        return v;
}

template <class V>
std::optional<V> prop_from_json_as(const Json& j) {
    auto value = prop_from_json(j, prop_type_of<V>());
    if (!value) return std::nullopt;
    return prop_cast<V>(*value);
}

}  // namespace engine
