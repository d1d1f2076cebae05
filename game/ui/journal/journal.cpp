/*
 * Runs the book around three strings: the section, the sub-tab and the shown guest. Taps, scripts
 * and outside callers change one of them and end in refresh_page, which shows the page that
 * section and sub-tab name and lets it rebuild itself from the book. The constructor swaps the
 * layout's slots for page objects, makes the picker and note, then connects the signals; the tabs
 * follow once there is a gui. Photo choices and cleared unseen marks go straight into the game
 * state, and closing saves it.
 */
#include "game/ui/journal/journal.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_note_popup.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "Journal";

// Replaces only the alpha of the box's tint, so a colour set elsewhere survives restyling.
void apply_look(engine::Control& box, const journal::TabLook& look) {
    box.set_position(look.rect.position);
    box.set_size(look.rect.size);
    engine::Color tint = box.modulate();
    tint.a = look.opacity;
    box.set_modulate(tint);
}

}  // namespace

Journal::Journal(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("Journal", LOG, "book", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // The group is joined before this check, so a book without a usable layout is still a member.
    // Its picker_ and note_ then stay null, which is why open and close test wired() before
    // touching anything.
    if (!adopt_layout(std::move(layout), "no book layout; the journal stays closed")) return;
    install_pages();
    picker_ = layer()->make_child<JournalPhotoPicker>(services_);
    note_ = layer()->make_child<JournalNotePopup>();
    // Comes last because it connects to signals of the close button, the picker and the layer,
    // which must exist by now.
    wire();
}

Journal::~Journal() = default;

void Journal::find_card_parts(LayoutParts& parts) {
    parts.find(stage_, "Stage");
    parts.find(side_tabs_, "Stage/SideTabs");
    parts.find(sub_tabs_, "Stage/SubTabs");
    parts.find(pages_, "Stage/Pages");
    parts.find(close_button_, "Stage/Close");
    // The slots are looked up only so that a missing one counts as a missing part. The pointers
    // are dropped, since install_pages fetches each slot again without a null check and then
    // replaces it.
    for (std::string_view name : PAGES) {
        engine::Control* slot = nullptr;
        parts.find(slot, "Stage/Pages/" + std::string(name));
    }
}

// Each scene slot gives way to its page object, which keeps the slot's parts.
void Journal::install_pages() {
    for (std::string_view name : PAGES) {
        auto* slot = pages_->get_node_as<engine::Control>(name);
        // Remembered before the slot leaves, so that the page can take the same place among its
        // siblings.
        const int index = slot->get_index();
        std::unique_ptr<JournalPage> page = make_journal_page(std::string(name), services_);
        // Must come before remove_child, whose result is not kept: the parts have to be handed
        // over while the slot is still there.
        page->take_slot(*slot);
        pages_->remove_child(slot);
        engine::Node* added = pages_->add_child(std::move(page));
        pages_->move_child(added, index);
        // page() finds pages by this name, so it has to match the entry in PAGES.
        added->set_name(std::string(name));
        static_cast<JournalPage*>(added)->set_visible(false);
    }
}

void Journal::wire() {
    resized.connect(this, [this] { fit_stage(); });
    close_button_->pressed.connect(this, [this] { close(); });
    layer()->dismissed.connect(this, [this] { close(); });
    picker_->chosen.connect(this, [this](const std::string& file) {
        // Without a guest the photo would be filed under an empty id.
        if (guest_id_.empty()) return;
        services_.game_state().journal_photos[guest_id_] = file;
        refresh_page();
    });
    picker_->emptied.connect(this, [this] {
        services_.game_state().journal_photos.erase(guest_id_);
        refresh_page();
    });
    services_.storybook_system().entry_added.connect(
        this, [this](const std::string& id, const std::string&) { guest_news(id); });
    services_.relationship_system().secret_item_unlocked.connect(
        this, [this](const std::string& id, const std::string&) { guest_news(id); });
    // The tabs are built once, so their tooltips are translated again even while the book is
    // closed. The page can wait, as opening refreshes it.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        translate_tabs();
        if (is_open()) refresh_page();
    });
}

void Journal::ready() {
    ModalPanel::ready();
    if (!wired()) return;
    build_tabs();
    fit_stage();
}

void Journal::build_tabs() {
    // Both ready and open call this, and the flag is set only once a gui exists, so a first call
    // made too early is repeated later without building the tabs twice.
    if (tabs_built_ || !gui()) return;
    tabs_built_ = true;
    for (std::size_t i = 0; i < journal::SECTIONS.size(); ++i) {
        const std::string section(journal::SECTIONS[i]);
        auto* tab =
            side_tabs_->make_child<JournalTap>(section, services_.touch_scroll(), [this, section] {
                // A tap on the current section makes no sound and rebuilds nothing.
                if (section == section_) return;
                play_page_turn();
                show_section(section);
            });
        engine::TextureRect* picture =
            JournalShared::art(*tab, "Picture",
                               std::string(journal::UI_DIR) + journal::SIDE_TAB_DIR +
                                   std::string(journal::SIDE_TAB_ART[i]),
                               {}, journal::ART_SCALE);
        // Both lists grow in step with SECTIONS and are read by its index. The picture's own size
        // is kept because styling resizes the box.
        side_tab_boxes_.push_back(tab);
        side_tab_sizes_.push_back(picture->size());
    }
    for (std::string_view id : journal::SUB_TABS) {
        const std::string sub(id);
        auto* tab = sub_tabs_->make_child<JournalTap>(sub, services_.touch_scroll(), [this, sub] {
            if (sub == sub_tab_) return;
            play_page_turn();
            choose_sub_tab(sub);
        });
        // Starts without a picture, as style_sub_tabs picks the art by whether the tab is open.
        JournalShared::art(*tab, "Picture", "", {}, journal::ART_SCALE);
        sub_tab_boxes_.push_back(tab);
    }
    translate_tabs();
    style_side_tabs();
    style_sub_tabs();
}

void Journal::translate_tabs() {
    const Locale& locale = services_.locale();
    for (std::size_t i = 0; i < side_tab_boxes_.size(); ++i)
        side_tab_boxes_[i]->set_tooltip_text(locale.t(journal::SECTION_NAMES[i]));
    for (std::size_t i = 0; i < sub_tab_boxes_.size(); ++i)
        sub_tab_boxes_[i]->set_tooltip_text(locale.t(journal::SUB_TAB_NAMES[i]));
}

void Journal::fit_stage() {
    if (!stage_) return;
    const engine::Vec2 window = size();
    if (window.x <= 0 || window.y <= 0) return;
    // The smaller ratio keeps the whole stage visible. A window of 1920 × 1200 gives 1.5 and 1.67,
    // so the stage is drawn at 1920 × 1080 and sits 60 units down.
    const float s = std::min(window.x / journal::STAGE.x, window.y / journal::STAGE.y);
    stage_->set_size(journal::STAGE);
    stage_->set_scale({s, s});
    stage_->set_position((window - journal::STAGE * s) * 0.5f);
}

void Journal::style_side_tabs() {
    for (std::size_t i = 0; i < side_tab_boxes_.size(); ++i)
        apply_look(*side_tab_boxes_[i],
                   journal::side_tab_look(tab_layout_, static_cast<int>(i),
                                          journal::SECTIONS[i] == section_, side_tab_sizes_[i]));
}

void Journal::style_sub_tabs() {
    for (std::size_t i = 0; i < sub_tab_boxes_.size(); ++i) {
        JournalTap& tab = *sub_tab_boxes_[i];
        const bool open = journal::SUB_TABS[i] == sub_tab_;
        auto* picture = tab.get_node_as<engine::TextureRect>("Picture");
        const std::string path = std::string(journal::UI_DIR) + journal::SUB_TAB_DIR +
                                 std::string(journal::SUB_TAB_ART[i]) +
                                 (open ? "_selected.png" : "_normal.png");
        // A missing picture leaves the tab as it was.
        engine::TextureRegion shown = JournalShared::tex(tab, path);
        if (shown.valid()) {
            picture->set_texture(shown);
            picture->set_size(shown.size() * journal::ART_SCALE);
        }
        // Reads the picture's size after the swap above, so the look is worked out for the art now
        // shown.
        apply_look(tab, journal::sub_tab_look(tab_layout_, static_cast<int>(i), open,
                                              picture->size(), sub_tabs_->position().y));
    }
}

// The guest is settled in steps: the one asked for if met, else the one shown last, else the first
// met, else none. That comes before show_section, because the page rebuilds from guest_id_ there.
void Journal::open(std::string_view section, std::string_view character_id) {
    if (!wired()) return;
    show_layer();
    build_tabs();
    fit_stage();
    if (!character_id.empty() && JournalShared::is_met(services_, character_id))
        guest_id_ = std::string(character_id);
    if (guest_id_.empty() || !JournalShared::is_met(services_, guest_id_)) {
        std::vector<std::string> met = JournalShared::met_ids(services_);
        guest_id_ = met.empty() ? std::string() : met.front();
    }
    // The guest counts as seen on opening, whichever section comes up.
    if (!guest_id_.empty()) std::erase(services_.game_state().unseen_storybook, guest_id_);
    show_section(journal::is_section(section) ? std::string(section) : section_);
}

void Journal::close() {
    if (!wired()) return;
    picker_->hide();
    note_->hide();
    hide_layer();
    services_.save_system().save();
}

void Journal::select_guest(const std::string& id) {
    // An unmet id is refused here too, so that a page cannot bring up a guest the player does not
    // know.
    if (id == guest_id_ || !JournalShared::is_met(services_, id)) return;
    guest_id_ = id;
    std::erase(services_.game_state().unseen_storybook, id);
    play_page_turn();
    refresh_page();
}

void Journal::open_photo_picker() {
    if (guest_id_.empty()) return;
    const auto& frames = services_.game_state().journal_photos;
    auto framed = frames.find(guest_id_);
    // The picker gets the guest's present photo, or an empty string when none is framed.
    picker_->fill(framed == frames.end() ? std::string() : framed->second);
}

void Journal::show_note(const std::string& title, const std::string& text) {
    note_->show_note(title, text);
}

void Journal::show_section(const std::string& section) {
    // Set first, since the styling and the choice of page below read the field. sub_tab_ is left
    // alone, so coming back to the guests finds the same sub-tab.
    section_ = section;
    sub_tabs_->set_visible(section_ == "guests");
    style_side_tabs();
    style_sub_tabs();
    refresh_page();
}

void Journal::choose_sub_tab(const std::string& sub_tab) {
    sub_tab_ = sub_tab;
    style_sub_tabs();
    refresh_page();
}

void Journal::refresh_page() {
    const std::string_view chosen = journal::page_for(section_, sub_tab_);
    // All pages but the chosen one are hidden and not refreshed, so a hidden page may hold old
    // content until it is chosen again.
    for (std::string_view name : PAGES)
        if (JournalPage* p = page(name)) p->set_visible(name == chosen);
    if (JournalPage* shown = page(chosen)) shown->refresh(*this);
}

void Journal::guest_news(const std::string& character_id) {
    // News about another guest, or while another section is shown, needs no rebuild: that page is
    // refreshed when it next comes up.
    if (is_open() && section_ == "guests" && character_id == guest_id_) refresh_page();
}

void Journal::play_page_turn() const {
    services_.sfx().play_ui(PAGE_TURN_SOUND);
}

JournalPage* Journal::page(std::string_view name) const {
    return pages_ ? pages_->get_node_as<JournalPage>(name) : nullptr;
}

JournalPage* Journal::current_page() const {
    return page(journal::page_for(section_, sub_tab_));
}

JournalTap* Journal::side_tab(std::string_view section) const {
    return side_tabs_ ? side_tabs_->get_node_as<JournalTap>(section) : nullptr;
}

JournalTap* Journal::sub_tab_box(std::string_view sub_tab) const {
    return sub_tabs_ ? sub_tabs_->get_node_as<JournalTap>(sub_tab) : nullptr;
}

// The argument is split at its first space: "guests x" opens the guests at x, and " x" keeps the
// section and changes only the guest. Both actions report true even if the book could not open.
bool Journal::automation_call(std::string_view action, std::string_view argument) {
    if (action == "close") {
        close();
        return true;
    }
    if (action != "open") return ModalPanel::automation_call(action, argument);
    const std::size_t space = argument.find(' ');
    if (space == std::string_view::npos)
        open(argument, {});
    else
        open(argument.substr(0, space), argument.substr(space + 1));
    return true;
}

}  // namespace game
