/*
 * Copies the folder of an older install into the current user folder, with two marker files on
 * disk as the memory between starts. migrate() passes a series of checks, writes the copying
 * marker, walks the legacy tree with copy_tree() and then replaces that marker with the copied
 * one. A resumed copy walks the whole tree again and fills in what is absent. File system errors
 * go into error codes, so a failed step ends in fewer files copied rather than an exception.
 */
#include "game/save/user_dir_migration.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* LOG = "UserDirMigration";

// The shortest save name that passes is "save.json", nine characters; "save_1.json" passes too,
// while "mysave.json" does not. The match is case-sensitive.
bool is_story_file(const std::string& name) {
    if (name == UserDirMigration::SETTINGS_FILE) return true;
    return name.size() >= 9 && name.starts_with("save") && name.ends_with(".json");
}

bool skipped_folder(const std::string& name) {
    return name == "logs" || name == "objectdb_snapshots";
}

// getenv answers null for an unset variable, and a string must not be built from null; unset and
// empty therefore look the same to callers.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// True when one folder lies inside the other (or they are the same): copying would
// then walk into its own output.
bool nested(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    std::string ca = fs::weakly_canonical(a, ec).generic_string();
    // A path that cannot be resolved counts as nested, so doubt stops the migration instead of
    // risking an endless copy.
    if (ec) return true;
    std::string cb = fs::weakly_canonical(b, ec).generic_string();
    if (ec) return true;
    // The closing slash makes the prefix test compare whole folder names: without it "/data/game"
    // would seem to contain "/data/game2".
    if (!ca.ends_with('/')) ca += '/';
    if (!cb.ends_with('/')) cb += '/';
    return ca.starts_with(cb) || cb.starts_with(ca);
}

// Leftovers of a copy killed midway: never a whole file, so never anything to keep.
void sweep_write_temps(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto temp = engine::parse_write_temp(it->path().filename().string());
        std::error_code type_ec;
        // A temporary file reported as in use is left alone. A failed removal goes into type_ec,
        // so it does not end the loop, which watches ec.
        if (temp && it->is_regular_file(type_ec) && !engine::write_temp_in_use(*temp))
            fs::remove(it->path(), type_ec);
    }
}

}  // namespace

UserDirMigration::UserDirMigration(fs::path user_dir, fs::path app_data, std::string app_name)
    : user_dir_(std::move(user_dir)),
      app_data_(std::move(app_data)),
      app_name_(std::move(app_name)) {}

UserDirMigration::UserDirMigration(fs::path user_dir)
    : UserDirMigration(std::move(user_dir), platform_app_data_dir()) {}

fs::path UserDirMigration::platform_app_data_dir() {
#if defined(_WIN32)
    return env("APPDATA");
#elif defined(__APPLE__)
    const std::string home = env("HOME");
    return home.empty() ? fs::path() : fs::path(home) / "Library" / "Application Support";
#else
    // A relative XDG_DATA_HOME is ignored, as if unset, and the folder under HOME is used.
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return xdg;
    const std::string home = env("HOME");
    return home.empty() ? fs::path() : fs::path(home) / ".local" / "share";
#endif
}

std::string_view UserDirMigration::engine_dir_name() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__) || \
    defined(__DragonFly__)
    return LEGACY_ENGINE_DIR;
#else
    return LEGACY_ENGINE_DIR_CAPITALISED;
#endif
}

fs::path UserDirMigration::legacy_dir() const {
    // Without this test an empty app_data_ would give a path relative to the working directory.
    // With "/home/u/.local/share" on Linux the result is
    // "/home/u/.local/share/bwengine/app_data/Bramblewick".
    if (app_data_.empty() || app_name_.empty()) return {};
    return app_data_ / fs::path(engine_dir_name()) / fs::path(LEGACY_APP_DATA_DIR) / app_name_;
}

// A missing or unreadable folder answers false, since the iterator's error ends the loop at once.
// Each entry's type check has its own error code, so one bad entry does not cut the scan short.
bool UserDirMigration::holds_story(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) && is_story_file(it->path().filename().string()))
            return true;
    }
    return false;
}

int UserDirMigration::migrate() const {
    if (user_dir_.empty()) return 0;
    std::error_code ec;
    if (fs::exists(user_dir_ / COPIED_MARKER, ec)) return 0;
    // A copy that was under way goes on, though its first files already make a story here.
    const bool resuming = fs::exists(user_dir_ / COPYING_MARKER, ec);
    if (!resuming && holds_story(user_dir_)) return 0;
    const fs::path legacy = legacy_dir();
    if (legacy.empty() || !fs::is_directory(legacy, ec) || !holds_story(legacy)) return 0;
    if (nested(legacy, user_dir_)) return 0;
    fs::create_directories(user_dir_, ec);
    // The marker must be down before the first file: otherwise a start killed after one save had
    // arrived would find a story here and never finish. If it cannot be written, nothing is
    // copied.
    if (!resuming && !mark(COPYING_MARKER)) return 0;
    bool stopped = false;
    const int copied = copy_tree(legacy, user_dir_, stopped);
    // The copying marker stays in place here, which is what lets the next call resume.
    if (stopped) return copied;
    // The done marker is written before the other is removed. Killed in between, both exist, and
    // the check for COPIED_MARKER at the top wins; if the write fails, the next start walks the
    // tree again.
    if (mark(COPIED_MARKER)) fs::remove(user_dir_ / COPYING_MARKER, ec);
    engine::log_info(LOG, std::string(resuming ? "finished bringing " : "brought ") +
                              std::to_string(copied) + " file(s) forward from " + legacy.string());
    return copied;
}

// A marker that already exists counts as success. The legacy path is written into it, but
// migrate() tests only whether the file exists.
bool UserDirMigration::mark(std::string_view marker) const {
    const engine::CreateOutcome made = engine::create_file_exclusive(
        user_dir_ / marker, std::string(legacy_dir().string()) + "\n");
    if (made == engine::CreateOutcome::failed)
        engine::log_warn(LOG, "could not write " + std::string(marker));
    return made != engine::CreateOutcome::failed;
}

// Copies regular files and real folders only: a link could lead anywhere. The temporary
// files of a save killed in the legacy folder are no stories and stay behind.
int UserDirMigration::copy_tree(const fs::path& from, const fs::path& to, bool& stopped) const {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (!fs::is_directory(to, ec)) return 0;
    sweep_write_temps(to);
    int copied = 0;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code type_ec;
        // symlink_status describes the link itself, so a link is neither a folder nor a regular
        // file here and falls through both branches.
        const fs::file_status status = it->symlink_status(type_ec);
        if (type_ec) continue;
        if (fs::is_directory(status)) {
            if (!skipped_folder(name)) copied += copy_tree(it->path(), to / name, stopped);
        } else if (fs::is_regular_file(status) && !engine::parse_write_temp(name)) {
            if (before_copy && !before_copy(it->path())) stopped = true;
            // Only a file created now is counted, so after a resumed copy the number leaves out
            // what earlier starts brought.
            if (!stopped && engine::copy_file_exclusive(it->path(), to / name) ==
                                engine::CreateOutcome::created)
                ++copied;
        }
        // `stopped` is shared by reference through the recursion, so a stop deep in the tree ends
        // the loop at each level above it.
        if (stopped) break;
    }
    return copied;
}

}  // namespace game
