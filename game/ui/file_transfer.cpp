#include "game/ui/file_transfer.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/ui/file_dialog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace game {

namespace {

constexpr const char* LOG = "FileTransfer";
constexpr const char* DIALOG_NAME = "FileTransferDialog";

engine::FileDialog* open_dialog(engine::Node& owner, engine::FileDialogMode mode,
                                const std::string& title, const std::filesystem::path& folder) {
    auto* dialog = owner.make_child<engine::FileDialog>(DIALOG_NAME);
    dialog->set_mode(mode);
    dialog->set_title(title);
    dialog->set_filters(FileTransfer::filters());
    dialog->set_folder(folder);
    dialog->canceled.connect(dialog, [dialog] { dialog->queue_free(); });
    dialog->popup();
    return dialog;
}

}  // namespace

std::vector<engine::FileFilter> FileTransfer::filters() {
    return {{"Bramblewick story", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}};
}

std::filesystem::path FileTransfer::start_folder(const std::filesystem::path& fallback) {
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (home && *home) {
        std::filesystem::path documents = std::filesystem::path(home) / "Documents";
        if (std::filesystem::is_directory(documents, ec)) return documents;
    }
    return fallback;
}

engine::FileDialog* FileTransfer::write(engine::Node& owner, const std::string& title,
                                        const std::string& suggested_name, std::string text,
                                        const std::filesystem::path& folder,
                                        std::function<void(bool)> on_done) {
    engine::FileDialog* dialog = open_dialog(owner, engine::FileDialogMode::SAVE, title, folder);
    dialog->set_file_name(suggested_name);
    dialog->file_selected.connect(dialog, [dialog, text = std::move(text),
                                           done = std::move(on_done)](const std::string& path) {
        bool ok = write_text(path, text);
        dialog->queue_free();
        if (done) done(ok);
    });
    return dialog;
}

engine::FileDialog* FileTransfer::read(engine::Node& owner, const std::string& title,
                                       const std::filesystem::path& folder,
                                       std::function<void(const std::string&)> on_text) {
    engine::FileDialog* dialog = open_dialog(owner, engine::FileDialogMode::OPEN, title, folder);
    dialog->file_selected.connect(dialog,
                                  [dialog, got = std::move(on_text)](const std::string& path) {
                                      std::string text = read_text(path);
                                      dialog->queue_free();
                                      if (got) got(text);
                                  });
    return dialog;
}

bool FileTransfer::write_text(const std::string& path, const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        engine::log_warn(LOG, "could not write " + path + " (error " + std::to_string(errno) + ")");
        return false;
    }
    // A short write or a failed flush is a failed save, not a silent half file.
    bool ok = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok)
        engine::log_warn(LOG, "could not write " + path + " (error " + std::to_string(errno) + ")");
    return ok;
}

std::string FileTransfer::read_text(const std::string& path) {
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) {
        engine::log_warn(LOG, "could not read " + path + " (error " + std::to_string(errno) + ")");
        return {};
    }
    std::fclose(probe);
    std::optional<std::string> text = engine::read_file(path, MAX_READ_BYTES);
    if (!text) {
        engine::log_warn(LOG, "could not read " + path + " (too large or unreadable)");
        return {};
    }
    return *text;
}

}  // namespace game
