#pragma once
// The drinks page and the food page: every recipe of the page's kind as a card, the
// menu's first and then each guest's secret items, dealt over the left and right halves
// of a spread; arrows turn the spreads. Each page keeps its spread across refreshes.

#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/journal_recipe_rules.h"

#include <string>
#include <vector>

namespace game {

class Services;

class JournalRecipesPage : public JournalPage {
  public:
    static constexpr const char* PREV_ART = "story_page_prev.png";
    static constexpr const char* NEXT_ART = "story_page_next.png";

    // `kind` is "Drinks" or "Food".
    JournalRecipesPage(std::string name, Services& services, std::string kind);

    void refresh(Journal& journal) override;

    const std::string& kind() const { return kind_; }
    void set_max_columns(int n) { max_columns_ = n; }
    void set_max_rows(int n) { max_rows_ = n; }
    int spread() const { return spread_; }
    int spread_count() const;
    const std::vector<journal::RecipeEntry>& entries() const { return entries_; }
    journal::RecipeGrid grid() const;

    // Moves one spread back (-1) or on (+1), held within the spreads.
    void turn(int step);

  protected:
    void slot_taken() override;

  private:
    void collect();
    void rebuild();
    void fill_half(engine::Control& half, const journal::RecipeHalf& cells, int first);
    void add_card(engine::Control& half, const journal::RecipeEntry& entry, engine::Vec2 pos);
    void add_arrow(engine::Control& half, const char* name, const char* art, engine::Vec2 pos,
                   int step);

    Services& services_;
    std::string kind_;
    int max_columns_ = 0;
    int max_rows_ = 0;
    int spread_ = 0;
    std::vector<journal::RecipeEntry> entries_;
    engine::Control* title_ = nullptr;
};

}  // namespace game
