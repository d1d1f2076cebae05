#pragma once
// One café day: the clock, the phases, guest arrivals and the day's end. Until the day
// rules land the loop keeps no guests and its clock stands still.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/item_catalogue_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The longest frame the clock simulates, before the time scale.
inline constexpr double MAX_FRAME_SIM = 0.25;

class DayLoop : public GlobalService {
  public:
    explicit DayLoop(Services& services) : GlobalService(services, "DayLoop") {}

    void start_day() { running_ = true; }
    void stop_day() { running_ = false; }
    bool is_running() const { return running_; }

    std::vector<std::string> get_active_character_ids() const { return {}; }
    void mark_leaving(std::string_view) {}
    void mark_render_gone(std::string_view) {}
    // The side-room guests of an area, as {character_id, seat_index} records.
    Record lounge_roster(std::string_view) const { return Record::array(); }
    int room_occupant_count(std::string_view) const { return 0; }
    int room_comfort_total(std::string_view) const { return 0; }

    engine::Signal<const std::string&> character_arrived;
    engine::Signal<const std::string&> character_left;
    engine::Signal<const std::string&, const std::string&, int> lounge_guest_arrived;
    engine::Signal<const std::string&, const std::string&> lounge_guest_left;
    engine::Signal<const std::string&, const std::string&, int> lounge_tip_awarded;
    engine::Signal<const std::string&, const std::string&> lounge_tip_skipped;
    engine::Signal<const std::string&, const std::string&> onboarding_gift_granted;
    // The day's tally.
    engine::Signal<const Record&> day_ended;

  private:
    bool running_ = false;
};

}  // namespace game
