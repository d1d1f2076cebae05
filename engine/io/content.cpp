/*
 * Locates the content root and serves files and folder listings below it. Every lookup by relative
 * path goes through full_path, which checks the path and joins it to the root; an empty result
 * stands for refusal, and callers turn it into false, nothing or an empty list. File system errors
 * are reported the same way, through error codes instead of exceptions where folders and file
 * types are queried. The root is fixed at construction, and results are not cached, so each call
 * looks at the disk again.
 */
#include "engine/io/content.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/io/file_io.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// How far above the executable a development build looks for the content.
constexpr int MAX_ANCESTORS = 4;

fs::path executable_content_root() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    fs::path dir(base);
    // SDL hands over ownership of the string; dir already holds its own copy.
    SDL_free(base);
    std::error_code ec;
    for (int level = 0; level <= MAX_ANCESTORS && !dir.empty(); ++level) {
        if (fs::is_directory(dir / "data", ec)) return dir;
        fs::path parent = dir.parent_path();
        // The top folder is its own parent, so the climb ends there.
        if (parent == dir) break;
        dir = parent;
    }
    return {};
}

}  // namespace

fs::path Content::find_root(const fs::path& override_dir) {
    if (!override_dir.empty()) return override_dir;
    const char* env = std::getenv("BW_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (env != nullptr && *env != '\0') return fs::path(env);
    return executable_content_root();
}

Content::Content(fs::path root) : root_(std::move(root)) {}

bool Content::is_safe_relative(std::string_view rel) {
    if (rel.empty() || rel.front() == '/') return false;
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (rel.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks whole components, so "a..b" passes but "data/.." is refused: the first round sees
    // "data", the next starts at 5 and sees "..". After the last component, start is size + 1 and
    // the loop ends.
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        if (rel.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

fs::path Content::full_path(std::string_view rel) const {
    if (root_.empty() || !is_safe_relative(rel)) return {};
    return root_ / fs::path(std::string(rel));
}

bool Content::exists(std::string_view rel) const {
    fs::path full = full_path(rel);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

bool Content::dir_exists(std::string_view rel) const {
    fs::path full = full_path(rel);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

std::optional<std::string> Content::read_text(std::string_view rel) const {
    fs::path full = full_path(rel);
    if (full.empty()) return std::nullopt;
    return read_file(full);
}

std::optional<std::vector<std::uint8_t>> Content::read_bytes(std::string_view rel) const {
    auto text = read_text(rel);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::vector<std::string> Content::list(std::string_view rel_dir) const {
    return list_entries(rel_dir, false);
}

std::vector<std::string> Content::list_dirs(std::string_view rel_dir) const {
    return list_entries(rel_dir, true);
}

std::vector<std::string> Content::list_entries(std::string_view rel_dir, bool folders) const {
    std::vector<std::string> names;
    fs::path dir = full_path(rel_dir);
    if (dir.empty()) return names;
    std::error_code ec;
    // An error while opening or advancing ends the loop, and the names gathered so far are still
    // returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code type_ec;
        bool wanted = folders ? it->is_directory(type_ec) : it->is_regular_file(type_ec);
        if (wanted) names.push_back(it->path().filename().string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
