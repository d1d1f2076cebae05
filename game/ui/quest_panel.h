#pragma once
// The "Quests & Favours" board: today's quests, each with its difficulty, progress,
// reward and claim button, and under them the favours the player has taken on, with
// their deadlines. Built over the layout "scenes/ui/quest_panel.json"; it joins the
// group "quest_panel", starts hidden and rebuilds itself while shown whenever a quest or
// favour changes. It never saves.

#include "game/ui/deferred_rebuild.h"
#include "game/ui/layout_panel.h"
#include "game/world/openable_panel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class ModalLayer;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;
struct DailyQuest;
struct FavourRecord;

struct DifficultyLook {
    std::string_view difficulty;
    std::string_view pill;
    engine::Color color;
};

class QuestPanel : public LayoutPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/quest_panel.json";
    static constexpr const char* GROUP = "quest_panel";
    static constexpr std::array<DifficultyLook, 3> DIFFICULTY_COLORS = {{
        {"easy", "Easy", {0.42f, 0.66f, 0.45f}},
        {"medium", "Medium", {0.9f, 0.7f, 0.3f}},
        {"hard", "Hard", {0.85f, 0.35f, 0.32f}},
    }};

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // board stays closed.
    QuestPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~QuestPanel() override;

    void open() override;
    void close();
    bool is_open() const;
    void rebuild();

    engine::Label* count() const { return count_; }
    engine::VBoxContainer* cards() const { return cards_; }
    engine::Button* close_button() const { return close_button_; }

    // The pill's text, translated: "Easy", "Medium", "Hard", else the difficulty capitalised.
    std::string difficulty_pill(std::string_view difficulty) const;
    static engine::Color difficulty_color(std::string_view difficulty);

    // Scripts open the board with "open", as the heads-up display's button will.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void wire();
    void fit_to_screen();
    void add_quest_card(int index, const DailyQuest& quest);
    void add_claim_button(engine::Control& row, const DailyQuest& quest);
    void add_favours();
    void add_favour_card(const FavourRecord& favour);
    void add_pill(engine::Control& row, const std::string& text, engine::Color color);
    std::string tr(std::string_view source) const;

    Services& services_;
    engine::ModalLayer* layer_ = nullptr;
    engine::Label* count_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* cards_ = nullptr;
    engine::Button* close_button_ = nullptr;
    DeferredRebuild rebuilds_;
};

}  // namespace game
