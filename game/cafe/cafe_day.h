#pragma once
// The café's side of every day in the main room: start-up, a new day's arrivals and
// cold stations, a loaded day's resume, the day's snapshot, the morning menu board,
// the wind-down at closing time or on Rest, the rest choice, the evening shop, the
// summary and sleep into the next day.

#include "engine/core/signal.h"
#include "game/day/day_summary_data.h"
#include "game/state/arrival_entry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class FloorPanels;
class ServiceFloor;
class Services;

class CafeDay : public engine::Trackable {
  public:
    // Without panels no card, board, shop or summary opens and the room sleeps at once.
    CafeDay(Services& services, ServiceFloor& floor, FloorPanels* panels);

    // The room's way out of edit mode (it drops a carried piece and saves); without one
    // the wind-down only turns the mode off and saves.
    void set_edit_mode_exit(std::function<void()> leave) { leave_edit_mode_ = std::move(leave); }

    // Once the room is in the scene: resumes a loaded day or begins a new one.
    void start_up();
    void begin_new_day();
    void resume_day();
    // The Rest button: only in the evening and when not already winding down.
    void rest();
    void open_menu_board();

    // The rest card's two buttons, and the answers of the shop and the summary card.
    void shop_for_tomorrow();
    void go_to_next_day();
    void shop_closed();
    void summary_confirmed();

    DaySummaryData build_summary() const;
    const std::vector<ArrivalEntry>& todays_arrivals() const { return arrivals_; }
    const std::vector<ArrivalEntry>& overnight_produce() const { return produce_; }
    int storybook_added() const { return storybook_added_; }
    std::int64_t day_start_gold() const { return start_gold_; }

  private:
    void snapshot();
    void enter_wind_down();
    void show_rest_choice();
    void show_summary();
    void sleep();

    Services& services_;
    ServiceFloor& floor_;
    FloorPanels* panels_;
    std::vector<ArrivalEntry> arrivals_;
    std::vector<ArrivalEntry> produce_;
    std::int64_t start_gold_ = 0;
    std::vector<std::pair<std::string, int>> start_points_;
    int storybook_added_ = 0;
    bool awaiting_shop_ = false;
    bool awaiting_summary_ = false;
    std::function<void()> leave_edit_mode_;
};

}  // namespace game
