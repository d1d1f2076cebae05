#pragma once
// The recipe book: every drink, food and secret item as cards in foldable sections under
// four tabs. Nothing in the café opens it; scripts and tests do with "open". Built over
// "scenes/ui/recipe_panel.json"; it starts hidden and holds the day while shown. Closing
// saves nothing.

#include "game/ui/board_parts.h"
#include "game/ui/deferred_rebuild.h"
#include "game/ui/modal_panel.h"
#include "game/ui/recipe_book.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class FlowContainer;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class RecipePanel : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/recipe_panel.json";
    static constexpr const char* GROUP = "recipe_panel";
    static constexpr float CARD_MIN_WIDTH = 168.0f;
    static constexpr engine::Vec2 PICTURE_SIZE{144.0f, 72.0f};
    static constexpr float CARD_GAP = 8.0f;

    RecipePanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~RecipePanel() override;

    // A fresh look at the catalogue, on "All"; folds are kept.
    void open() override;
    void close();

    const std::string& tab() const { return tab_; }
    void show_tab(std::string_view tab);
    const std::vector<RecipeBookEntry>& entries() const { return entries_; }
    engine::Button* tab_button(std::string_view tab) const;
    engine::VBoxContainer* sections() const { return sections_; }
    engine::Label* count() const { return count_; }
    engine::Button* close_button() const { return close_; }

    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void fit_to_screen();
    void collect();
    void build_tabs();
    void build_sections();
    void add_section(const RecipeBookSection& section);
    void add_card(engine::Control& flow, const RecipeBookEntry& entry);
    void add_picture(engine::Control& column, const RecipeBookEntry& entry);
    void fold(const std::string& key);
    std::string tr(std::string_view source) const;

    Services& services_;
    std::vector<RecipeBookEntry> entries_;
    std::string tab_ = "All";
    RecipeBookFolds folds_;
    engine::Label* count_ = nullptr;
    engine::FlowContainer* tabs_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* sections_ = nullptr;
    engine::Button* close_ = nullptr;
    TabButtons tab_buttons_;
    DeferredRebuild rebuilds_;
};

}  // namespace game
