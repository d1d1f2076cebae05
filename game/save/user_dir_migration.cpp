#include "game/save/user_dir_migration.h"

#include "engine/core/log.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* LOG = "UserDirMigration";

bool is_story_file(const std::string& name) {
    if (name == UserDirMigration::SETTINGS_FILE) return true;
    return name.size() >= 9 && name.starts_with("save") && name.ends_with(".json");
}

bool skipped_folder(const std::string& name) {
    return name == "logs" || name == "objectdb_snapshots";
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// True when one folder lies inside the other (or they are the same): copying would
// then walk into its own output.
bool nested(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    std::string ca = fs::weakly_canonical(a, ec).generic_string();
    if (ec) return true;
    std::string cb = fs::weakly_canonical(b, ec).generic_string();
    if (ec) return true;
    if (!ca.ends_with('/')) ca += '/';
    if (!cb.ends_with('/')) cb += '/';
    return ca.starts_with(cb) || cb.starts_with(ca);
}

// Copies regular files and real folders only: a link could lead anywhere.
int copy_tree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (!fs::is_directory(to, ec)) return 0;
    int copied = 0;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code type_ec;
        const fs::file_status status = it->symlink_status(type_ec);
        if (type_ec) continue;
        if (fs::is_directory(status)) {
            if (!skipped_folder(name)) copied += copy_tree(it->path(), to / name);
        } else if (fs::is_regular_file(status)) {
            std::error_code copy_ec;
            if (fs::copy_file(it->path(), to / name, fs::copy_options::skip_existing, copy_ec))
                ++copied;
        }
    }
    return copied;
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
    if (app_data_.empty() || app_name_.empty()) return {};
    return app_data_ / fs::path(engine_dir_name()) / fs::path(LEGACY_APP_DATA_DIR) / app_name_;
}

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
    if (user_dir_.empty() || holds_story(user_dir_)) return 0;
    const fs::path legacy = legacy_dir();
    std::error_code ec;
    if (legacy.empty() || !fs::is_directory(legacy, ec) || !holds_story(legacy)) return 0;
    if (nested(legacy, user_dir_)) return 0;
    const int copied = copy_tree(legacy, user_dir_);
    engine::log_info(
        LOG, "brought " + std::to_string(copied) + " file(s) forward from " + legacy.string());
    return copied;
}

}  // namespace game
