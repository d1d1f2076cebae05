#pragma once
// The in-game file picker for systems without native dialogs: a modal plate
// at 80 % of the screen listing one folder (folders first, then the files the
// chosen filter lets through), with Up, a name field in save mode, and OK and
// Cancel. A double click or Return on a file takes it at once, and saving over a
// file that is there asks first. It reports the picked path through a signal,
// never by waiting.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/file_filter.h"
#include "engine/ui/modal_layer.h"

namespace engine {

class Button;
class ConfirmationDialog;
class HBoxContainer;
class Label;
class LineEdit;
class VBoxContainer;

class FileDialog : public ModalLayer {
  public:
    explicit FileDialog(std::string name = "FileDialog");
    const char* theme_type_name() const override { return "FileDialog"; }

    void set_mode(FileDialogMode mode);
    FileDialogMode mode() const { return mode_; }
    void set_title(std::string title);
    void set_filters(std::vector<FileFilter> filters);
    const std::vector<FileFilter>& filters() const { return filters_; }
    void select_filter(int index);
    int selected_filter() const { return filter_; }
    // Lists `dir` (an unreadable one lists nothing and says so).
    void set_folder(const std::filesystem::path& dir);
    const std::filesystem::path& folder() const { return folder_; }
    // The name field's text (save mode) or the picked file's name (open mode).
    void set_file_name(std::string name);
    std::string file_name() const;

    void go_up();
    // The entries listed now, folders first; folders end in "/".
    std::vector<std::string> entries() const;
    // What a press on the row of `entry` does: enter a folder, pick a file.
    void activate_entry(const std::string& entry);
    // A double click or Return on the row of `entry`: a file is picked and taken.
    void open_entry(const std::string& entry);
    // OK: reports the folder joined with the name, when the name is a plain file name;
    // in save mode a file already there is replaced only after the player agrees.
    void confirm();
    void cancel();
    // The question before a file is replaced, once asked.
    ConfirmationDialog* replace_confirmation() const { return replace_; }

    bool gui_input(const InputEvent& event) override;

    Signal<const std::string&> file_selected;
    Signal<> canceled;

  private:
    void rebuild_list();
    void rebuild_filters();
    void update_ok();
    void ask_to_replace(const std::string& name);
    void report(const std::string& path);
    static bool plain_name(const std::string& name);
    // Runs `fn` at the end of the frame (now, outside a tree), unless this dialog is gone.
    void later(std::function<void()> fn);

    FileDialogMode mode_ = FileDialogMode::OPEN;
    std::vector<FileFilter> filters_;
    int filter_ = 0;
    std::filesystem::path folder_;
    std::vector<std::string> entries_;
    std::string picked_;

    Label* title_ = nullptr;
    Label* path_ = nullptr;
    HBoxContainer* filter_row_ = nullptr;
    VBoxContainer* rows_ = nullptr;
    Label* empty_note_ = nullptr;
    LineEdit* name_ = nullptr;
    Button* ok_ = nullptr;
    ConfirmationDialog* replace_ = nullptr;
    ScopedConnection replace_binding_;
};

}  // namespace engine
