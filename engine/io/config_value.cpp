/*
 * Turns the text of one settings value into a typed ConfigValue and back. Reading trims the text
 * and picks a parser by its look: an opening quote leads to the escape decoder, the words true and
 * false become booleans, and the rest is tried as an integer or a real. Writing dispatches on the
 * type held and, non-finite reals aside, picks a spelling that reading turns back into the same
 * type and value. The two directions mirror each other, so a change to an escape or number form on
 * one side needs its match on the other.
 */
#include "engine/io/config_value.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

std::string_view trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(SPACE) - first + 1);
}

// True when only white space or a comment follows a value.
bool is_tail(std::string_view rest) {
    rest = trim(rest);
    return rest.empty() || rest.front() == ';' || rest.front() == '#';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `text` starts with the opening quote, so decoding begins at index 1. The first unescaped quote
// closes the string; reaching the end of the text without one gives nothing.
std::optional<ConfigValue> parse_quoted(std::string_view text) {
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            if (!is_tail(text.substr(i + 1))) return std::nullopt;
            return ConfigValue(std::move(out));
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has nothing
        // to escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Here i stands on the x, so indexes i + 1 and i + 2 must both exist. For \x1F the
                // byte is 1 * 16 + 15 = 31.
                if (i + 2 >= text.size()) return std::nullopt;
                int high = hex_digit(text[i + 1]);
                int low = hex_digit(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
    while (i < s.size() && is_digit(s[i])) ++i;
    return i;
}

// [+-] digits [. digits] [e [+-] digits], with digits on at least one side of the point.
bool is_real_spelling(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t int_end = skip_digits(s, i);
    bool digits = int_end > i;
    i = int_end;
    if (i < s.size() && s[i] == '.') {
        std::size_t frac_end = skip_digits(s, i + 1);
        // Both "5." and ".5" pass, while a lone "." leaves digits false and is refused.
        digits = digits || frac_end > i + 1;
        i = frac_end;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp_end = skip_digits(s, i);
        if (exp_end == i) return false;
        i = exp_end;
    }
    return i == s.size();
}

// Streams with the classic locale: the user's locale must not turn "0.8" into "0,8".
std::optional<double> read_real(std::string_view s) {
    // Extraction stops at the first character that does not fit and still succeeds, so
    // parse_number checks the whole spelling beforehand.
    std::istringstream in{std::string(s)};
    in.imbue(std::locale::classic());
    double d = 0.0;
    in >> d;
    // A value beyond the range of double, such as 1e999, sets the fail state.
    if (in.fail() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<ConfigValue> parse_integer(std::string_view s) {
    std::size_t start = s.front() == '+' || s.front() == '-' ? 1 : 0;
    if (start == s.size() || skip_digits(s, start) != s.size()) return std::nullopt;
    // from_chars accepts a leading minus but not a plus, so the plus is dropped.
    std::string_view digits = s.front() == '+' ? s.substr(1) : s;
    std::int64_t n = 0;
    // A whole number past 64 bits is refused rather than rounded into a real.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc()) {
        return std::nullopt;
    }
    return ConfigValue(n);
}

std::optional<ConfigValue> parse_number(std::string_view s) {
    // A point or exponent decides the type, even for a whole number: 1e3 is a real, 1000 an
    // integer.
    if (s.find_first_of(".eE") == std::string_view::npos) return parse_integer(s);
    if (!is_real_spelling(s)) return std::nullopt;
    auto d = read_real(s);
    if (!d) return std::nullopt;
    return ConfigValue(*d);
}

std::string format_real(double d) {
    if (!std::isfinite(d)) return {};
    std::string text;
    // Takes the fewest significant digits that read back as exactly d; 17 are enough for any
    // double. For 15.0, one digit does not read back as 15, but two give "15".
    for (int precision = 1; precision <= 17; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(precision);
        out << d;
        text = out.str();
        if (read_real(text) == d) break;
    }
    // Without this, 15.0 would be written as "15" and come back as an integer.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string format_string(const std::string& s) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : s) {
        // Where char is signed, UTF-8 bytes are negative and would pass the < 0x20 test, so the
        // test uses the unsigned value.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\x";
                    out += HEX[byte >> 4];
                    out += HEX[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

std::optional<ConfigValue> parse_config_value(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    // Must come before the comment is cut off, since a ";" or "#" inside quotes belongs to the
    // string.
    if (text.front() == '"') return parse_quoted(text);
    std::string_view token = trim(text.substr(0, text.find_first_of(";#")));
    if (token.empty() || token.find_first_of(SPACE) != std::string_view::npos) return std::nullopt;
    if (token == "true") return ConfigValue(true);
    if (token == "false") return ConfigValue(false);
    return parse_number(token);
}

std::string format_config_value(const ConfigValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    if (const double* d = std::get_if<double>(&value)) return format_real(*d);
    return format_string(std::get<std::string>(value));
}

}  // namespace engine
