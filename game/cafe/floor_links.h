#pragma once
// What the service floor asks of the scene around it, each as a small interface: the
// guests' bodies and what shows over them, the avatar, the room's layout, the display,
// the dialogue box, the chat and the panels. The main room answers them; tests hand
// stand-ins. A missing neighbour is left null and the floor skips it in silence.

#include "engine/core/math.h"
#include "game/cafe/board_text.h"
#include "game/characters/brew_profile.h"
#include "game/orders/guest_order.h"
#include "game/state/arrival_entry.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GuestVoices;
struct DaySummaryData;

// Bodies are found by guest id; a body that walks out no longer answers to it.
class FloorBodies {
  public:
    virtual ~FloorBodies() = default;
    // Made from the guest's record at the entrance and named with the guest id.
    virtual void make_body(const std::string& id, engine::Vec2 entrance) = 0;
    virtual bool has_body(const std::string& id) const = 0;
    virtual bool is_leaving(const std::string& id) const = 0;
    virtual engine::Vec2 position(const std::string& id) const = 0;
    virtual double patience(const std::string& id) const = 0;
    virtual double walk_speed(const std::string& id) const = 0;
    virtual BrewProfile brew(const std::string& id) const = 0;
    // Present bodies, leaving ones included, in the guests layer's order.
    virtual std::vector<std::string> layer_order() const = 0;
    // The body answers with `ServiceFloor::body_arrived` once there.
    virtual void walk_to(const std::string& id, engine::Vec2 point) = 0;
    virtual void set_facing(const std::string& id, const std::string& facing) = 0;
    virtual void set_sitting(const std::string& id, bool on) = 0;
    virtual void set_glow(const std::string& id, bool on) = 0;
    // Frees the overlays, renames the body so it no longer answers to the id, and walks
    // it out; it answers with `ServiceFloor::body_reached_exit`.
    virtual void walk_out(const std::string& id, engine::Vec2 exit) = 0;
    // The body that walked out under the id is freed.
    virtual void free_gone(const std::string& id) = 0;
};

// What shows over a guest's body.
class FloorOverlays {
  public:
    virtual ~FloorOverlays() = default;
    // The "order_food" or "order_drink" icon; cleared at the serve.
    virtual void set_order_icon(const std::string& id, bool food) = 0;
    virtual void clear_order_icon(const std::string& id) = 0;
    // The waiting bar, fraction 0..1; made on first use.
    virtual void set_patience_bar(const std::string& id, double fraction) = 0;
    virtual void clear_patience_bar(const std::string& id) = 0;
    virtual void pop_emote(const std::string& id, const std::string& emote) = 0;
    // A speech bubble voiced as the guest.
    virtual void say(const std::string& id, const std::string& line) = 0;
    // An options-free bubble showing the line.
    virtual void show_speech(const std::string& id, const BoardText& line) = 0;
};

// What the avatar carries: nothing, an order (by its item) or dish sets.
struct Carried {
    enum class Kind { NOTHING, ORDER, DISHES };
    Kind kind = Kind::NOTHING;
    std::string item_id;
    bool food = false;
    bool operator==(const Carried&) const = default;
};

class FloorAvatar {
  public:
    virtual ~FloorAvatar() = default;
    virtual engine::Vec2 position() const = 0;
    virtual void move_to(engine::Vec2 point) = 0;
    virtual void stop() = 0;
    virtual void teleport_to(engine::Vec2 point) = 0;
    // The picture in its hands and the carrying pose.
    virtual void carry(const Carried& what) = 0;
};

enum class RoomObject { DOOR, AREAS, MENU, MACHINE, STOVE, SINK };

// The room's layout as the floor reads it, in room space.
class FloorPlace {
  public:
    virtual ~FloorPlace() = default;
    virtual bool visible() const = 0;
    // Nothing for an object the room scene lacks.
    virtual std::optional<engine::Vec2> object_position(RoomObject object) const = 0;
    // The door's and the sign's "Approach" markers; nothing without one.
    virtual std::optional<engine::Vec2> approach_marker(RoomObject object) const = 0;
    virtual engine::Vec2 entrance() const = 0;
    // The counter's "OrderCardAnchor", else the counter moved by the card offset.
    virtual engine::Vec2 counter_card_base() const = 0;
    // The avatar's floor diamond.
    virtual engine::Vec2 floor_center() const = 0;
    virtual engine::Vec2 floor_half_extents() const = 0;
    virtual engine::Vec2 clamp_to_floor(engine::Vec2 point) const = 0;
    virtual engine::Vec2 closest_walkable(engine::Vec2 point) const = 0;
    // The "Label" under the machine or the stove; skipped without one.
    virtual void set_station_label(RoomObject station, const BoardText& label) = 0;
    virtual void play_seat_sound(const std::string& chair_item_id) = 0;
};

// The heads-up display: toasts and the order tickets.
class FloorDisplay {
  public:
    virtual ~FloorDisplay() = default;
    virtual void flash_toast(const BoardText& text) = 0;
    virtual void add_order_ticket(const std::string& id, const GuestOrder& order) = 0;
    virtual void update_ticket_patience(const std::string& id, double fraction) = 0;
    virtual void set_ticket_ready(const std::string& id) = 0;
    virtual void remove_order_ticket(const std::string& id) = 0;
    virtual void clear_order_tickets() = 0;
};

class FloorDialogue {
  public:
    virtual ~FloorDialogue() = default;
    // True when a line started; the box answers with `ServiceFloor::dialogue_finished`.
    virtual bool play_visit(const std::string& id, const std::string& moment) = 0;
    // "" when the box has no line for the moment.
    virtual std::string pick_line(const std::string& id, const std::string& moment) = 0;
};

class FloorChat {
  public:
    virtual ~FloorChat() = default;
    virtual void chat(const std::string& id) = 0;
};

// The panels the floor and the day open; each answers false when it is missing.
class FloorPanels {
  public:
    virtual ~FloorPanels() = default;
    virtual bool open_arrivals(const std::vector<ArrivalEntry>& arrivals,
                               const std::string& forecast) = 0;
    virtual bool open_menu_board(const std::vector<ArrivalEntry>& arrivals) = 0;
    virtual void open_travel() = 0;
    virtual void show_garden() = 0;
    // The modal rest card; its buttons call `CafeDay::shop_for_tomorrow` and
    // `CafeDay::go_to_next_day`.
    virtual void show_rest_choice(const BoardText& kicker, const BoardText& title,
                                  const BoardText& line) = 0;
    virtual void hide_rest_choice() = 0;
    // True when a shop with a closed signal opened; it answers with `CafeDay::shop_closed`.
    virtual bool open_shop() = 0;
    // True when the card opened; its confirm answers with `CafeDay::summary_confirmed`.
    virtual bool open_summary(const DaySummaryData& summary) = 0;
};

struct FloorLinks {
    FloorBodies* bodies = nullptr;
    FloorOverlays* overlays = nullptr;
    FloorAvatar* avatar = nullptr;
    FloorPlace* place = nullptr;
    FloorDisplay* display = nullptr;
    FloorDialogue* dialogue = nullptr;
    FloorChat* chat = nullptr;
    FloorPanels* panels = nullptr;
};

// What the screen above the main room lends its floor; any of it may be missing.
struct ScreenLinks {
    FloorPanels* panels = nullptr;
    GuestVoices* voices = nullptr;
    FloorDialogue* dialogue = nullptr;
    FloorChat* chat = nullptr;
};

}  // namespace game
