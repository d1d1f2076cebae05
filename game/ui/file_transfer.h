#pragma once
// Moves a story's text to and from a file the player picks: in a browser as a
// download and through the page's file chooser; elsewhere through zenity or
// kdialog when the run may use them and one is on PATH, else through the in-game
// picker hosted by `owner`. Answers come through callbacks, never by waiting;
// a cancel answers nothing.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
struct FileFilter;
}  // namespace engine

namespace game {

// Where a picker starts, and whether a native dialog may be tried first
// (never in a headless run: nobody is there to answer it).
struct FileTransferPlace {
    std::filesystem::path folder;
    bool native_dialogs = false;
};

// How a write ended: whether the text was written, and where ("" for a browser's
// download, whose place is the browser's to choose).
struct WrittenFile {
    bool ok = false;
    std::filesystem::path path;
};

// What a picked file gave: its whole text, "" when it could not be read.
struct PickedText {
    std::string text;
    // Longer than any story file, so not read at all.
    bool too_large = false;
};

class FileTransfer {
  public:
    // A story file is a save code; anything longer is not one and is not read whole.
    static constexpr std::size_t MAX_READ_BYTES = 16u << 20;
    static constexpr const char* DIALOG_NAME = "FileTransferDialog";
    static constexpr const char* NATIVE_DIALOG_NAME = "FileTransferNativeDialog";

    // "Bramblewick story" (*.bwick, *.txt), then "All files".
    static std::vector<engine::FileFilter> filters();
    // The documents folder when the system names one, else `fallback`.
    static std::filesystem::path start_folder(const std::filesystem::path& fallback);

    // The page picker's answer is polled this often, and given up on after this long.
    static constexpr double PICK_POLL_SECONDS = 0.25;
    static constexpr double PICK_GIVE_UP_SECONDS = 180;

    // In a browser the download is offered (and reported saved) at once, or the
    // page's chooser opens. Elsewhere a native tool that cannot start, or ends with
    // an error other than a cancel, hands over to the in-game picker.
    static void write(engine::Node& owner, const std::string& title,
                      const std::string& suggested_name, std::string text,
                      const FileTransferPlace& place,
                      std::function<void(const WrittenFile&)> on_done);
    static void read(engine::Node& owner, const std::string& title, const FileTransferPlace& place,
                     std::function<void(const PickedText&)> on_text);

    // Polls `poll` on a repeating timer of `owner` until it answers: a text is
    // handed to `on_text`, "" (a cancel or a failed read) ends silently, and so
    // does a picker left open past PICK_GIVE_UP_SECONDS.
    static void await_page_pick(engine::Node& owner,
                                std::function<std::optional<std::string>()> poll,
                                std::function<void(const std::string&)> on_text);

    // False (logged with the error number) when the file can't be written.
    static bool write_text(const std::string& path, const std::string& text);
    // "" (logged) when the file can't be read or is too large to be a story file.
    static PickedText read_text(const std::string& path);
};

}  // namespace game
