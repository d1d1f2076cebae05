#pragma once
// A stand-alone board for spending skill XP: one tab per skill, one tile per skill node
// with what learning it takes. Built over the layout "scenes/ui/skill_tree.json"; it
// joins the group "skill_tree" and starts hidden.

#include "game/ui/modal_panel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Control;
class HBoxContainer;
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class GameState;
class Services;
class SkillSystem;
struct UpgradeEntry;

// What a skill node's tile ends with, on every screen that lists skill nodes: a tick when
// owned, a lock naming the first prerequisite still missing, else a Learn button that is
// enabled only when the XP and prerequisites allow it.
struct SkillNodeStep {
    enum class Kind { owned, locked, learn };
    Kind kind = Kind::learn;
    std::string first_missing;
    bool can_learn = false;
};
SkillNodeStep skill_node_step(const GameState& state, const SkillSystem& skills,
                              const UpgradeEntry& node);

class SkillTree : public ModalPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/skill_tree.json";
    static constexpr const char* GROUP = "skill_tree";
    static constexpr const char* FIRST_TAB = "barista";
    static constexpr const char* LEARN_SOUND = "chime_2";
    inline static const engine::Color OWNED_COLOR{0.36f, 0.58f, 0.3f};

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // board stays inert.
    SkillTree(Services& services, std::unique_ptr<engine::Control> layout);
    ~SkillTree() override;

    void open();
    void close();

    const std::string& current_skill() const { return skill_; }
    void show_skill(const std::string& skill);
    void rebuild();

    // The parts, for tests and scripts.
    engine::HBoxContainer* tabs() const { return tabs_; }
    engine::Label* head() const { return head_; }
    engine::VBoxContainer* tiles() const { return tiles_; }
    engine::Button* close_button() const { return close_button_; }

  private:
    void find_card_parts(LayoutParts& parts) override;
    void wire();
    void build_tabs();
    void add_tile(const UpgradeEntry& node);
    void add_action(engine::Control& row, const UpgradeEntry& node);
    void learn(const std::string& upgrade_id);
    std::string tr(std::string_view source) const;

    Services& services_;
    std::string skill_ = FIRST_TAB;

    engine::HBoxContainer* tabs_ = nullptr;
    engine::Label* head_ = nullptr;
    engine::VBoxContainer* tiles_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
