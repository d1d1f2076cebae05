#pragma once
// Moves a story's text to and from a file the player picks, through the in-game
// file picker hosted by `owner`. Answers come through callbacks, never by waiting;
// a cancel answers nothing.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class FileDialog;
class Node;
struct FileFilter;
}  // namespace engine

namespace game {

class FileTransfer {
  public:
    // A story file is a save code; anything longer is not one and is not read whole.
    static constexpr std::size_t MAX_READ_BYTES = 16u << 20;

    // "Bramblewick story" (*.bwick, *.txt), then "All files".
    static std::vector<engine::FileFilter> filters();
    // The documents folder when the system names one, else `fallback`.
    static std::filesystem::path start_folder(const std::filesystem::path& fallback);

    // The picker it opened, removed again after a pick or a cancel.
    static engine::FileDialog* write(engine::Node& owner, const std::string& title,
                                     const std::string& suggested_name, std::string text,
                                     const std::filesystem::path& folder,
                                     std::function<void(bool)> on_done);
    static engine::FileDialog* read(engine::Node& owner, const std::string& title,
                                    const std::filesystem::path& folder,
                                    std::function<void(const std::string&)> on_text);

    // False (logged with the error number) when the file can't be written.
    static bool write_text(const std::string& path, const std::string& text);
    // "" (logged) when the file can't be read.
    static std::string read_text(const std::string& path);
};

}  // namespace game
