#pragma once
// The web build's way out of the canvas: a download offered to the player and
// a page file picker whose answer the game polls from the page variable
// `__bwick_pick`. Elsewhere every call answers "not offered". The page
// scripts are built here as text, every value in them a JSON string literal,
// so no file name or text can break out of its quotes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BrowserBridge {
  public:
    // True only in the web build.
    static bool available();

    // Offers `text` as a download named `file_name`; false where not offered.
    bool offer_download(std::string_view file_name, std::string_view text,
                        std::string_view media_type = "text/plain");
    // Opens the page's file chooser; its answer arrives through `poll_pick`.
    bool start_pick(const std::vector<std::string>& accept);
    // Nothing while the page has no answer yet; then the picked file's text,
    // or "" for a cancel or a failed read. An answer is handed out once.
    std::optional<std::string> poll_pick();

    // The page's clipboard as the page last read it (the browser answers only
    // asynchronously); nothing where not offered.
    static std::optional<std::string> clipboard_text();
    static bool set_clipboard_text(const std::string& text);

    static std::string download_script(std::string_view file_name, std::string_view text,
                                       std::string_view media_type);
    static std::string pick_script(const std::vector<std::string>& accept);
    static std::string poll_script();
    // What `poll_script` gave back, read as an answer.
    static std::optional<std::string> read_poll_answer(std::string_view result);
};

}  // namespace engine
