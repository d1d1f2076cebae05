#pragma once
// The journal: the full-screen book in which the player looks up every guest, recipe,
// plant and skill. Side tabs choose a section, sub-tabs the guest pages; each section or
// sub-tab is a page object that rebuilds itself when the book refreshes it. The book owns
// the shown guest, the photo picker and the note. Built over "scenes/ui/journal.json"; it
// joins the group "journal", holds the day while open and saves the story on closing.

#include "game/ui/journal/journal_tab_look.h"
#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Control;
class TextureRect;
}  // namespace engine

namespace game {

class JournalNotePopup;
class JournalPage;
class JournalPhotoPicker;
class JournalTap;
class Services;

class Journal : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/journal.json";
    static constexpr const char* GROUP = "journal";
    static constexpr const char* PAGE_TURN_SOUND = "page_turn";
    static constexpr std::array<std::string_view, 7> PAGES = {
        "GuestProfile", "GuestStory", "GuestDecor", "Drinks", "Food", "Plants", "Skills"};

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // book stays closed.
    Journal(Services& services, std::unique_ptr<engine::Control> layout);
    ~Journal() override;

    void open() override { open({}, {}); }
    // An unknown section keeps the current one; an unmet guest is ignored.
    void open(std::string_view section, std::string_view character_id);
    void close();

    // The guest shown on the guest pages; empty while nobody has been met.
    const std::string& guest_id() const { return guest_id_; }
    void select_guest(const std::string& id);
    void open_photo_picker();
    void show_note(const std::string& title, const std::string& text);

    const std::string& section() const { return section_; }
    const std::string& sub_tab() const { return sub_tab_; }
    // Shows only the chosen page and rebuilds it.
    void refresh_page();

    Services& services() const { return services_; }
    JournalPage* page(std::string_view name) const;
    JournalPage* current_page() const;
    engine::Control* stage() const { return stage_; }
    JournalPhotoPicker* photo_picker() const { return picker_; }
    JournalNotePopup* note_popup() const { return note_; }
    JournalTap* side_tab(std::string_view section) const;
    JournalTap* sub_tab_box(std::string_view sub_tab) const;
    const journal::TabLayout& tab_layout() const { return tab_layout_; }

    // Scripts: "open" with "", a section, or a section and a guest id; "close".
    bool automation_call(std::string_view action, std::string_view argument) override;

  protected:
    void ready() override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void install_pages();
    void wire();
    void build_tabs();
    void fit_stage();
    void show_section(const std::string& section);
    void choose_sub_tab(const std::string& sub_tab);
    void style_side_tabs();
    void style_sub_tabs();
    void translate_tabs();
    void guest_news(const std::string& character_id);
    void play_page_turn() const;

    Services& services_;
    journal::TabLayout tab_layout_;
    std::string guest_id_;
    std::string section_ = "guests";
    std::string sub_tab_ = "profile";

    engine::Control* stage_ = nullptr;
    engine::Control* side_tabs_ = nullptr;
    engine::Control* sub_tabs_ = nullptr;
    engine::Control* pages_ = nullptr;
    engine::Button* close_button_ = nullptr;
    JournalPhotoPicker* picker_ = nullptr;
    JournalNotePopup* note_ = nullptr;

    std::vector<JournalTap*> side_tab_boxes_;
    std::vector<engine::Vec2> side_tab_sizes_;
    std::vector<JournalTap*> sub_tab_boxes_;
    bool tabs_built_ = false;
};

}  // namespace game
