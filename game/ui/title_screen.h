#pragma once
// The first screen of every start: the saved stories, a new story after asking the
// player's name, deleting a story, and sending a story to another device or bringing
// one in as a save code. Built over the screen layout "scenes/ui/title_screen.json".

#include "engine/core/signal.h"
#include "game/ui/layout_panel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AcceptDialog;
class Canvas;
class Button;
class ConfirmationDialog;
class Label;
class LineEdit;
class ModalLayer;
class PanelContainer;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;
class Settings;
struct FileTransferPlace;
struct SaveSummary;
struct WrittenFile;

// What the screen needs from the platform; an unset clipboard reads as empty.
struct TitleHost {
    std::function<std::string()> clipboard_text;
    std::function<bool(const std::string&)> set_clipboard_text;
    // Whether the content has a picture at this path.
    std::function<bool(const std::string&)> has_picture;
    // zenity or kdialog may pick story files (never in a headless run).
    bool native_file_dialogs = false;
};

class TitleScreen : public LayoutPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/title_screen.json";
    static constexpr const char* PICTURE_PATH = "assets/sprites/title_bg.png";
    static constexpr const char* NOTICE_TITLE = "Bramblewick";

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // screen stays inert rather than half-wired.
    TitleScreen(Services& services, std::unique_ptr<engine::Control> layout, TitleHost host);
    ~TitleScreen() override;

    // Holds the settings panel and shows the button that opens it.
    void attach_settings(std::unique_ptr<Settings> panel);
    Settings* settings() const { return settings_; }

    // A warm wall and floor behind the plate while the content has no title picture.
    void draw_control(engine::Canvas& canvas) override;

    // A story was chosen and is the current slot: the game screen takes over from here.
    engine::Signal<int> story_chosen;

    // The parts, for tests and scripts.
    engine::VBoxContainer* stories() const { return stories_; }
    engine::ModalLayer* name_prompt() const { return name_prompt_; }
    engine::ModalLayer* transfer_prompt() const { return transfer_prompt_; }
    engine::AcceptDialog* notice() const { return notice_; }
    engine::ConfirmationDialog* delete_confirmation() const { return delete_dialog_; }
    engine::Button* new_story_button() const { return new_story_; }
    engine::Button* import_button() const { return import_; }
    engine::Button* begin_button() const { return begin_; }
    engine::LineEdit* name_field() const { return name_field_; }
    engine::Button* transfer_code_button() const { return code_button_; }
    engine::Button* transfer_file_button() const { return file_button_; }
    engine::Label* saves_text() const { return saves_text_; }
    engine::PanelContainer* saves_chip() const { return saves_chip_; }

    void rebuild_list();
    void show_notice(const std::string& text);
    void open_name_prompt();
    void begin_story();
    void open_delete(const SaveSummary& save);
    void open_send(int slot);
    void open_import();
    void paste_code();
    void import_text(const std::string& text);

  private:
    struct Prompt {
        const char* title;
        const char* hint;
        const char* file_text;
        const char* code_text;
    };

    void find_parts(LayoutParts& parts) override;
    void wire();
    void show_start_notices();
    void add_row(const SaveSummary& save, bool first);
    void show_transfer(const Prompt& prompt, std::function<void()> file_action,
                       std::function<void()> code_action);
    void copy_code(int slot);
    void save_file(int slot);
    std::string saved_file_notice(const WrittenFile& written) const;
    void open_file();
    void choose(int slot);
    FileTransferPlace file_place() const;
    std::string tr(const std::string& source) const;
    std::string season(const std::string& season_id) const;

    Services& services_;
    TitleHost host_;
    bool chosen_ = false;

    engine::TextureRect* picture_ = nullptr;
    engine::VBoxContainer* stories_ = nullptr;
    engine::PanelContainer* saves_chip_ = nullptr;
    engine::Label* saves_text_ = nullptr;
    engine::Button* new_story_ = nullptr;
    engine::Button* import_ = nullptr;
    engine::Button* settings_button_ = nullptr;
    Settings* settings_ = nullptr;
    engine::ModalLayer* name_prompt_ = nullptr;
    engine::LineEdit* name_field_ = nullptr;
    engine::Button* begin_ = nullptr;
    engine::Button* name_back_ = nullptr;
    engine::ModalLayer* transfer_prompt_ = nullptr;
    engine::Label* transfer_title_ = nullptr;
    engine::Label* transfer_hint_ = nullptr;
    engine::Button* file_button_ = nullptr;
    engine::Button* code_button_ = nullptr;
    engine::Button* transfer_back_ = nullptr;

    engine::AcceptDialog* notice_ = nullptr;
    engine::ConfirmationDialog* delete_dialog_ = nullptr;
    engine::ScopedConnection delete_binding_;
    engine::ScopedConnection file_binding_;
    engine::ScopedConnection code_binding_;
};

}  // namespace game
