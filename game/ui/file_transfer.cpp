/*
 * Moves text between the game and a file, answering through callbacks. write() and read() first
 * ask whether a browser is there; if so, the bridge offers a download or opens the page's chooser,
 * whose answer await_page_pick() polls for. Otherwise open_picker() tries the native dialog if
 * allowed and falls back to the in-game one, and both end in the same Pick::on_path, which calls
 * write_text() or read_text(). The dialogs are children of `owner`, and answers from the native
 * one wait for the end of the frame.
 */
#include "game/ui/file_transfer.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/file_io.h"
#include "engine/platform/browser_bridge.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_dialog_request.h"
#include "engine/platform/native_file_dialog.h"
#include "engine/ui/control.h"
#include "engine/ui/file_dialog.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

namespace game {

namespace {

constexpr const char* LOG = "FileTransfer";

// What a pick does with its path: write or read the file, then answer.
using PathAction = std::function<void(const std::string&)>;

// One request, the same for either dialog: `suggested_name` is used for SAVE alone, and `on_path`
// runs once a path is chosen, not on a cancel.
struct Pick {
    engine::FileDialogMode mode;
    std::string title;
    std::string suggested_name;
    std::filesystem::path folder;
    PathAction on_path;
};

// Runs `fn` at the end of the frame, unless `owner` has gone by then.
void at_frame_end(engine::Node& owner, std::function<void()> fn) {
    // Outside a tree there is no frame to wait for, so `fn` runs before this returns; callers
    // can't count on a delay.
    if (!owner.tree()) {
        fn();
        return;
    }
    // `fn` may hold a bare pointer to `owner`, as the native dialog's failure slot does, so the
    // token is checked just before the call; holding it weakly doesn't prolong it.
    std::weak_ptr<void> alive = owner.life_token();
    owner.tree()->call_deferred([alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void open_in_game(engine::Node& owner, const Pick& pick) {
    auto* dialog = owner.make_child<engine::FileDialog>(FileTransfer::DIALOG_NAME);
    dialog->set_mode(pick.mode);
    dialog->set_title(pick.title);
    dialog->set_filters(FileTransfer::filters());
    dialog->set_folder(pick.folder);
    if (pick.mode == engine::FileDialogMode::SAVE) dialog->set_file_name(pick.suggested_name);
    dialog->canceled.connect(dialog, [dialog] { dialog->queue_free(); });
    dialog->file_selected.connect(dialog, [dialog, act = pick.on_path](const std::string& path) {
        dialog->queue_free();
        act(path);
    });
    dialog->popup();
}

// The native dialog shows what it is told as it stands, so its texts are translated here.
std::string translated(engine::Node& owner, const std::string& source) {
    auto* control = dynamic_cast<engine::Control*>(&owner);
    return control ? control->tr(source) : source;
}

// False when no tool is there or it would not start.
bool open_native(engine::Node& owner, const std::shared_ptr<Pick>& pick) {
    engine::FileDialogTool tool = engine::find_file_dialog_tool();
    if (tool == engine::FileDialogTool::NONE) return false;
    engine::FileDialogRequest request;
    request.mode = pick->mode;
    request.title = translated(owner, pick->title);
    request.start_folder = pick->folder;
    if (pick->mode == engine::FileDialogMode::SAVE) request.suggested_name = pick->suggested_name;
    request.filters = FileTransfer::filters();
    for (engine::FileFilter& f : request.filters) f.description = translated(owner, f.description);
    auto* dialog =
        owner.make_child<engine::NativeFileDialog>(engine::file_dialog_arguments(tool, request));
    dialog->set_name(FileTransfer::NATIVE_DIALOG_NAME);
    if (!dialog->open()) {
        owner.remove_child(dialog);
        return false;
    }
    engine::Node* host = &owner;
    // The path is only ever opened as a file, at the end of the frame that brought it.
    dialog->path_chosen.connect(dialog, [host, pick](const std::string& path) {
        at_frame_end(*host, [pick, path] { pick->on_path(path); });
    });
    dialog->failed.connect(dialog, [host, pick] {
        engine::log_warn(LOG, "the native dialog failed; using the in-game one");
        at_frame_end(*host, [host, pick] { open_in_game(*host, *pick); });
    });
    return true;
}

void open_picker(engine::Node& owner, Pick pick, bool native) {
    // The native dialog's slots run after this returns, and either may need the request: the path
    // slot to finish it, the failure slot to reopen it in the game. Sharing it keeps it alive for
    // both.
    auto shared = std::make_shared<Pick>(std::move(pick));
    if (native && open_native(owner, shared)) return;
    open_in_game(owner, *shared);
}

}  // namespace

std::vector<engine::FileFilter> FileTransfer::filters() {
    return {{"Bramblewick story", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}};
}

std::filesystem::path FileTransfer::start_folder(const std::filesystem::path& fallback) {
    std::error_code ec;
    std::filesystem::path documents = engine::documents_folder();
    // With an error code passed, a folder that can't be examined counts as no folder and gives
    // `fallback` instead of throwing.
    if (!documents.empty() && std::filesystem::is_directory(documents, ec)) return documents;
    return fallback;
}

void FileTransfer::write(engine::Node& owner, const std::string& title,
                         const std::string& suggested_name, std::string text,
                         const FileTransferPlace& place,
                         std::function<void(const WrittenFile&)> on_done) {
    if (engine::BrowserBridge::available()) {
        bool offered = engine::BrowserBridge().offer_download(suggested_name, text, "text/plain");
        if (on_done) on_done({offered, {}});
        return;
    }
    // std::function needs a copyable callable and may copy it, so the text sits behind a shared
    // pointer: copies of the callback then share one body.
    auto body = std::make_shared<std::string>(std::move(text));
    open_picker(owner,
                {engine::FileDialogMode::SAVE, title, suggested_name, place.folder,
                 [body, done = std::move(on_done)](const std::string& path) {
                     bool ok = write_text(path, *body);
                     if (done) done({ok, path});
                 }},
                place.native_dialogs);
}

void FileTransfer::read(engine::Node& owner, const std::string& title,
                        const FileTransferPlace& place,
                        std::function<void(const PickedText&)> on_text) {
    if (engine::BrowserBridge::available()) {
        engine::BrowserBridge().start_pick({".bwick", ".txt", "text/plain"});
        await_page_pick(
            owner, [] { return engine::BrowserBridge().poll_pick(); },
            [got = std::move(on_text)](const std::string& text) {
                if (got) got({text, false});
            });
        return;
    }
    open_picker(owner,
                {engine::FileDialogMode::OPEN, title, "", place.folder,
                 [got = std::move(on_text)](const std::string& path) {
                     if (got) got(read_text(path));
                 }},
                place.native_dialogs);
}

void FileTransfer::await_page_pick(engine::Node& owner,
                                   std::function<std::optional<std::string>()> poll,
                                   std::function<void(const std::string&)> on_text) {
    engine::SceneTree* tree = owner.tree();
    // Without a tree there is no timer to poll from, and `on_text` is never called.
    if (!tree) return;
    std::shared_ptr<engine::Timer> timer =
        tree->create_timer(PICK_POLL_SECONDS, &owner, false, false);
    // The timer's own slot holds it weakly: the tree keeps it while it runs.
    std::weak_ptr<engine::Timer> weak = timer;
    // 180 s at 0.25 s a poll gives 720 tries. The count sits behind a pointer because the slot is
    // not a mutable lambda and could not change a plain captured int.
    auto polls_left = std::make_shared<int>(int(PICK_GIVE_UP_SECONDS / PICK_POLL_SECONDS));
    timer->timeout.connect(&owner,
                           [weak, polls_left, poll = std::move(poll), got = std::move(on_text)] {
                               std::shared_ptr<engine::Timer> running = weak.lock();
                               if (!running) return;
                               std::optional<std::string> answer = poll();
                               // No value means the page hasn't answered yet, while an empty
                               // string is an answer and ends the polling below. The 720th poll
                               // without a value stops the timer.
                               if (!answer) {
                                   if (--*polls_left <= 0) running->stop();
                                   return;
                               }
                               running->stop();
                               if (!answer->empty() && got) got(*answer);
                           });
}

bool FileTransfer::write_text(const std::string& path, const std::string& text) {
    // Binary mode writes the bytes as they are, with no line-end conversion, and the unique_ptr
    // closes the file on every return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        engine::log_warn(LOG, "could not write " + path + " (error " + std::to_string(errno) + ")");
        return false;
    }
    // A short write or a failed flush is a failed save, not a silent half file.
    bool ok = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // The flush stands first in the && so that it runs even after a short write; bytes that
    // fwrite() only buffered, yet counted as written, may fail to reach the file here.
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok)
        engine::log_warn(LOG, "could not write " + path + " (error " + std::to_string(errno) + ")");
    return ok;
}

PickedText FileTransfer::read_text(const std::string& path) {
    // read_file() tells failure only by an empty optional, so this open comes first to get an
    // error number for the log.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) {
        engine::log_warn(LOG, "could not read " + path + " (error " + std::to_string(errno) + ")");
        return {};
    }
    std::fclose(probe);
    std::optional<std::string> text = engine::read_file(path, MAX_READ_BYTES);
    if (text) return {std::move(*text), false};
    std::error_code ec;
    // The size tells why the read gave nothing: over MAX_READ_BYTES (16 << 20 = 16777216 bytes)
    // sets `too_large`, while a file within the limit, or one whose size can't be had, is reported
    // as unreadable.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > MAX_READ_BYTES) {
        engine::log_warn(LOG, "did not read " + path + ": " + std::to_string(size) +
                                  " bytes is longer than any story file");
        return {{}, true};
    }
    engine::log_warn(LOG, "could not read " + path);
    return {};
}

}  // namespace game
