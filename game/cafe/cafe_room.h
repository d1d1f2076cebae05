#pragma once
// game/cafe: the café's rooms and the rules of the minigames played in them.
//
// What every room of the café shares: it answers the day loop's room protocol and
// registers as a hosting room while it stands in the tree, keeps its seats in step
// with the pieces placed in its area, and draws its placed pieces as footprints and
// its name on a plate until the art for them lands. The floor, walls and door are
// scene content under it.

#include "engine/core/node_2d.h"
#include "game/guests/hosting_room.h"
#include "game/world/decor_visual_user.h"
#include "game/world/seat_builder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label2D;
struct InputEvent;
}  // namespace engine

namespace game {

class DecorVisual;
class PlacedFootprints;
class Services;
struct PlacedDecor;

class CafeRoom : public engine::Node2D, public HostingRoom, public DecorVisualUser {
  public:
    static constexpr const char* CUSTOMER_GROUP = "customer_room";
    static constexpr const char* DECOR_GROUP = "decor_room";
    static constexpr const char* MAIN_ROOM_NAME = "MainRoom";
    // Scene parts found by name.
    static constexpr const char* TITLE_NODE = "Title";
    static constexpr const char* DOOR_NODE = "Door";
    static constexpr const char* PLACED_NODE = "PlacedItems";

    explicit CafeRoom(std::string name);
    ~CafeRoom() override;

    // The room's name as the player reads it (English; shown translated).
    std::string title;
    engine::Vec2 seat_sit_offset{0.0f, 12.0f};
    engine::Vec2 table_front_offset{0.0f, 28.0f};
    float seat_chair_radius = SeatBuilder::DEFAULT_CHAIR_RADIUS;

    std::string customer_area_id() const override { return area_id_; }
    int customer_seat_count() const override { return static_cast<int>(seats_.size()); }
    const std::vector<SeatDef>& seats() const { return seats_; }

    // The world's item pictures, for the seat markers; the room reads none without it.
    void set_decor_visual(DecorVisual* visuals) override { visuals_ = visuals; }
    // The placed pieces drawn again and the seats built anew from the area's list.
    void rebuild();

  protected:
    void set_area_id(std::string area) { area_id_ = std::move(area); }
    void ready() override;
    void exit_tree() override;

    virtual std::vector<SeatDef> build_seats(DecorVisual& visuals) const = 0;
    // After every rebuild, with the seats just built.
    virtual void seats_rebuilt(const std::vector<SeatDef>& seats) { (void)seats; }
    // Every change of the room's visibility, after the room has started.
    virtual void visibility_turned(bool visible) { (void)visible; }

    Services* services() const { return services_; }
    // Asks the world to show the main room; nothing without a world.
    void leave_for_main_room();
    // A left press strictly within `radius` of the named scene piece or, when
    // `picture_counts`, on its picture. Only while no panel is open and neither edit nor
    // photo mode is on: the world takes no clicks then.
    bool piece_pressed(const engine::InputEvent& event, const char* piece, float radius,
                       bool picture_counts) const;
    // A press on the door leaves for the main room; false for any other event.
    bool door_pressed(const engine::InputEvent& event, float radius, bool picture_counts);

  private:
    void show_title();

    std::string area_id_;
    Services* services_ = nullptr;
    DecorVisual* visuals_ = nullptr;
    // Stands in for the world's when the room runs alone: markers then read as none.
    std::unique_ptr<DecorVisual> own_visuals_;
    std::vector<SeatDef> seats_;
    PlacedFootprints* placed_ = nullptr;
    engine::Label2D* title_ = nullptr;
    bool registered_ = false;
};

}  // namespace game
