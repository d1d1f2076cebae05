#pragma once
// The main room's side of its service floor: it answers the floor's links over the
// room's real scene (guest bodies made from the guest body scene and named with the
// guest id, the avatar, the room's fixtures and their "Approach" markers, the walking
// region's last bake), draws the floor's marks (cookware icons, waiting bars, counter
// cards, dishes, hint badges, station labels), and hands the floor its seats, frames
// and the bodies' answers. The screen's panels, the guests' voices, the dialogue box and
// the chat menu come from the UI above; until they are attached the floor skips them.

#include "game/cafe/cafe_day.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/guest_bodies.h"
#include "game/cafe/service_floor.h"
#include "game/characters/foot_anchors.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node2D;
}

namespace game {

class CharacterBase;
class FloorMark;
class GuestVoices;
class MainRoom;
class OrderTicketRail;
class Player;
class Services;

class MainRoomFloor : public FloorBodies,
                      public FloorOverlays,
                      public FloorAvatar,
                      public FloorPlace,
                      public FloorDisplay,
                      public FloorDialogue,
                      public FloorChat,
                      public FloorPanels {
  public:
    static constexpr const char* HUD_GROUP = "hud";
    static constexpr const char* CARD_PREFIX = "Card_";
    static constexpr const char* DISH_PREFIX = "Dish_";
    static constexpr const char* ICON_PREFIX = "Icon_";
    static constexpr const char* BAR_PREFIX = "Bar_";
    static constexpr const char* LABEL_NODE = "Label";
    static constexpr const char* APPROACH_NODE = "Approach";
    static constexpr const char* ORDER_CARD_ANCHOR = "Objects/Furniture/Counter/OrderCardAnchor";
    static constexpr const char* COUNTER_NODE = "Objects/Furniture/Counter";
    // Where the counter's cards start when the scene has no anchor.
    static constexpr engine::Vec2 CARD_OFFSET{-8.0f, 18.0f};

    MainRoomFloor(MainRoom& room, Services& services);
    ~MainRoomFloor() override;

    ServiceFloor& floor() { return *floor_; }
    const ServiceFloor& floor() const { return *floor_; }
    CafeDay& day() { return *day_; }

    // The screen's panels, voices and conversations; any may be null.
    void attach_screen(const ScreenLinks& screen) { screen_ = screen; }

    // Every frame while the room stands: the floor's tick, then its marks drawn anew.
    void tick(double dt, double time_scale);
    CharacterBase* body(const std::string& id) const;

    // FloorBodies
    void make_body(const std::string& id, engine::Vec2 entrance) override;
    bool has_body(const std::string& id) const override;
    bool is_leaving(const std::string& id) const override;
    engine::Vec2 position(const std::string& id) const override;
    double patience(const std::string& id) const override;
    double walk_speed(const std::string& id) const override;
    BrewProfile brew(const std::string& id) const override;
    std::vector<std::string> layer_order() const override;
    void walk_to(const std::string& id, engine::Vec2 point) override;
    void set_facing(const std::string& id, const std::string& facing) override;
    void set_sitting(const std::string& id, bool on) override;
    void set_glow(const std::string& id, bool on) override;
    void walk_out(const std::string& id, engine::Vec2 exit) override;
    void free_gone(const std::string& id) override;

    // FloorOverlays
    void set_order_icon(const std::string& id, bool food) override;
    void clear_order_icon(const std::string& id) override;
    void set_patience_bar(const std::string& id, double fraction) override;
    void clear_patience_bar(const std::string& id) override;
    void pop_emote(const std::string& id, const std::string& emote) override;
    void say(const std::string& id, const std::string& line) override;
    void show_speech(const std::string& id, const BoardText& line) override;

    // FloorAvatar
    engine::Vec2 position() const override;
    void move_to(engine::Vec2 point) override;
    void stop() override;
    void teleport_to(engine::Vec2 point) override;
    void carry(const Carried& what) override;

    // FloorPlace
    bool visible() const override;
    std::optional<engine::Vec2> object_position(RoomObject object) const override;
    std::optional<engine::Vec2> approach_marker(RoomObject object) const override;
    engine::Vec2 entrance() const override;
    engine::Vec2 counter_card_base() const override;
    engine::Vec2 floor_center() const override;
    engine::Vec2 floor_half_extents() const override;
    engine::Vec2 clamp_to_floor(engine::Vec2 point) const override;
    engine::Vec2 closest_walkable(engine::Vec2 point) const override;
    void set_station_label(RoomObject station, const BoardText& label) override;
    void play_seat_sound(const std::string& chair_item_id) override;

    // FloorDisplay
    void flash_toast(const BoardText& text) override;
    void add_order_ticket(const std::string& id, const GuestOrder& order) override;
    void update_ticket_patience(const std::string& id, double fraction) override;
    void set_ticket_ready(const std::string& id) override;
    void remove_order_ticket(const std::string& id) override;
    void clear_order_tickets() override;

    // FloorDialogue and FloorChat, passed on to the screen's
    bool play_visit(const std::string& id, const std::string& moment) override;
    std::string pick_line(const std::string& id, const std::string& moment) override;
    void chat(const std::string& id) override;

    // FloorPanels: the travel board and the garden door through the world's groups, the
    // rest passed on to the screen's
    bool open_arrivals(const std::vector<ArrivalEntry>& arrivals,
                       const std::string& forecast) override;
    bool open_menu_board(const std::vector<ArrivalEntry>& arrivals) override;
    void open_travel() override;
    void show_garden() override;
    void show_rest_choice(const BoardText& kicker, const BoardText& title,
                          const BoardText& line) override;
    void hide_rest_choice() override;
    bool open_shop() override;
    bool open_summary(const DaySummaryData& summary) override;

  private:
    engine::Node2D* fixture(RoomObject object) const;
    OrderTicketRail* ticket_rail() const;
    Player* player() const;
    engine::Node2D* marks();
    FloorMark& mark(const std::string& name, int kind);
    void drop_mark(const std::string& name);
    void draw_counter_and_dishes();
    void show_hints();
    void connect_body(CharacterBase& body);

    MainRoom& room_;
    Services& services_;
    FootAnchors anchors_;
    GuestBodies bodies_;
    ScreenLinks screen_;
    Carried carried_;
    std::unique_ptr<ServiceFloor> floor_;
    std::unique_ptr<CafeDay> day_;
};

}  // namespace game
