#pragma once
// Brings the per-user folder of an older install forward: while the current folder
// holds no story, the folder where the engine used to keep this game's data is copied
// in, file by file, never over a file that is already there. It runs before anything
// reads the per-user folder (the settings, the save slots).
//
// Each file arrives whole under a temporary name and is then given its own, and the
// copy is marked begun and then done in the current folder: a start killed midway
// finishes the copy at the next start, and once done it never runs again, so a story
// the player deletes afterwards stays deleted.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class UserDirMigration {
  public:
    // The legacy folder is <app data>/<engine folder>/<per-application folder>/<app name>:
    // the engine's own folder is spelled in lower case on Linux and the BSDs and
    // capitalised elsewhere.
    static constexpr std::string_view LEGACY_ENGINE_DIR = "bwengine";
    static constexpr std::string_view LEGACY_ENGINE_DIR_CAPITALISED = "BWEngine";
    static constexpr std::string_view LEGACY_APP_DATA_DIR = "app_data";
    static constexpr std::string_view APP_NAME = "Bramblewick";
    static constexpr std::string_view SETTINGS_FILE = "settings.cfg";
    // In the current folder while a copy is under way, and once it is done.
    static constexpr std::string_view COPYING_MARKER = "legacy_folder.copying";
    static constexpr std::string_view COPIED_MARKER = "legacy_folder.copied";

    // `app_data` and `app_name` form the legacy folder; either empty means there is none.
    UserDirMigration(std::filesystem::path user_dir, std::filesystem::path app_data,
                     std::string app_name = std::string(APP_NAME));
    // With the platform's application-data folder.
    explicit UserDirMigration(std::filesystem::path user_dir);

    // The operating system's application-data folder, empty when it has none.
    static std::filesystem::path platform_app_data_dir();
    // The engine folder's spelling on the system the game was built for.
    static std::string_view engine_dir_name();
    std::filesystem::path legacy_dir() const;

    // Answers the number of files copied.
    int migrate() const;

    // Test seam: called before each file is copied; false stops the copy there, as a
    // start killed at that moment would.
    std::function<bool(const std::filesystem::path&)> before_copy;

    // A file directly inside is "settings.cfg" or a "save*.json".
    static bool holds_story(const std::filesystem::path& dir);

  private:
    int copy_tree(const std::filesystem::path& from, const std::filesystem::path& to,
                  bool& stopped) const;
    bool mark(std::string_view marker) const;

    std::filesystem::path user_dir_;
    std::filesystem::path app_data_;
    std::string app_name_;
};

}  // namespace game
