#pragma once

// One value of the settings file and its spelling there: a quoted string (escapes for
// quote, backslash, \n, \r, \t, and \xHH for other control bytes; other bytes, UTF-8
// included, as they are), true or false, an integer that fits 64 bits, or a finite real
// that always holds a "." or an exponent, so it reads back as a real.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using ConfigValue = std::variant<bool, std::int64_t, double, std::string>;

// Reads a value from its spelling, which may be followed by white space and a ";" or "#"
// comment; nothing when the spelling fits none of the forms.
std::optional<ConfigValue> parse_config_value(std::string_view text);
// The spelling of `value`; a real that is not finite cannot be spelled and gives "".
std::string format_config_value(const ConfigValue& value);

}  // namespace engine
