#pragma once

// The game's read-only content files ("data/items.json", "assets/..."), found by a path
// relative to the content root. Absolute paths and ".." components are refused, so a
// path read from a data file can only name content.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
  public:
    // The first of: `override_dir` (the `--content-dir` option), the environment variable
    // BW_CONTENT_DIR, and the executable's folder or the nearest of its ancestors that
    // holds a "data" folder. Empty when none is found.
    static std::filesystem::path find_root(const std::filesystem::path& override_dir);

    explicit Content(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Empty when `rel` is refused.
    std::filesystem::path full_path(std::string_view rel) const;
    // True for a regular file.
    bool exists(std::string_view rel) const;
    bool dir_exists(std::string_view rel) const;
    std::optional<std::string> read_text(std::string_view rel) const;
    std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view rel) const;
    // Sorted names of the regular files directly inside folder `rel_dir`.
    std::vector<std::string> list(std::string_view rel_dir) const;
    // Sorted names of the folders directly inside folder `rel_dir`.
    std::vector<std::string> list_dirs(std::string_view rel_dir) const;

    // Relative, "/"-separated, without ".." components, backslashes, drive colons or NUL.
    static bool is_safe_relative(std::string_view rel);

  private:
    std::vector<std::string> list_entries(std::string_view rel_dir, bool folders) const;

    std::filesystem::path root_;
};

}  // namespace engine
