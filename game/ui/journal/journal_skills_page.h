#pragma once
// The journal's skills page, where skill XP is spent: a chip per skill, the chosen
// skill's XP, and its nodes as tiles dealt over the two page columns a view at a time,
// with arrows to turn. Each tile ends in a tick, a lock or a Learn button. The page
// rebuilds itself on XP and learning while the book shows it.

#include "game/ui/journal/journal_page.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Control;
class Label;
}  // namespace engine

namespace game {

class JournalTap;
class Services;
struct UpgradeEntry;

class JournalSkillsPage : public JournalPage {
  public:
    static constexpr const char* FIRST_SKILL = "barista";
    static constexpr const char* LEARN_SOUND = "chime_2";
    inline static const engine::Color OWNED_COLOR{0.612f, 0.729f, 0.49f};

    JournalSkillsPage(std::string name, Services& services);

    void refresh(Journal& journal) override;

    const std::string& skill() const { return skill_; }
    void choose_skill(const std::string& skill);
    int view() const { return view_; }
    int view_count() const;
    // Tile indices (in node order) per page column of the last deal.
    const std::vector<std::vector<int>>& columns() const { return columns_; }
    void set_max_tiles_per_column(int n) { max_tiles_per_column_ = n; }
    // One view back (-1) or on (+1), held within the views; shown without rebuilding.
    void turn(int step);

    engine::Control* left_column() const { return left_column_; }
    engine::Control* right_column() const { return right_column_; }

  protected:
    void slot_taken() override;

  private:
    void wire();
    void rebuild();
    void build_chips();
    void build_frame();
    void deal(const std::vector<UpgradeEntry>& nodes);
    void show_view();
    engine::Control* make_tile(engine::Control& parent, const UpgradeEntry& node);
    void add_step(engine::Control& row, const UpgradeEntry& node);
    void learn(const std::string& id);
    bool shown() const;
    float content_top() const;
    void later(std::function<void()> step);

    Services& services_;
    Journal* journal_ = nullptr;
    std::string skill_ = FIRST_SKILL;
    int view_ = 0;
    int max_tiles_per_column_ = 4;
    bool rebuild_queued_ = false;
    std::vector<std::vector<int>> columns_;
    std::vector<engine::Control*> tiles_;
    std::vector<float> heights_;

    engine::Control* tabs_area_ = nullptr;
    engine::Control* xp_area_ = nullptr;
    engine::Control* deck_ = nullptr;
    engine::Control* left_column_ = nullptr;
    engine::Control* right_column_ = nullptr;
    JournalTap* prev_ = nullptr;
    JournalTap* next_ = nullptr;
    engine::Label* counter_ = nullptr;
};

}  // namespace game
