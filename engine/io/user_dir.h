#pragma once

// The per-user data folder: saves, settings and photos live here. Every look-up is by a
// plain file name, and a name that could reach outside the folder is refused, because
// names may come from save files and imports.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UserDir {
  public:
    // The platform's place for this game's data (~/.local/share/Bramblewick on Linux),
    // or an empty path when the platform offers none.
    static std::filesystem::path platform_path();
    // `override_dir` when it is given (the `--user-dir` option), else the platform's place.
    static UserDir resolve(const std::filesystem::path& override_dir);

    explicit UserDir(std::filesystem::path root);

    const std::filesystem::path& path() const { return root_; }
    // The full path of file `name` in this folder; empty when the name is refused.
    std::filesystem::path file(std::string_view name) const;
    bool has_file(std::string_view name) const;
    // A folder inside this one (the photos, say); its path is empty when refused.
    UserDir sub_dir(std::string_view name) const;
    bool ensure_exists() const;
    // Names of the regular files directly inside, sorted.
    std::vector<std::string> list_files() const;
    bool remove_file(std::string_view name) const;

    // A single path component that stays inside a folder: not empty, not "." or "..",
    // and free of separators, drive colons and NUL.
    static bool is_plain_name(std::string_view name);

  private:
    std::filesystem::path root_;
};

}  // namespace engine
