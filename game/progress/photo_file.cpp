/*
 * Checks photo file names and converts between a bare name and its stored text. Both conversions
 * rely on is_photo_file_name(), so a name one of them rejects is rejected by the other as well.
 */
#include "game/progress/photo_file.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr std::string_view NAME_PREFIX = "photo_";
constexpr std::string_view NAME_SUFFIX = ".png";
// Longer than any microsecond count; keeps a crafted name from being absurd.
constexpr size_t MAX_DIGITS = 20;

}  // namespace

bool is_photo_file_name(std::string_view name) {
    if (!name.starts_with(NAME_PREFIX) || !name.ends_with(NAME_SUFFIX)) return false;
    // The subtraction can't wrap: prefix and suffix can't overlap, so a name that passed both
    // tests has at least 10 characters. "photo_.png" leaves no digits and is refused below.
    const std::string_view digits =
        name.substr(NAME_PREFIX.size(), name.size() - NAME_PREFIX.size() - NAME_SUFFIX.size());
    if (digits.empty() || digits.size() > MAX_DIGITS) return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string photo_file_text(std::string_view file_name) {
    if (!is_photo_file_name(file_name)) return {};
    return std::string(PHOTO_DIR) + "/" + std::string(file_name);
}

std::filesystem::path resolve_photo_file(const engine::UserDir& user_dir, std::string_view stored) {
    const std::string_view folder = PHOTO_DIR;
    // The length test comes first, so that reading the separator stays within the text.
    if (stored.size() <= folder.size() + 1 || !stored.starts_with(folder) ||
        stored[folder.size()] != '/') {
        return {};
    }
    const std::string_view name = stored.substr(folder.size() + 1);
    if (!is_photo_file_name(name)) return {};
    return user_dir.sub_dir(PHOTO_DIR).file(name);
}

}  // namespace game
