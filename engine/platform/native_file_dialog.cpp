#include "engine/platform/native_file_dialog.h"

#include "engine/core/log.h"

namespace engine {

namespace {

// zenity and kdialog both say 0 for a choice and 1 for a cancel.
constexpr int CHOSE = 0;
constexpr int CANCELLED = 1;

std::string without_line_end(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

NativeFileDialog::NativeFileDialog(std::vector<std::string> argv)
    : Node("NativeFileDialog"), argv_(std::move(argv)) {
    // The settings panel pauses the game while a dialog may be open.
    set_process_mode(ProcessMode::ALWAYS);
}

bool NativeFileDialog::open() {
    std::string error;
    if (!process_.start(argv_, error)) {
        log_warn("NativeFileDialog", error);
        return false;
    }
    return true;
}

void NativeFileDialog::ready() {
    set_process(true);
}

void NativeFileDialog::process(double) {
    if (answered_ || !process_.running()) return;
    process_.poll();
    if (process_.finished()) finish();
}

void NativeFileDialog::finish() {
    answered_ = true;
    std::string path = without_line_end(process_.output());
    int code = process_.exit_code();
    if (code == CHOSE && !path.empty()) {
        path_chosen.emit(path);
    } else if (code == CANCELLED) {
        cancelled.emit();
    } else {
        // A tool that breaks (no display, a crash) must not leave the player with nothing.
        log_warn("NativeFileDialog", argv_[0] + " ended with " + std::to_string(code) +
                                         (path.empty() ? " and no path" : ""));
        failed.emit();
    }
    queue_free();
}

// A dialog whose owner goes away is closed with it.
void NativeFileDialog::exit_tree() {
    process_.stop();
}

}  // namespace engine
