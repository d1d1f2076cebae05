/*
 * Runs the start screen over an adopted layout: the constructor wires the buttons, lists the saves
 * and reports damaged ones. Continuing a story and starting one both end in `choose`, which sets
 * the current slot and emits `story_chosen` once. Sending and importing share one prompt whose two
 * buttons are bound again at each opening, and an opened file and a pasted code both end in
 * `import_text`. Outcomes are told through one reused notice dialog. The list is rebuilt after an
 * import, a deletion or a language change, since its rows hold finished text.
 */
#include "game/ui/title_screen.h"

#include "engine/core/log.h"
#include "engine/platform/browser_bridge.h"
#include "engine/render/canvas.h"
#include "engine/ui/accept_dialog.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/save/save_code.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/day_title.h"
#include "game/ui/file_transfer.h"
#include "game/ui/settings.h"

namespace game {

namespace {

constexpr const char* LOG = "TitleScreen";
constexpr float ROW_SEPARATION = 8;
// The part of the height the floor takes, from the bottom: on a screen 1000 high the floor starts
// at y 720.
constexpr float FLOOR_SHARE = 0.28f;
constexpr float BOARD_GAP = 150;
const engine::Color WALL_TOP(0.99f, 0.89f, 0.74f);
const engine::Color WALL_BOTTOM(0.95f, 0.74f, 0.58f);
const engine::Color FLOOR(0.58f, 0.38f, 0.26f);
const engine::Color FLOOR_EDGE(0.45f, 0.28f, 0.19f);

// Cuts blanks from both ends: "  Ann \n" begins at 2 and ends at 4, so 3 characters, "Ann", are
// kept. Text of blanks alone returns early as empty, because `substr` throws when its start is
// npos.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}

const char* const SEND_TITLE = "Send this story";
const char* const SEND_HINT =
    "A file carries the whole story, however long it's grown. The save code is quicker, but "
    "note and chat apps trim long text.";
const char* const IMPORT_TITLE = "Bring in a story";
const char* const IMPORT_HINT =
    "Open the file you saved on the other device, or paste a save code you copied there. It "
    "arrives as a new story — nothing here is replaced.";

}  // namespace

TitleScreen::TitleScreen(Services& services, std::unique_ptr<engine::Control> layout,
                         TitleHost host)
    : LayoutPanel("TitleScreen", LOG, "layout"), services_(services), host_(std::move(host)) {
    // Leaving here keeps `wire` from running, which uses the part pointers without testing them.
    if (!adopt_layout(std::move(layout), "no screen layout; the title screen stays empty")) return;
    wire();
    rebuild_list();
    show_start_notices();
}

TitleScreen::~TitleScreen() = default;

// The paths must match the node names in the layout file, so renaming or moving a node there needs
// the same change here.
void TitleScreen::find_parts(LayoutParts& parts) {
    const std::string plate = "Center/Plate/Column/";
    parts.find(picture_, "Picture");
    parts.find(stories_, plate + "Scroll/Stories");
    parts.find(saves_chip_, plate + "SavesChip");
    parts.find(saves_text_, plate + "SavesChip/Text");
    parts.find(new_story_, plate + "Actions/NewStory");
    parts.find(import_, plate + "Actions/Import");
    parts.find(settings_button_, plate + "Actions/Settings");
    const std::string name = "NamePrompt/Center/Plate/Column/";
    parts.find(name_prompt_, "NamePrompt");
    parts.find(name_field_, name + "NameField");
    parts.find(begin_, name + "Buttons/Begin");
    parts.find(name_back_, name + "Buttons/Back");
    const std::string transfer = "TransferPrompt/Center/Plate/Column/";
    parts.find(transfer_prompt_, "TransferPrompt");
    parts.find(transfer_title_, transfer + "Title");
    parts.find(transfer_hint_, transfer + "Hint");
    parts.find(file_button_, transfer + "FileButton");
    parts.find(code_button_, transfer + "CodeButton");
    parts.find(transfer_back_, transfer + "Back");
}

void TitleScreen::wire() {
    // An unset `has_picture` counts as no picture; calling an empty std::function would throw.
    bool picture = host_.has_picture && host_.has_picture(PICTURE_PATH);
    if (picture) picture_->set_texture_path(PICTURE_PATH);
    picture_->set_visible(picture);

    new_story_->pressed.connect(this, [this] { open_name_prompt(); });
    import_->pressed.connect(this, [this] { open_import(); });
    begin_->pressed.connect(this, [this] { begin_story(); });
    // Submitting the field does what the Begin button does. The signal's text is ignored because
    // `begin_story` reads the field itself.
    name_field_->text_submitted.connect(this, [this](const std::string&) { begin_story(); });
    name_back_->pressed.connect(this, [this] { name_prompt_->hide(); });
    name_prompt_->dismissed.connect(this, [this] { name_prompt_->hide(); });
    transfer_back_->pressed.connect(this, [this] { transfer_prompt_->hide(); });
    transfer_prompt_->dismissed.connect(this, [this] { transfer_prompt_->hide(); });
    // The rows and the count were translated when they were built, so a new language means
    // building them again.
    services_.locale().language_changed.connect(this,
                                                [this](const std::string&) { rebuild_list(); });
}

void TitleScreen::draw_control(engine::Canvas& canvas) {
    // While the picture shows, nothing is painted behind it. The pointer is tested first because
    // it is null until the layout's parts are found.
    if (picture_ && picture_->is_visible()) return;
    engine::Vec2 size = this->size();
    float floor_y = size.y * (1.0f - FLOOR_SHARE);
    // The two top corners take one colour and the two bottom corners the other, which shades the
    // wall downwards to the floor line.
    canvas.draw_polygon({{0, 0}, {size.x, 0}, {size.x, floor_y}, {0, floor_y}},
                        {WALL_TOP, WALL_TOP, WALL_BOTTOM, WALL_BOTTOM}, false);
    canvas.draw_rect({0, floor_y, size.x, size.y - floor_y}, FLOOR);
    canvas.draw_rect({0, floor_y, size.x, 8}, FLOOR_EDGE);
    // Boards lean 50 to the left on their way down, so the loop goes one gap past the right edge.
    // At width 880 the line from x 900 starts outside but ends at 850, inside the floor; stopping
    // at the edge would leave it out.
    for (float x = 0; x < size.x + BOARD_GAP; x += BOARD_GAP)
        canvas.draw_line({x, floor_y + 8}, {x - 50, size.y}, FLOOR_EDGE, 2.0f);
}

// Without a wired layout there is no button to connect, so the panel is dropped and `settings()`
// stays null. Meant to be called once: each call adds a panel and connects the button again.
void TitleScreen::attach_settings(std::unique_ptr<Settings> panel) {
    if (!wired() || !panel) return;
    settings_ = static_cast<Settings*>(add_child(std::move(panel)));
    settings_button_->pressed.connect(this, [this] { settings_->open(); });
    settings_button_->show();
}

std::string TitleScreen::tr(const std::string& source) const {
    return services_.locale().t(source);
}

std::string TitleScreen::season(const std::string& season_id) const {
    return season_name(translator(services_.locale()), season_id);
}

// Throws away the old rows and builds new ones from the save system, so pointers to row buttons
// must not be kept across a call. It is public, hence the guard for a screen whose layout was not
// adopted.
void TitleScreen::rebuild_list() {
    if (!wired()) return;
    stories_->remove_all_children();
    std::vector<SaveSummary> saves = services_.save_system().list_saves();
    // The list's parent is hidden with it, so no empty scroll area is left on the plate.
    if (auto* scroll = dynamic_cast<engine::Control*>(stories_->get_parent()))
        scroll->set_visible(!saves.empty());
    if (saves.empty()) {
        saves_chip_->hide();
        // The primary look marks the likeliest next step: New Story when nothing is saved,
        // otherwise the first row's Continue button.
        new_story_->set_theme_type_variation("PrimaryButton");
        return;
    }
    new_story_->set_theme_type_variation("");
    saves_chip_->show();
    // The values go in as strings, in the order of the placeholders: 3 saves read "3 saved
    // stories", one reads "1 saved story".
    saves_text_->set_text(fill(tr("%d saved %s"), {std::to_string(saves.size()),
                                                   tr(saves.size() == 1 ? "story" : "stories")}));
    for (size_t i = 0; i < saves.size(); ++i) add_row(saves[i], i == 0);
}

// The row is named after its slot, not its place in the list: slot 4 gives "Story4" wherever it
// stands.
void TitleScreen::add_row(const SaveSummary& save, bool first) {
    auto* row = stories_->make_child<engine::HBoxContainer>("Story" + std::to_string(save.slot));
    row->set_separation(ROW_SEPARATION);
    auto* go = row->make_child<engine::Button>("Continue");
    // The text is already translated and filled in, so the button must not translate it again.
    go->set_auto_translate(false);
    go->set_text(save.season.empty() ? fill(tr("Continue · Day %d"), {std::to_string(save.day)})
                                     : fill(tr("Continue · Day %d · %s"),
                                            {std::to_string(save.day), season(save.season)}));
    go->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    go->set_theme_type_variation(first ? "PrimaryButton" : "IconButton");
    // Copied for the handlers, because `save` refers to an element of a vector that is gone once
    // `rebuild_list` returns.
    int slot = save.slot;
    go->pressed.connect(this, [this, slot] { choose(slot); });

    auto* send = row->make_child<engine::Button>("Send", "📤");
    send->set_theme_type_variation("IconButton");
    send->set_tooltip_text("Send this story to another device");
    send->pressed.connect(this, [this, slot] { open_send(slot); });

    auto* remove = row->make_child<engine::Button>("Delete", "✕");
    remove->set_theme_type_variation("IconButton");
    remove->set_tooltip_text("Delete this save");
    // Takes the whole summary by value, since the question in the dialog names the day and season
    // as well as needing the slot.
    remove->pressed.connect(this, [this, save] { open_delete(save); });
}

// Said once per start, since the title screen is: a story brought back from its backup
// may have lost its last moments, and one that could not be read at all is missing from
// the list, so the player is told which, and where its text was kept.
void TitleScreen::show_start_notices() {
    SaveSystem& saves = services_.save_system();
    std::vector<std::string> paragraphs;
    for (int slot : saves.restored_slots()) {
        // Starts from a bare summary, so a restored slot that the list lacks still gets a notice,
        // with the default day.
        SaveSummary story;
        story.slot = slot;
        for (const SaveSummary& s : saves.list_saves())
            if (s.slot == slot) story = s;
        std::string day =
            story.season.empty()
                ? fill(tr(DAY_NUMBER), {std::to_string(story.day)})
                : fill(tr("Day %d (%s)"), {std::to_string(story.day), season(story.season)});
        paragraphs.push_back(
            fill(tr("The story from %s was damaged, so it was brought back from its backup. "
                    "The last moments before its last save may be missing."),
                 {day}));
        engine::log_warn(LOG, "slot " + std::to_string(slot) + " came back from its backup");
    }
    // Cleared once the sentences are made, so a later title screen does not tell of the same
    // restores again.
    saves.clear_restored_slots();
    for (const SaveSlots::KeptAside& kept : saves.kept_aside_slots()) {
        // In a browser the folder path would mean nothing to the player, so a phrase stands in for
        // it.
        const std::string folder = engine::BrowserBridge::available()
                                       ? tr("this browser's storage")
                                       : kept.copy.parent_path().string();
        paragraphs.push_back(fill(tr("A story could not be read, so it was kept aside as “%s” "
                                     "in %s. Nothing in it was changed."),
                                  {kept.copy.filename().string(), folder}));
        engine::log_warn(LOG, "slot " + std::to_string(kept.slot) + " could not be read; kept as " +
                                  kept.copy.string());
    }
    if (paragraphs.empty()) return;
    // Joined into one text with blank lines between, because there is a single notice dialog and a
    // second call would overwrite the first message.
    std::string text;
    for (const std::string& paragraph : paragraphs)
        text += (text.empty() ? "" : "\n\n") + paragraph;
    show_notice(text);
}

// The dialog is made at the first notice and reused, each text replacing the last. Its label does
// not translate, so callers pass text that is already translated.
void TitleScreen::show_notice(const std::string& text) {
    if (!notice_) {
        notice_ = make_child<engine::AcceptDialog>("Notice");
        notice_->set_title(NOTICE_TITLE);
        notice_->text_label()->set_autowrap(true);
        notice_->text_label()->set_auto_translate(false);
    }
    notice_->set_text(text);
    notice_->popup_centered();
    engine::log_info(LOG, "notice: " + text);
}

// `chosen_` is never reset, so a second click or a submit after a click cannot emit twice. The
// current slot is set before the signal, so listeners already find it in place.
void TitleScreen::choose(int slot) {
    if (chosen_) return;
    chosen_ = true;
    services_.save_system().current_slot = slot;
    engine::log_info(LOG, "story in slot " + std::to_string(slot) + " chosen");
    story_chosen.emit(slot);
}

void TitleScreen::open_name_prompt() {
    // Starts blank at each opening, so a name typed and abandoned earlier does not come back.
    name_field_->clear();
    name_prompt_->popup();
    name_field_->grab_focus();
}

void TitleScreen::begin_story() {
    // Both the button and the text field lead here, so a call with the prompt closed or a story
    // already chosen does nothing.
    if (!name_prompt_->is_visible() || chosen_) return;
    // The name is in the game state before the new slot is started. A blank name is passed on as
    // an empty string.
    services_.game_state().player_name = trimmed(name_field_->text());
    int slot = services_.save_system().start_new_slot();
    if (slot == SaveSystem::NO_FREE_SLOT) {
        // The prompt stays open behind the notice, with the typed name still in its field.
        show_notice(SaveCode(services_).import_error_message(SaveCode::NO_FREE_SLOT));
        return;
    }
    name_prompt_->hide();
    choose(slot);
}

// Only asks; the deletion waits for the dialog's confirmation. The dialog is built once, while its
// question and its handler are set anew for each save.
void TitleScreen::open_delete(const SaveSummary& save) {
    if (!delete_dialog_) {
        delete_dialog_ = make_child<engine::ConfirmationDialog>("DeleteConfirmation");
        delete_dialog_->set_title("Delete save");
        delete_dialog_->set_ok_text("Delete");
        delete_dialog_->set_destructive(true);
        delete_dialog_->text_label()->set_auto_translate(false);
        delete_dialog_->text_label()->set_autowrap(true);
    }
    delete_dialog_->set_text(
        save.season.empty() ? fill(tr("Delete the story from Day %d?\nThis can't be undone."),
                                   {std::to_string(save.day)})
                            : fill(tr("Delete the story from Day %d (%s)?\nThis can't be undone."),
                                   {std::to_string(save.day), season(save.season)}));
    int slot = save.slot;
    // Assigning the binding replaces the handler of the previous opening. Without that, cancelling
    // on slot 1 and then confirming on slot 2 would delete both.
    delete_binding_ = delete_dialog_->confirmed.connect(this, [this, slot] {
        services_.save_system().delete_slot(slot);
        rebuild_list();
    });
    delete_dialog_->popup_centered();
}

// One prompt serves both sending and importing; the caller supplies the wording and what each
// button does.
void TitleScreen::show_transfer(const Prompt& prompt, std::function<void()> file_action,
                                std::function<void()> code_action) {
    transfer_title_->set_text(prompt.title);
    transfer_hint_->set_text(prompt.hint);
    file_button_->set_text(prompt.file_text);
    code_button_->set_text(prompt.code_text);
    // Each opening binds the pair anew; the click sound listens elsewhere and stays.
    auto bind = [this](engine::Button* button, std::function<void()> action) {
        return button->pressed.connect(this, [this, action = std::move(action)] {
            // Hidden before the action runs, so a notice or file dialog opened by it does not
            // share the screen with the prompt.
            transfer_prompt_->hide();
            action();
        });
    };
    // Replacing the held connections drops the earlier actions; otherwise a prompt opened for one
    // story and then another would act on both.
    file_binding_ = bind(file_button_, std::move(file_action));
    code_binding_ = bind(code_button_, std::move(code_action));
    transfer_prompt_->popup();
    code_button_->grab_focus();
}

void TitleScreen::open_send(int slot) {
    show_transfer(
        {SEND_TITLE, SEND_HINT, "💾 Save to file", "📋 Copy save code"},
        [this, slot] { save_file(slot); }, [this, slot] { copy_code(slot); });
}

void TitleScreen::open_import() {
    show_transfer(
        {IMPORT_TITLE, IMPORT_HINT, "📂 Open a file", "📋 Paste save code"}, [this] { open_file(); },
        [this] { paste_code(); });
}

// An empty code means the slot could not be exported, and no file is asked for. Otherwise the
// outcome comes through the callback, which captures only the screen because `codes` is gone when
// this method returns.
void TitleScreen::save_file(int slot) {
    SaveCode codes(services_);
    std::string code = codes.export_slot_code(slot);
    if (code.empty()) {
        show_notice(tr("Couldn't read that story — nothing was saved."));
        return;
    }
    FileTransfer::write(*this, "Save story to a file", codes.suggested_filename(slot),
                        std::move(code), file_place(), [this](const WrittenFile& written) {
                            show_notice(saved_file_notice(written));
                        });
}

// Where the file went, when the game chose the place: the player has to find it again.
std::string TitleScreen::saved_file_notice(const WrittenFile& written) const {
    if (!written.ok)
        return tr(
            "That file couldn't be written. Try another folder, or use the save code "
            "instead.");
    if (written.path.empty())
        return tr(
            "Story saved to a file. Move it to the other device however you like — cloud "
            "drive, email, a cable — then tap 📥 Import save there.");
    return fill(tr("Story saved to a file in %s. Move it to the other device however you like — "
                   "cloud drive, email, a cable — then tap 📥 Import save there."),
                {written.path.parent_path().string()});
}

// Saving and opening both take their place from here, so they start in the same folder and follow
// the same dialog setting.
FileTransferPlace TitleScreen::file_place() const {
    return {FileTransfer::start_folder(services_.user_dir().path()), host_.native_file_dialogs};
}

void TitleScreen::open_file() {
    FileTransfer::read(*this, "Open a story file", file_place(), [this](const PickedText& file) {
        // Far past any story, as a pasted code of that length would be: cut off or not one.
        if (file.too_large) {
            show_notice(SaveCode(services_).import_error_message(SaveCode::INCOMPLETE));
            return;
        }
        // An empty text stands for a file that could not be read and for one with nothing in it;
        // both get this message.
        if (file.text.empty()) {
            show_notice(
                tr("That file couldn't be read. Try copying it across "
                   "again, or use the save code instead."));
            return;
        }
        import_text(file.text);
    });
}

// The tests run left to right: a failed export leaves the clipboard as it was, and an unset
// clipboard function is not called.
void TitleScreen::copy_code(int slot) {
    std::string code = SaveCode(services_).export_slot_code(slot);
    // A clipboard that refuses the text has copied nothing either.
    if (code.empty() || !host_.set_clipboard_text || !host_.set_clipboard_text(code)) {
        show_notice(tr("Couldn't read that story — nothing was copied."));
        return;
    }
    show_notice(
        tr("Save code copied. Paste it somewhere you can open on the other device — a "
           "note, email or chat — then tap 📥 Import save there.\n\nIf it arrives cut "
           "off, use 💾 Save to file instead."));
}

void TitleScreen::paste_code() {
    std::string text = host_.clipboard_text ? host_.clipboard_text() : std::string();
    // Trimming serves only this test; the importer receives the text as it was pasted.
    if (trimmed(text).empty()) {
        show_notice(
            tr("The clipboard is empty. Copy the save code on the other device first, "
               "then come back."));
        return;
    }
    import_text(text);
}

void TitleScreen::import_text(const std::string& text) {
    SaveCode codes(services_);
    int result = codes.import_code(text);
    // A negative result is an error code that `import_error_message` puts into words; anything
    // else is a success.
    if (result < 0) {
        show_notice(codes.import_error_message(result));
        return;
    }
    // Rebuilt first, because the notice tells the player the story is already in the list.
    rebuild_list();
    show_notice(tr("Story imported. It's in the list above, ready to continue."));
}

}  // namespace game
