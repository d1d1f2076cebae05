/*
 * Resolves the data folder and turns plain file names into paths inside it. The folder is fixed at
 * construction, and an empty root stands for "no folder". Names pass through file(), which answers
 * a refused name or an empty root with an empty path, and the other methods treat that as failure.
 * File system errors come back as false or a shorter list, through error codes.
 */
#include "engine/io/user_dir.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "engine/io/browser_storage.h"

namespace engine {

namespace fs = std::filesystem;

fs::path UserDir::platform_path() {
    char* pref = SDL_GetPrefPath("", "Bramblewick");
    if (pref == nullptr) return {};
    // SDL hands over ownership of the string, so it is copied into the path before SDL_free
    // releases it.
    fs::path found(pref);
    SDL_free(pref);
    return found;
}

UserDir UserDir::resolve(const fs::path& override_dir) {
    return UserDir(override_dir.empty() ? platform_path() : override_dir);
}

UserDir::UserDir(fs::path root) : root_(std::move(root)) {}

bool UserDir::is_plain_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is spelled out because the set contains a NUL, at which a plain C string would
    // end.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

fs::path UserDir::file(std::string_view name) const {
    if (root_.empty() || !is_plain_name(name)) return {};
    return root_ / fs::path(std::string(name));
}

bool UserDir::has_file(std::string_view name) const {
    fs::path full = file(name);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

// A refused name gives a UserDir with an empty root, so later look-ups through it fail too instead
// of landing in some other folder.
UserDir UserDir::sub_dir(std::string_view name) const {
    return UserDir(file(name));
}

bool UserDir::ensure_exists() const {
    if (root_.empty()) return false;
    std::error_code ec;
    fs::create_directories(root_, ec);
    // create_directories returns false when the folder already exists, so success is judged by
    // whether a folder is there afterwards.
    return fs::is_directory(root_, ec);
}

std::vector<std::string> UserDir::list_files() const {
    std::vector<std::string> names;
    if (root_.empty()) return names;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that one entry whose type cannot be read is skipped without
        // ending the loop, which stops on `ec`.
        std::error_code type_ec;
        if (it->is_regular_file(type_ec)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool UserDir::remove_file(std::string_view name) const {
    fs::path full = file(name);
    std::error_code ec;
    if (full.empty()) return false;
    // A link goes, never what it points at; folders are not files to remove.
    auto type = fs::symlink_status(full, ec).type();
    if (type != fs::file_type::regular && type != fs::file_type::symlink) return false;
    bool removed = fs::remove(full, ec);
    if (removed) flush_browser_storage();
    return removed;
}

}  // namespace engine
