/*
 * Shows one folder as pressable rows and reports the chosen or typed path through a signal. A
 * change of folder or filter reads the directory again and replaces the rows; pressing a row
 * either enters a folder or sets the picked name, and each change of name re-evaluates the OK
 * button. Confirming joins the folder and the name, asks first if a save would replace something,
 * then hides and emits. Handlers that end in a rebuild go through the deferred queue, because the
 * rebuild removes the button still emitting.
 */
#include "engine/ui/file_dialog.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/accept_dialog.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr float SIDE_GAP = 0.1f;  // the plate covers the middle 80 %

// Key repeats don't count, so holding Return down opens an entry once.
bool is_activation_key(const InputEvent& e) {
    return e.type == InputType::KEY && e.pressed && !e.repeat &&
           (e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER || e.keycode == SDLK_SPACE);
}

// A listed entry: a press picks it, and a double click or a key on the focused row
// opens it. The second press of a double click counts only on the row that took the
// first: a folder entered by the first puts a new row under the pointer, which lets
// that press go by rather than enter the folder below.
class EntryRow : public Button {
  public:
    using Button::Button;

    Signal<> opened;

    bool gui_input(const InputEvent& e) override {
        if (e.is_button_press(MOUSE_LEFT)) {
            // A fresh row has `clicked_` false, so the second half of a double click that began on
            // another row is used up here and the base button never sees it.
            if (e.double_click && !clicked_) return true;
            second_press_ = e.double_click;
        }
        // Both are read before the base class handles the event, since that handling may change
        // the held or focused state.
        const bool held = is_held();
        const bool by_key = is_activation_key(e) && has_focus() && !is_disabled();
        const bool used = Button::gui_input(e);
        if (e.is_button_release(MOUSE_LEFT) && held && has_point(e.position)) {
            clicked_ = true;
            // On one row the sequence is press, release (`clicked_` set), press with
            // `double_click`, release: only that last release emits. It comes after the base
            // handling, so whatever the base emits on a release goes out before `opened`.
            if (second_press_) opened.emit();
        }
        if (by_key) opened.emit();
        return used;
    }

  private:
    // Never reset: a rebuilt list makes new rows, and those start at false again.
    bool clicked_ = false;
    bool second_press_ = false;
};

}  // namespace

FileDialog::FileDialog(std::string name) : ModalLayer(std::move(name)) {
    auto* plate = make_child<PanelContainer>("Plate");
    plate->set_theme_type_variation("CafePlate");
    // Anchors are fractions of the parent and the offsets stay zero: in a parent 1000 wide the
    // side edges stand at 100 and 900.
    plate->set_anchor(SIDE_LEFT, SIDE_GAP);
    plate->set_anchor(SIDE_TOP, SIDE_GAP);
    plate->set_anchor(SIDE_RIGHT, 1 - SIDE_GAP);
    plate->set_anchor(SIDE_BOTTOM, 1 - SIDE_GAP);
    auto* column = plate->make_child<VBoxContainer>("Column");
    title_ = column->make_child<Label>("Title");
    title_->set_theme_type_variation("BoardTitle");
    auto* path_row = column->make_child<HBoxContainer>("PathRow");
    auto* up = path_row->make_child<Button>("Up", "⬆");
    up->set_theme_type_variation("IconButton");
    up->pressed.connect(this, [this] { go_up(); });
    path_ = path_row->make_child<Label>("Path");
    path_->set_theme_type_variation("CafeSub");
    // A path is data, so it must not be looked up as translatable text.
    path_->set_auto_translate(false);
    path_->set_ellipsis(true);
    path_->set_h_size_flags(SIZE_EXPAND_FILL);
    path_->set_valign(VAlign::CENTER);
    filter_row_ = column->make_child<HBoxContainer>("Filters");
    auto* list = column->make_child<ScrollContainer>("List");
    list->set_v_size_flags(SIZE_EXPAND_FILL);
    rows_ = list->make_child<VBoxContainer>("Rows");
    rows_->set_h_size_flags(SIZE_EXPAND_FILL);
    empty_note_ = column->make_child<Label>("Empty", "This folder can't be read.");
    empty_note_->set_theme_type_variation("CafeSub");
    empty_note_->hide();
    name_ = column->make_child<LineEdit>("FileName");
    name_->text_changed.connect(this, [this](const std::string&) { update_ok(); });
    name_->text_submitted.connect(this, [this](const std::string&) { confirm(); });
    auto* buttons = column->make_child<HBoxContainer>("Buttons");
    buttons->set_alignment(BoxAlignment::END);
    auto* cancel_button = buttons->make_child<Button>("Cancel", "Cancel");
    cancel_button->set_theme_type_variation("IconButton");
    cancel_button->pressed.connect(this, [this] { cancel(); });
    ok_ = buttons->make_child<Button>("OK", "Open");
    ok_->set_theme_type_variation("PrimaryButton");
    ok_->pressed.connect(this, [this] { confirm(); });
    // Closing by way of the modal layer takes the same route as the Cancel button, so listeners
    // get `canceled` either way.
    dismissed.connect(this, [this] { cancel(); });
    // Has to follow the creation of `name_` and `ok_`, which it uses.
    set_mode(FileDialogMode::OPEN);
    hide();
}

void FileDialog::later(std::function<void()> fn) {
    if (!tree()) {
        fn();
        return;
    }
    // The queued function captures a raw `this`; the weak token lets the queue skip it when the
    // dialog was destroyed in the meantime.
    std::weak_ptr<void> alive = life_token();
    tree()->call_deferred([alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void FileDialog::set_mode(FileDialogMode mode) {
    mode_ = mode;
    name_->set_visible(mode == FileDialogMode::SAVE);
    ok_->set_text(mode == FileDialogMode::SAVE ? "Save" : "Open");
    // The mode decides whether the name comes from the field or from `picked_`, so the button may
    // change state here.
    update_ok();
}

void FileDialog::set_title(std::string title) {
    title_->set_text(std::move(title));
}

void FileDialog::set_filters(std::vector<FileFilter> filters) {
    filters_ = std::move(filters);
    // The old index may lie beyond the new list, so the choice returns to the first filter before
    // anything is rebuilt.
    filter_ = 0;
    rebuild_filters();
    rebuild_list();
}

void FileDialog::select_filter(int index) {
    if (index < 0 || index >= static_cast<int>(filters_.size())) return;
    filter_ = index;
    rebuild_filters();
    rebuild_list();
}

void FileDialog::rebuild_filters() {
    while (filter_row_->child_count() > 0) filter_row_->remove_child(filter_row_->get_child(0));
    // With one filter or none there is nothing to choose.
    filter_row_->set_visible(filters_.size() > 1);
    for (int i = 0; i < static_cast<int>(filters_.size()); ++i) {
        auto* chip =
            filter_row_->make_child<Button>("Filter" + std::to_string(i), filters_[i].description);
        chip->set_theme_type_variation(i == filter_ ? "TabChipActive" : "TabChip");
        // Later: the chip's own press rebuilds (and frees) it.
        chip->pressed.connect(this, [this, i] { later([this, i] { select_filter(i); }); });
    }
}

void FileDialog::set_folder(const fs::path& dir) {
    std::error_code ec;
    fs::path abs = fs::absolute(dir, ec);
    folder_ = (ec ? dir : abs).lexically_normal();
    // A trailing separator survives normalising: "/home/a/" has no file name and becomes
    // "/home/a". Otherwise going up from it would only give "/home/a" again. The root has no file
    // name either and is left alone.
    if (folder_.has_filename() == false && folder_ != folder_.root_path())
        folder_ = folder_.parent_path();
    // The pick belonged to the previous folder. The name field is not touched, so a typed save
    // name survives browsing.
    picked_.clear();
    rebuild_list();
}

void FileDialog::go_up() {
    if (folder_.empty() || folder_ == folder_.root_path()) return;
    set_folder(folder_.parent_path());
}

std::vector<std::string> FileDialog::entries() const {
    return entries_;
}

void FileDialog::rebuild_list() {
    entries_.clear();
    std::vector<std::string> folders, files;
    std::error_code ec;
    // The error-code overload reports failure through `ec` instead of throwing; a failure part-way
    // through the walk keeps the entries gathered so far.
    fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec);
    bool readable = !ec && !folder_.empty();
    for (; readable && it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string n = it->path().filename().string();
        if (n.empty() || n[0] == '.') continue;  // hidden files stay hidden
        std::error_code type_ec;
        // Folders bypass the filter. An entry whose type can't be read counts as a file. With no
        // filters set, 0 >= 0 lets each file through.
        if (it->is_directory(type_ec))
            folders.push_back(n + "/");
        else if (filter_ >= static_cast<int>(filters_.size()) || filters_[filter_].matches(n))
            files.push_back(n);
    }
    if (!readable && !folder_.empty()) log_warn("FileDialog", "cannot list " + folder_.string());
    // Plain byte order: "Zoo" comes before "apple".
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    entries_ = folders;
    entries_.insert(entries_.end(), files.begin(), files.end());

    path_->set_text(folder_.string());
    empty_note_->set_visible(!readable);
    while (rows_->child_count() > 0) rows_->remove_child(rows_->get_child(0));
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& e = entries_[i];
        // The slash appended above is what tells folders from files from here on; a file name
        // can't contain one.
        bool dir = e.back() == '/';
        auto* row =
            rows_->make_child<EntryRow>("Entry" + std::to_string(i), (dir ? "📁 " : "📄 ") + e);
        row->set_auto_translate(false);
        row->set_theme_type_variation("TrayTile");
        row->set_align(TextAlign::LEFT);
        // Pointer events the row doesn't use are offered to the containers around it.
        row->set_mouse_filter(MouseFilter::PASS);
        // Later: entering a folder frees this row.
        row->pressed.connect(this, [this, e] { later([this, e] { activate_entry(e); }); });
        // Folders have no `opened` handler, as a single press already enters them. The name is
        // captured by value because `entries_` may be rebuilt before the deferred call runs.
        if (!dir) row->opened.connect(this, [this, e] { later([this, e] { open_entry(e); }); });
    }
    update_ok();
}

void FileDialog::activate_entry(const std::string& entry) {
    if (entry.empty()) return;
    if (entry.back() == '/') {
        // Drops the marker: "art/" enters `folder_`/art.
        set_folder(folder_ / entry.substr(0, entry.size() - 1));
        return;
    }
    picked_ = entry;
    if (mode_ == FileDialogMode::SAVE) name_->set_text(entry);
    update_ok();
}

void FileDialog::open_entry(const std::string& entry) {
    if (entry.empty() || entry.back() == '/') return;
    // Picking comes first because `confirm` reads the name back through `file_name`.
    activate_entry(entry);
    confirm();
}

void FileDialog::set_file_name(std::string name) {
    // Fills both sources, so the name holds in either mode; the copy must precede the move below.
    picked_ = name;
    name_->set_text(std::move(name));
    update_ok();
}

std::string FileDialog::file_name() const {
    return mode_ == FileDialogMode::SAVE ? name_->text() : picked_;
}

// Refuses both kinds of separator on every platform, since "../a" would point outside the folder
// being listed.
bool FileDialog::plain_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

void FileDialog::update_ok() {
    ok_->set_disabled(!plain_name(file_name()));
}

void FileDialog::confirm() {
    std::string n = file_name();
    // The name is tested again because Return reaches this without going through the OK button.
    // While the replace question is showing, further confirms do nothing.
    if (!plain_name(n) || (replace_ && replace_->is_visible())) return;
    std::error_code ec;
    if (mode_ == FileDialogMode::SAVE && fs::exists(folder_ / n, ec)) {
        ask_to_replace(n);
        return;
    }
    report((folder_ / n).string());
}

void FileDialog::report(const std::string& path) {
    // Hiding comes before the signal, so a handler may show the dialog again and it stays open.
    hide();
    file_selected.emit(path);
}

void FileDialog::ask_to_replace(const std::string& name) {
    if (!replace_) {
        replace_ = make_child<ConfirmationDialog>("ReplaceConfirmation");
        replace_->set_title("Replace the file?");
        replace_->set_ok_text("Replace");
        replace_->set_destructive(true);
        // The text holds a file name and has already been through `tr`.
        replace_->text_label()->set_auto_translate(false);
    }
    std::string text = tr("“%s” is already in this folder. Replace it?");
    // The name goes in after translation, so the looked-up text stays the same for every file. A
    // translation without "%s" is shown as it is.
    if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    replace_->set_text(text);
    // Fixed when the question is asked, so the answer applies to the file that was named in it.
    const std::string path = (folder_ / name).string();
    // The question box is reused; a handler left from an earlier question would report that
    // question's path too.
    replace_binding_ = replace_->confirmed.connect(this, [this, path] { report(path); });
    replace_->popup_centered();
}

bool FileDialog::gui_input(const InputEvent& e) {
    // Return with no row or button focused takes what the name field or the list holds.
    if (e.type == InputType::KEY && e.pressed && !e.repeat &&
        (e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER)) {
        confirm();
        // Used even when `confirm` refused the name, so the modal layer doesn't see this key.
        return true;
    }
    return ModalLayer::gui_input(e);
}

void FileDialog::cancel() {
    hide();
    canceled.emit();
}

}  // namespace engine
