/*
 * Finds the folder in two steps: documents_folder locates and reads the user-dirs.dirs file, then
 * documents_folder_from parses its text without touching the disk. Each failure on the way, from
 * an unset HOME to a folder that does not exist, ends in the same empty path.
 */
#include "engine/platform/documents_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The "=" is part of the match, so a line with a space before it is passed over, as is one
// starting with "#".
constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view HOME_PREFIX = "$HOME";

std::string_view trimmed(std::string_view s) {
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The file holds "$HOME/relative" or an absolute path, in double quotes.
std::filesystem::path value_path(std::string_view value, const std::filesystem::path& home) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    if (value.substr(0, HOME_PREFIX.size()) == HOME_PREFIX) {
        std::string_view rest = value.substr(HOME_PREFIX.size());
        // Turns down "$HOMEX/Docs", where HOME is only the start of a longer name.
        if (!rest.empty() && rest.front() != '/') return {};
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        // The leading slashes had to go first: joining home with an absolute path would discard
        // home.
        return rest.empty() ? home : home / std::string(rest);
    }
    if (value.empty() || value.front() != '/') return {};
    return std::filesystem::path(std::string(value));
}

}  // namespace

std::filesystem::path documents_folder_from(std::string_view text,
                                            const std::filesystem::path& home) {
    std::filesystem::path found;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        std::string_view line = trimmed(raw);
        if (line.substr(0, KEY.size()) != KEY) continue;
        // The loop runs on, so the last assignment wins, even a malformed one that empties an
        // earlier result.
        found = value_path(trimmed(line.substr(KEY.size())), home);
    }
    if (found.lexically_normal() == home.lexically_normal()) return {};
    return found;
}

std::filesystem::path documents_folder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path dirs =
        config && *config ? std::filesystem::path(config) : std::filesystem::path(home) / ".config";
    std::ifstream in(dirs / "user-dirs.dirs");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::path found = documents_folder_from(text.str(), home);
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return !found.empty() && std::filesystem::is_directory(found, ec) ? found
                                                                      : std::filesystem::path();
}

}  // namespace engine
