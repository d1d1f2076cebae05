#pragma once
// Tolerant readers for the values of a save file: a value of the wrong type reads as
// empty or as the caller's default, never as an error.

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Far deeper than any story nests; deeper text would exhaust the stack when copied.
inline constexpr int MAX_SAVE_DEPTH = 64;

// The save text's top-level object; nothing when the text does not parse, is not an
// object, or nests deeper than MAX_SAVE_DEPTH. Imported text should come through here too.
std::optional<nlohmann::json> parse_save_object(std::string_view text);

// The text elements of a list; anything else is left out.
std::vector<std::string> save_string_list(const nlohmann::json& value);
// Members whose value is text; others are left out.
std::map<std::string, std::string> save_string_map(const nlohmann::json& value);
// Members that are numbers, cut to whole numbers (reals toward zero) and kept within
// `floor` and the range of int; others are left out.
std::map<std::string, int> save_int_map(const nlohmann::json& value, int floor);
// A whole number within [lo, hi], `def` when the value is not a number.
int save_int(const nlohmann::json& value, int def, int lo, int hi);
// The member of an object, or a null value when it is missing.
const nlohmann::json& save_member(const nlohmann::json& data, const char* key);

}  // namespace game
