#pragma once
// The items board: everything the player owns as cards in foldable sections under six
// tabs, with "NEW" marks for what came since the board was last closed. A tap on a card
// opens its item card; Decorate jumps into the room's edit mode. Built over
// "scenes/ui/items_panel.json"; it joins the group "items_panel", starts hidden, holds
// the day while shown, and closing clears the marks and saves the story.

#include "game/ui/board_parts.h"
#include "game/ui/deferred_rebuild.h"
#include "game/ui/items_board.h"
#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class FlowContainer;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class ItemsPanel : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/items_panel.json";
    static constexpr const char* GROUP = "items_panel";
    static constexpr float CARD_MIN_WIDTH = 132.0f;
    static constexpr engine::Vec2 PICTURE_SIZE{108.0f, 64.0f};
    static constexpr float CARD_GAP = 8.0f;
    static constexpr engine::Color DOT_COLOUR{0.925f, 0.49f, 0.592f};
    static constexpr int DOT_SIZE = 14;

    ItemsPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~ItemsPanel() override;

    void open() override;
    // Clears every "new" mark, hides and saves.
    void close();
    // The close with its save, then edit mode in the room on screen.
    void decorate();

    const ItemsBoard& board() const { return board_; }
    engine::Label* head() const { return head_; }
    engine::Button* tab_button(std::string_view tab) const;
    engine::VBoxContainer* sections() const { return sections_; }
    engine::Button* close_button() const { return close_; }
    engine::Button* decorate_button() const { return decorate_; }

    // Scripts open the board with "open", as the heads-up display's Items button does.
    bool automation_call(std::string_view action, std::string_view argument) override;
    // Scripts read "dots", the tabs that show a dot (comma-separated), and "new", the
    // cards on the tab that show "NEW".
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void wire();
    void fit_to_screen();
    FixtureLists main_room_fixtures() const;
    void show_tab(std::string_view tab);
    void build_tabs();
    void build_sections();
    void add_section(const ItemsBoardSection& section);
    void add_card(engine::Control& row, const ItemsBoardEntry& entry);
    void add_picture(engine::Control& card, const ItemsBoardEntry& entry);
    void open_card(const std::string& id);
    void fold(const std::string& key);
    std::string tr(std::string_view source) const;

    Services& services_;
    ItemsBoard board_;
    engine::Label* head_ = nullptr;
    engine::FlowContainer* tabs_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* sections_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button* decorate_ = nullptr;
    TabButtons tab_buttons_;
    DeferredRebuild rebuilds_;
};

}  // namespace game
