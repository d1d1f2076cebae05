#pragma once
// game/day: the café's day and the calendar it turns (seasons and weather).
//
// One café day: the clock and its phases, guest arrivals into every hosting room, the
// lounge guests' stays and tips, the catch-up after the app returns from the background
// and the day's end. It owns the guests present today; the rooms only draw them.

#include "engine/core/signal.h"
#include "game/day/day_loop_tuning.h"
#include "game/guests/active_guest.h"
#include "game/guests/recent_arrivals.h"
#include "game/progress/heard_signals.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Lifecycle;
class Rng;
}  // namespace engine

namespace game {

class DayGuests;
class DayWorld;
class GameState;
class HostingRoom;
class TimeControl;

// The longest frame the clock simulates, before the time scale.
inline constexpr double MAX_FRAME_SIM = 0.25;
inline constexpr const char* NIGHT_CHARACTER = "soren";
inline constexpr double NIGHT_HOUR = 20.0;
inline constexpr const char* DAY_ONE_CHARACTER = "mochi";
inline constexpr const char* CROWD_SHY_CHARACTER = "briar";
inline constexpr int CROWD_SHY_LIMIT = 3;
inline constexpr const char* MAIN_ROOM_AREA = "main_room";
inline constexpr const char* READING_NOOK_AREA = "reading_nook";
inline constexpr double DAY_ONE_FIRST_DELAY = 2.0;
inline constexpr double CATCHUP_MIN_ABSENCE = 1.0;

// What the day loop works with. The story, the chance and the guests must be set;
// without the serves the day's tally stays at 0.
struct DayLinks {
    GameState* state = nullptr;
    engine::Rng* rng = nullptr;
    DayGuests* guests = nullptr;
    OrderServedSignal* order_served = nullptr;
};

class DayLoop : public GlobalService {
  public:
    DayLoop() : GlobalService("DayLoop") {}

    // Before the loop starts.
    void link(const DayLinks& links) { links_ = links; }

    DayLoopTuning tuning;

    // The world, the rooms and the app's time settings; each may be left unset.
    void set_world(DayWorld* world) { world_ = world; }
    void set_time_control(TimeControl* time) { time_ = time; }
    void attach_lifecycle(engine::Lifecycle& lifecycle);
    void add_hosting_room(HostingRoom* room);
    void remove_hosting_room(HostingRoom* room);

    void start_day();
    void stop_day();
    // Ends a running day as closing time does, announcing `day_ended`.
    void close_day() {
        if (running_) end_day();
    }
    bool is_running() const { return running_; }
    void despawn_character(std::string_view character_id);
    void mark_leaving(std::string_view character_id) { leaving_.emplace(character_id); }
    void mark_render_gone(std::string_view character_id);
    // Seats a named guest through the usual arrival, past the spawn gates and the draw
    // (scripts and the floor's tests use it); false when the guest is present or walking
    // out, or the area has no free place.
    bool seat_named(const std::string& character_id, std::string_view area = MAIN_ROOM_AREA);

    // One frame; the step already includes the time scale.
    void step(double dt);
    void process(double dt) override { step(dt); }
    // The main room holds the whole frame step while its edit mode is on.
    void set_paused(bool paused) { paused_ = paused; }
    bool is_paused() const { return paused_; }

    // The background notices, with wall-clock seconds.
    void on_background(double wall_seconds) { background_stamp_ = wall_seconds; }
    void on_foreground(double wall_seconds);
    bool catchup_running() const { return catchup_remaining_ > 0.0; }
    double catchup_remaining() const { return catchup_remaining_; }

    std::vector<std::string> get_active_character_ids() const;
    std::vector<LoungeRosterEntry> lounge_roster(std::string_view area_id) const;
    double room_comfort_total(std::string_view area_id) const;
    int room_occupant_count(std::string_view area_id) const;
    const ActiveGuest* active_guest(std::string_view character_id) const;
    bool is_service_phase() const { return phase_ == "service"; }
    const std::string& phase() const { return phase_; }
    // {"orders_served": n} since start_day.
    Record get_day_summary() const;
    const RecentArrivals& recent_arrivals() const { return recent_; }
    double next_spawn_delay() const { return next_delay_; }

    engine::Signal<const std::string&> phase_changed;
    engine::Signal<const std::string&> character_arrived;
    engine::Signal<const std::string&> character_left;
    engine::Signal<const std::string&, const std::string&, int> lounge_guest_arrived;
    engine::Signal<const std::string&, const std::string&> lounge_guest_left;
    engine::Signal<const std::string&, const std::string&, int> lounge_tip_awarded;
    engine::Signal<const std::string&, const std::string&> lounge_tip_skipped;
    engine::Signal<const std::string&, const std::string&> onboarding_gift_granted;
    // The day's tally.
    engine::Signal<const Record&> day_ended;

  protected:
    void start() override;

  private:
    struct Target {
        std::string area;
        int seat_index = -1;
    };

    bool mode_flag_set() const;
    void advance_clock(double dt);
    void spawn_step(double dt);
    bool spawn_gates_open() const;
    bool waiting_for_first_service() const;
    void roll_delay();
    void spawn_attempt();
    bool try_day_one_guest();
    std::vector<Target> free_places() const;
    std::vector<std::string> spawn_candidates(std::string_view area) const;
    std::optional<std::string> draw_guest(const std::vector<std::string>& candidates);
    void spawn(const std::string& guest, const std::string& area, int seat_index);
    bool room_messy(std::string_view area) const;
    void pay_lounge_tip(const std::string& area, const std::string& guest);
    void lounge_step(double dt);
    void end_day();
    // Called only while one runs; ends it and puts the app's time settings back.
    void end_catchup();

    GameState& game_state() const { return *links_.state; }
    engine::Rng& rng() const { return *links_.rng; }
    DayGuests& guests() const { return *links_.guests; }
    std::vector<HostingRoom*> hosting_rooms() const;
    int total_capacity() const;
    bool main_room_has_place() const;
    bool is_active(std::string_view character_id) const;

    DayLinks links_;
    DayWorld* world_ = nullptr;
    TimeControl* time_ = nullptr;
    std::vector<HostingRoom*> rooms_;

    bool running_ = false;
    bool paused_ = false;
    std::string phase_;
    double spawn_timer_ = 0.0;
    double next_delay_ = 0.0;
    double background_stamp_ = -1.0;
    double catchup_remaining_ = 0.0;
    std::optional<int> remembered_step_limit_;
    int orders_served_ = 0;
    // Arrival order.
    std::vector<std::pair<std::string, ActiveGuest>> active_;
    std::set<std::string, std::less<>> leaving_;
    RecentArrivals recent_;
    bool day_one_attempted_ = false;
};

}  // namespace game
