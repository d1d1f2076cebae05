#pragma once
// The journal's plants page: every seed of the catalogue as a row (the seed, its growth
// pictures, what it yields and short facts), the seeds in the pouch first, four rows a
// page, turned by arrows. It only reads the game.

#include "game/state/item_catalogue_record.h"
#include "game/ui/journal/journal_page.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Control;
}  // namespace engine

namespace game {

class JournalTap;
class Services;

class JournalPlantsPage : public JournalPage {
  public:
    JournalPlantsPage(std::string name, Services& services);

    void refresh(Journal& journal) override;

    int spread() const { return spread_; }
    int spread_count() const;
    int rows_per_page() const;
    const std::vector<Record>& seeds() const { return seeds_; }
    // One spread back (-1) or on (+1), held within the spreads.
    void turn(int step);

  protected:
    void slot_taken() override;

  private:
    void rebuild();
    float content_top() const;
    void fill_half(engine::Control& half, std::size_t first, int rows);
    engine::Control* make_row(engine::Control& half, const Record& seed, float y);
    void add_strip(engine::Control& row, const Record& seed);
    void add_output(engine::Control& row, const Record& seed);
    int stage_count(const std::string& sprite_id);

    Services& services_;
    std::vector<Record> seeds_;
    int spread_ = 0;
    engine::Control* title_ = nullptr;
    // Growth pictures are looked up once per plant art id.
    std::unordered_map<std::string, int> stage_counts_;
};

}  // namespace game
