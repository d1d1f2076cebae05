#pragma once
// A side room's lounge guests as a plain state machine: the seats built from the room's
// pieces, the day loop's roster turned into bodies on them, arrivals walked in and
// leavers walked out, the idle loop (sit, stroll, return), the avatar's walk to a guest
// and what it does there, and in the room that serves cocktails the whole life of an
// order: the order, the tray and its payment, the empty glass a served guest leaves,
// carrying and washing glasses, and the bar pilot. The host's node adapts it over the
// real room; nothing of it is saved.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/cafe/lounge_links.h"
#include "game/orders/cocktail_data.h"
#include "game/world/seat_builder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Services;

struct DrinkOrder {
    std::string cocktail;
    std::string drink_name;
    // "wanting", "taken" or "mixed".
    std::string state = "wanting";
};

// A finished drink on the avatar's tray.
struct TrayDrink {
    std::string char_id;
    std::string cocktail_id;
    int stars = 1;
    int gold = 0;
    bool operator==(const TrayDrink&) const = default;
};

struct LoungeAmbient {
    // "sit", "stroll" or "return".
    std::string phase = "sit";
    double timer = 0.0;
    int seat_index = -1;
};

struct LoungeTuning {
    engine::Vec2 seat_sit_offset{0.0f, 12.0f};
    engine::Vec2 table_front_offset{0.0f, 28.0f};
    float chair_radius = 120.0f;
    double wander_sit_min = 3.0;
    double wander_sit_max = 15.0;
    double wander_leg_time = 8.0;
};

// The drink hint over a guest by key ("wanting", "taken", "deliver"); empty otherwise.
HintSpec drink_hint(const std::string& key);
// 3 stars from an accuracy of 1.0, 2 from 0.4, 1 below.
int pilot_stars(double accuracy);

class LoungeHost : public engine::Trackable {
  public:
    static constexpr float CLICK_RADIUS = 53.0f;
    static constexpr float INTERACT_RADIUS = 64.0f;
    static constexpr int GLASS_TIPLESS = 3;
    static constexpr float GLASS_CLICK_RADIUS = 30.0f;
    static constexpr engine::Vec2 GLASS_HINT_ANCHOR{0.0f, -30.0f};
    static constexpr engine::Vec2 CUSTOMER_HINT_ANCHOR{0.0f, -66.0f};
    static constexpr engine::Vec2 GLASS_DROP_OFFSET{0.0f, 6.0f};
    static constexpr double PILOT_RETHINK = 1.4;
    static constexpr float PILOT_BAR_ARRIVE = 34.0f;
    static constexpr double PILOT_REPATH = 2.5;
    static constexpr double WALK_OUT_SECONDS = 5.0;
    static constexpr int FALLBACK_PRICE = 20;

    // Bodies, glasses and the place must be set; the avatar may be null.
    LoungeHost(Services& services, const LoungeLinks& links);
    ~LoungeHost() override;

    // Set by the creating room.
    std::string area_id;
    // The door approach; none for a room without an entrance.
    std::optional<engine::Vec2> entrance;
    bool cocktail_orders = false;
    LoungeTuning tuning;

    // Seats built anew from the room's pieces, then the roster seated again on them.
    void rebuild_seats(const std::vector<engine::Vec2>& tables,
                       const std::vector<ChairSpot>& chairs);
    // The same with seats the room has built.
    void set_seats(std::vector<SeatDef> seats);
    int seat_count() const { return static_cast<int>(seats_.size()); }
    const std::vector<SeatDef>& seats() const { return seats_; }
    // Every present guest back on its seat, with no walk-in.
    void rerender_roster();

    // Clicks.
    std::string guest_at(engine::Vec2 point) const;
    void begin_interaction(const std::string& char_id);
    std::optional<int> glass_at(engine::Vec2 point) const;
    void begin_glass_pickup(int glass);
    // Glasses freed by any hand no longer count.
    int glasses_standing() const;
    bool messy() const { return cocktail_orders && glasses_standing() >= GLASS_TIPLESS; }

    // The bar's side.
    bool carrying_glasses() const { return carried_glasses_ > 0; }
    int carried_glasses() const { return carried_glasses_; }
    void wash_carried_glasses();
    int tray_capacity() const;
    int glass_capacity() const;
    bool bar_tray_full() const;
    bool bar_has_stock();
    // Each with the guest's name, or its id when the guest data has none.
    std::vector<BarOrder> taken_drink_orders() const;
    int taken_drink_count() const { return static_cast<int>(taken_drink_orders().size()); }
    void begin_delivery(const std::string& char_id, const std::string& cocktail_id, int stars,
                        int gold);
    void mark_drink_served(const std::string& char_id, int stars);

    // Lower-level steps, open to callers.
    bool seat_customer(const std::string& char_id, int seat_index, bool animate);
    void remove_customer(const std::string& char_id);
    void clear_customers();

    // The scene's and the services' answers.
    void body_arrived(const std::string& char_id);
    void guest_arrived(const std::string& char_id, int seat_index);
    void guest_left(const std::string& char_id);
    void day_ended();
    void aura_changed(const std::string& char_id, bool full);
    void comfort_changed(const std::string& char_id, double now, double before);
    // The room was shown or hidden; hidden, the tray is settled at once.
    void visibility_turned(bool visible);

    // Every frame while the room runs.
    void tick(double dt);

    // Read by the node and by tests.
    const std::map<std::string, LoungeAmbient>& ambients() const { return ambients_; }
    const std::vector<std::string>& rendered() const { return rendered_; }
    bool has_body(const std::string& char_id) const;
    const std::string& pending_guest() const { return pending_guest_; }
    std::optional<int> pending_glass() const { return pending_glass_; }
    const std::vector<std::pair<std::string, DrinkOrder>>& drink_orders() const { return orders_; }
    const DrinkOrder* order_of(const std::string& char_id) const;
    const std::vector<TrayDrink>& tray() const { return tray_; }
    const std::vector<int>& standing_glasses() const { return glasses_; }
    bool awaits_glass(const std::string& char_id) const;
    const std::map<std::string, std::string>& hint_keys() const { return hint_keys_; }
    bool heading_to_bar() const { return pilot_to_bar_; }
    HandsLoad hands() const;

  private:
    bool avatar_here() const { return links_.avatar && links_.avatar->present(); }
    // lounge_host.cpp: seats, bodies, the idle loop, the walk to a guest.
    void seat_pose(const std::string& char_id, int seat_index);
    void play_seat_sound(int seat_index);
    double roll_sit_time();
    engine::Vec2 random_floor_point();
    void arrival_emote(const std::string& char_id);
    void check_pending_guest();
    void act_on_guest(const std::string& char_id);
    void step_idle(double dt);
    void refresh_hints();
    void toast(const BoardText& text);

    // lounge_host_bar.cpp: orders, the tray, glasses, the pilot.
    const std::vector<CocktailDef>& menu();
    const CocktailDef* cocktail(const std::string& id);
    bool in_stock(const CocktailDef& drink) const;
    void give_drink_order(const std::string& char_id);
    bool can_mix(const DrinkOrder& order);
    bool any_taken_mixable();
    DrinkOrder* find_order(const std::string& char_id);
    void forget_order(const std::string& char_id);
    void complete_delivery(const std::string& char_id);
    void settle_tray();
    void drop_tray_drink_of(const std::string& char_id);
    void spawn_glass(engine::Vec2 at);
    void check_pending_glass();
    void clear_glasses();
    void show_hands();
    void step_pilot(double dt);
    void pilot_decide();
    void pilot_at_bar(double dt);
    void pilot_mix();

    Services& services_;
    LoungeLinks links_;
    std::vector<SeatDef> seats_;
    // Guest ids with a body, in the order they were seated.
    std::vector<std::string> rendered_;
    std::map<std::string, LoungeAmbient> ambients_;
    // Bodies walking in, to the seat they sit on when they first arrive.
    std::map<std::string, int> walking_in_;
    std::string pending_guest_;
    std::optional<int> pending_glass_;
    std::vector<std::pair<std::string, DrinkOrder>> orders_;
    std::vector<TrayDrink> tray_;
    std::vector<int> glasses_;
    int carried_glasses_ = 0;
    std::vector<std::string> awaiting_glass_;
    std::map<std::string, std::string> hint_keys_;
    std::vector<CocktailDef> menu_;
    double pilot_timer_ = 0.0;
    bool pilot_to_bar_ = false;
    double pilot_repath_ = 0.0;
};

}  // namespace game
