#pragma once
// The main room's service floor as a plain state machine: guests on their seats and
// their patience, lingering, strolls and dishes, shy observers; the road of every order
// from the take to the serve; the one pending interaction that a press or the pilot
// sets and the avatar's arrival runs; the pilot; and the hints. The room adapts it:
// it hands over seats, presses, frames and its bodies' and panels' answers.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/floor_seats.h"
#include "game/cafe/one_shot_waits.h"
#include "game/cafe/order_road.h"
#include "game/cafe/patience_entry.h"
#include "game/cafe/pilot_watch.h"
#include "game/state/hint_spec.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Services;

struct FloorTuning {
    double linger_min = 4.0;
    double linger_max = 10.0;
    int wander_steps_min = 2;
    int wander_steps_max = 4;
    double wander_pause_min = 8.0;
    double wander_pause_max = 20.0;
    engine::Vec2 dish_table_offset{0.0f, -10.0f};
    int max_carried_dishes = 1;
    int impatient_penalty = 3;
    double observer_stay_min = 45.0;
    double observer_stay_max = 75.0;
    int max_open_orders = 1;
    float counter_card_spacing = 22.0f;
    engine::Vec2 station_approach_offset{0.0f, 28.0f};
};

// The one interaction the avatar walks towards.
struct PendingInteraction {
    enum class Kind { NONE, OBJECT, GUEST, SENSE, DELIVER, CARD, DISH };
    Kind kind = Kind::NONE;
    RoomObject object = RoomObject::DOOR;
    engine::Vec2 object_target;
    // The guest to ask, talk to or notice, to sense or deliver to, or whose card it is.
    std::string char_id;
    // The dish's seat.
    engine::Vec2 dish_seat;
};

// What the floor has done since the day's orders were last reset, by guest where it
// matters; long simulated runs report it.
struct FloorTally {
    std::map<std::string, int> turned_away;
    int orders_taken = 0;
    int reorders = 0;
    int tips = 0;
    int impatient_leaves = 0;
    int sold_out_penalties = 0;
    int dishes_washed = 0;
    int pilot_teleports = 0;
};

// One hint key per node; an empty key asks for no bubble.
struct FloorHints {
    std::string machine, stove, sink, menu;
    std::vector<std::pair<std::string, std::string>> guests;
    // By the dish's seat position, in the order the dishes were set.
    std::vector<std::pair<engine::Vec2, std::string>> dishes;
    std::vector<std::pair<std::string, std::string>> cards;
};

// The floor's hint bubbles by key; an unknown key gives no badge.
HintSpec floor_hint(const std::string& key);

class ServiceFloor : public engine::Trackable {
  public:
    static constexpr float CLICK_RADIUS = 53.0f;
    static constexpr float OBJECT_CLICK_RADIUS = 60.0f;
    static constexpr float INTERACT_RADIUS = 64.0f;
    static constexpr float DELIVER_RADIUS = 64.0f;
    // A press is compared with a guest this far above its feet.
    static constexpr float GUEST_AIM_LIFT = 37.0f;
    static constexpr double FALLBACK_PATIENCE = 50.0;
    static constexpr double OBSERVER_NOTICED_WAIT = 3.0;
    static constexpr double MAX_FRAME_SIM = 0.25;

    // Bodies, the avatar and the place must be set; every other link may be null.
    ServiceFloor(Services& services, const FloorLinks& links);
    ~ServiceFloor() override;

    FloorTuning tuning;
    PilotWatch pilot;

    // After each rebuild of the room's seats.
    void set_seats(std::vector<SeatDef> seats) { seats_.set_seats(std::move(seats)); }
    // The morning menu board's opening, which the day owns.
    void set_menu_board_action(std::function<void()> open) { open_menu_board_ = std::move(open); }

    // Every frame: the waits always run; the frame work (patience, arrivals, the pilot)
    // only while the room is shown and no mode or modal panel holds it.
    void tick(double dt, double time_scale = 1.0);
    // A left press in the room's unhandled phase, unless an open chat bubble covers it;
    // true when the floor took it. Edit and photo mode and a modal panel leave it alone.
    bool press(engine::Vec2 point);

    // The scene's answers.
    void body_arrived(const std::string& id);
    void body_reached_exit(const std::string& id);
    void dialogue_finished(const std::string& id);

    // The day's side: winding down stops patience and the pilot; cleaning empties the floor.
    void set_winding_down(bool on) { winding_down_ = on; }
    bool room_shown() const { return links_.place->visible(); }
    bool winding_down() const { return winding_down_; }
    void clean();
    int day_orders() const { return day_orders_; }
    void reset_day_orders() {
        day_orders_ = 0;
        tally_ = {};
    }
    const FloorTally& tally() const { return tally_; }
    // A cold station warms; a warm one starts its next order.
    void use_station(RoomObject station);
    // The machine's and the stove's labels for their present state.
    void set_station_labels();

    // What the room draws and the checks read.
    const FloorSeats& seats() const { return seats_; }
    const OrderRoad& road() const { return road_; }
    const std::map<std::string, PatienceEntry>& patience() const { return patience_; }
    const PendingInteraction& pending() const { return pending_; }
    const std::map<std::string, std::string>& observers() const { return observing_; }
    bool is_served(const std::string& id) const { return served_.contains(id); }
    int pending_reorders(const std::string& id) const;
    // Slot i of the counter row.
    engine::Vec2 card_position(size_t slot) const;
    FloorHints hints() const;
    int order_cap() const;
    int dish_cap() const;

  private:
    // Guests, seats and dishes.
    void character_arrived(const std::string& id);
    void observer_arrived(const std::string& id);
    engine::Vec2 observer_corner(const std::string& id) const;
    void character_left(const std::string& id);
    void seated(const std::string& id);
    void tick_patience(double dt);
    void impatient_leave(const std::string& id, const PatienceEntry& entry);
    void linger_then_leave(const std::string& id);
    void wander(const std::string& id, int steps_left);
    engine::Vec2 stroll_point();
    void pickup_dish(engine::Vec2 seat);
    void deposit_dishes();
    void observe_interact(const std::string& id);
    void talk_to(const std::string& id);
    engine::Vec2 customer_dest(const std::string& id) const;
    void comfort_changed(const std::string& id, double now, double before);
    PatienceEntry& patience_for(const std::string& id);

    // The order road.
    void take_order(const std::string& id);
    void reveal_order();
    void prep_station(const std::string& station);
    void start_preparing(const std::string& station, const std::string& id,
                         const GuestOrder& order);
    void autopilot_prep(const std::string& id, const GuestOrder& order);
    void set_card(const std::string& id, const GuestOrder& order, const ServePayload& payload);
    void after_prepared(const std::string& station);
    void order_prepared(const std::string& id);
    void order_abandoned(const std::string& id, const GuestOrder& order);
    void order_given_up(const std::string& id, const GuestOrder& order);
    void order_served(const std::string& id, int stars);
    void place_reorder(const std::string& id);
    void forget_orders_for(const std::string& id);
    void pickup_prepared(const std::string& id);
    void deliver(const std::string& id);
    void golden_requested(const std::string& id, const std::string& item_id);
    void sold_out_penalties(const std::string& id, const GuestOrder& order);
    std::optional<BrewProfile> body_brew(const std::string& id) const;
    bool pantry_holds(const GuestOrder& order) const;

    // Input, arrivals and the pilot.
    void frame_work(double dt);
    bool try_object(engine::Vec2 point);
    void approach(RoomObject object);
    bool guest_click(const std::string& id);
    bool try_card_or_dish(engine::Vec2 point);
    std::optional<std::string> closest_guest(engine::Vec2 point) const;
    void clear_pending() { pending_ = {}; }
    void walk_to_guest(PendingInteraction::Kind kind, const std::string& id);
    void set_pending_object(RoomObject object);
    std::optional<engine::Vec2> standing_point(RoomObject object) const;
    void run_object(RoomObject object);
    void tick_pending();
    void tick_pilot(double dt);
    void pilot_choose();
    bool pilot_card();
    bool pilot_orderer();
    std::optional<engine::Vec2> pending_target() const;
    bool body_present(const std::string& id) const;
    bool is_observer(const std::string& id) const { return observing_.contains(id); }
    bool tutorial_allows(const char* tag) const;

    void toast(const BoardText& text);
    std::string name_of(const std::string& id) const;

    Services& services_;
    FloorLinks links_;
    FloorSeats seats_;
    OrderRoad road_;
    OneShotWaits waits_;
    std::vector<std::function<void()>> end_of_frame_;
    std::map<std::string, PatienceEntry> patience_;
    std::map<std::string, std::string> observing_;
    std::set<std::string> served_;
    std::map<std::string, int> reorders_;
    std::string tutorial_char_;
    std::string tutorial_item_;
    int day_orders_ = 0;
    FloorTally tally_;
    bool winding_down_ = false;
    bool awaiting_greeting_ = false;
    // Bodies still on their first walk, to their seat or corner.
    std::set<std::string> walking_in_;
    // Guests whose linger has begun; a later serve does not start another.
    std::set<std::string> lingering_;
    PendingInteraction pending_;
    std::function<void()> open_menu_board_;
};

}  // namespace game
