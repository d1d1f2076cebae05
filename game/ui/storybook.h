#pragma once
// The storybook: a full-screen book about one met guest at a time, chosen by a tab per
// guest. Its first spread holds the profile blocks and the memory page; the guest's
// stories follow on as many spreads as they fill, turned by buttons or swipes. A window
// taller than wide shows one page at a time. Nothing in the café opens it: scripts and
// tests do with "open". Built over "scenes/ui/storybook.json"; it holds the day while
// shown and saves the story on closing.

#include "engine/core/math.h"
#include "game/ui/modal_panel.h"
#include "game/ui/storybook_blocks.h"
#include "game/ui/storybook_rules.h"
#include "game/world/openable_panel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class JournalPhotoPicker;
class MemoryPage;
class PageTurn;
class Services;

class Storybook : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/storybook.json";
    static constexpr const char* GROUP = "storybook";
    static constexpr const char* PAGE_TURN_SOUND = "page_turn";
    static constexpr engine::Vec2 DESIGN_STAGE{980.97f, 696.0f};
    static constexpr float BOOK_RATIO = 1.409437f;
    static constexpr float PAGE_FRAME_X[2] = {0.03f, 0.498f};
    static constexpr float PAGE_FRAME_W[2] = {0.483f, 0.472f};
    static constexpr float PAGE_HEIGHT = 0.850837f;
    static constexpr float PORTRAIT_MARGIN = 20.0f;
    static constexpr int MAX_LAYOUT_WAIT = 6;
    static constexpr float TAB_COLUMN_X[2] = {0.041037f, 0.929806f};
    static constexpr float TAB_COLUMN_TOP = 0.1f;
    static constexpr float TAB_COLUMN_BOTTOM = 0.86f;

    float tab_raise = 4.0f;
    float tab_dim = 0.8f;

    Storybook(Services& services, std::unique_ptr<engine::Control> layout);
    ~Storybook() override;

    void open() override { open(std::string_view{}); }
    // Turns to the guest when met, else to the first met guest.
    void open(std::string_view character_id);
    void close();
    void turn_to_guest(const std::string& id);
    // Starts a page turn to the view; ignored while one runs, for the current view and
    // outside the views.
    void go_to(int view);

    const std::string& guest() const { return guest_; }
    const storybook::Paging& paging() const { return paging_; }
    // Story indices per dealt page.
    const std::vector<std::vector<int>>& story_pages() const { return pages_; }
    const std::vector<std::string>& story_ids() const { return story_ids_; }
    bool dealing() const { return waiting_; }

    engine::Control* stage() const { return stage_; }
    engine::Control* tab(std::string_view id) const;
    engine::Control* story_column(int side) const { return columns_[side]; }
    engine::Button* prev_button() const { return prev_; }
    engine::Button* next_button() const { return next_; }
    engine::Button* close_button() const { return close_; }
    engine::Label* empty_note() const { return empty_note_; }
    engine::Control* swipe_pad() const { return swipe_; }
    MemoryPage* memory_page() const { return memory_; }
    JournalPhotoPicker* photo_picker() const { return picker_; }
    PageTurn* page_turn() const { return turn_; }
    const StorybookBlocks* blocks() const { return blocks_.get(); }

    // A left press and release on the book, in canvas units; true when it turned.
    void swipe_press(engine::Vec2 at) { swipe_from_ = at; }
    bool swipe_release(engine::Vec2 at);
    // The wheel over a story page scrolls a story taller than the page.
    bool scroll_story(engine::Vec2 at, float steps);

    // Scripts: "open" with "" or a guest id, "close", "next", "prev".
    bool automation_call(std::string_view action, std::string_view argument) override;

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void wire();
    void rebuild_tabs();
    void lay_out_tabs();
    void show_empty();
    void deal();
    void finish_deal();
    void show_view(int view);
    void fill_columns();
    void frame_book();
    void window_changed();
    void open_picker();
    void guest_news(const std::string& id, bool new_story);
    engine::Control* make_story_block(int index);
    static void fit_tall_story(engine::Control& block, float limit);

    Services& services_;
    std::string guest_;
    storybook::Paging paging_;
    std::vector<std::string> story_ids_;
    std::vector<std::vector<int>> pages_;
    std::vector<engine::Control*> story_blocks_;
    bool waiting_ = false;
    int waited_frames_ = 0;
    bool settling_ = false;
    float column_height_ = 0.0f;
    engine::Vec2 prev_home_;
    engine::Vec2 next_home_;
    engine::Vec2 close_home_;
    engine::Vec2 swipe_from_;
    std::map<std::string, engine::Vec2, std::less<>> tab_home_;

    engine::Control* stage_ = nullptr;
    engine::Control* tabs_ = nullptr;
    engine::Control* left_page_ = nullptr;
    engine::Control* memory_area_ = nullptr;
    engine::Control* blocks_box_ = nullptr;
    engine::Label* empty_note_ = nullptr;
    engine::Control* story_pages_[2] = {nullptr, nullptr};
    engine::Control* columns_[2] = {nullptr, nullptr};
    engine::Control* shelf_ = nullptr;
    engine::Control* turn_layer_ = nullptr;
    engine::Button* prev_ = nullptr;
    engine::Button* next_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Control* swipe_ = nullptr;
    MemoryPage* memory_ = nullptr;
    PageTurn* turn_ = nullptr;
    JournalPhotoPicker* picker_ = nullptr;
    std::unique_ptr<StorybookBlocks> blocks_;
};

}  // namespace game
