/*
 * Reads values out of a save file without trusting their types: what does not fit is dropped or
 * replaced by a default instead of throwing. The text is parsed once into an object, and the other
 * functions then pick typed values from it.
 */
#include "game/save/save_values.h"

#include "engine/io/json_util.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Lives as long as the program, so save_member can return a reference to it for a missing key. The
// readers here turn that null into an empty result or the default.
const nlohmann::json NULL_VALUE;

}  // namespace

std::optional<nlohmann::json> parse_save_object(std::string_view text) {
    // Nesting is measured on the raw text, so a file that is too deep is refused before a tree is
    // built from it.
    if (!engine::json_nesting_within(text, MAX_SAVE_DEPTH)) return std::nullopt;
    auto parsed = engine::parse_json(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

std::vector<std::string> save_string_list(const nlohmann::json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    out.reserve(value.size());
    for (const auto& element : value) {
        if (element.is_string()) out.push_back(element.get<std::string>());
    }
    return out;
}

std::map<std::string, std::string> save_string_map(const nlohmann::json& value) {
    std::map<std::string, std::string> out;
    if (!value.is_object()) return out;
    for (const auto& [key, element] : value.items()) {
        if (element.is_string()) out[key] = element.get<std::string>();
    }
    return out;
}

std::map<std::string, int> save_int_map(const nlohmann::json& value, int floor) {
    std::map<std::string, int> out;
    if (!value.is_object()) return out;
    for (const auto& [key, element] : value.items()) {
        if (element.is_number()) {
            // Too small a number is raised to the floor, not dropped: with floor 0, -4 is stored
            // as 0.
            out[key] = save_int(element, 0, floor, std::numeric_limits<int>::max());
        }
    }
    return out;
}

// The default is returned as given, without clamping. With the range 0 to 63, 70 gives 63, and
// 1e30, which does not fit int64, gives 63 as well.
int save_int(const nlohmann::json& value, int def, int lo, int hi) {
    if (!value.is_number()) return def;
    const auto whole = engine::as_int64(value);
    // A real past the range of int64 still has a side it lies on.
    const double side = value.get<double>();
    const long long n = whole ? *whole
                              : (side < 0 ? std::numeric_limits<long long>::min()
                                          : std::numeric_limits<long long>::max());
    return static_cast<int>(std::clamp<long long>(n, lo, hi));
}

const nlohmann::json& save_member(const nlohmann::json& data, const char* key) {
    const nlohmann::json* found = engine::find_member(data, key);
    return found ? *found : NULL_VALUE;
}

}  // namespace game
