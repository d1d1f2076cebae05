#pragma once
// game/cafe: the café's rooms and the rules of the minigames played in them.
//
// What every room of the café shares: it answers the day loop's room protocol and
// registers as a hosting room while it stands in the tree, draws the pieces placed in
// its area in its depth-sorted layer, builds its seats from them, and bakes its
// walkable region after every rebuild, enabled only while the room is shown. Its art,
// floor outline ("NavFloor"), fixtures, lights and name plate are scene content.
//
// Each room owns its decoration edit mode and answers its hooks (cafe_room_edit.cpp):
// while it is on, the room's presses and frames go to the edit mode alone.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "game/cafe/edit_room.h"
#include "game/cafe/room_prop.h"
#include "game/guests/hosting_room.h"
#include "game/world/decor_visual_user.h"
#include "game/world/nav_bake.h"
#include "game/world/press_claim.h"
#include "game/world/seat_builder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label2D;
class NavigationRegion2D;
class Shape2D;
struct InputEvent;
}  // namespace engine

namespace game {

class DecorVisual;
class FloorWalker;
class ItemPicture;
class RoomEditMode;
class RoomSkins;
class Services;

class CafeRoom : public engine::Node2D,
                 public HostingRoom,
                 public DecorVisualUser,
                 public PressClaim,
                 public PropRoom,
                 public EditRoom,
                 public engine::Automatable {
  public:
    static constexpr const char* CUSTOMER_GROUP = "customer_room";
    static constexpr const char* DECOR_GROUP = "decor_room";
    static constexpr const char* MAIN_ROOM_NAME = "MainRoom";
    // Scene parts found by name. The depth-sorted layer holds the placed pieces, the
    // fixtures, the walkers and the floor outline; the name plate stands on a layer of
    // the screen, out of the camera's way.
    static constexpr const char* OBJECTS_NODE = "Objects";
    static constexpr const char* PLACED_NODE = "PlacedItems";
    // The room's own standing pieces, in the depth-sorted layer: shielded from cast
    // shadows, each with a contact shadow under its occluder.
    static constexpr const char* FURNITURE_NODE = "Furniture";
    static constexpr const char* NAV_FLOOR_NODE = "NavFloor";
    static constexpr const char* PLAYER_NODE = "Player";
    static constexpr const char* ENTRANCE_NODE = "Entrance";
    static constexpr const char* TITLE_NODE = "NamePlate/Title";
    static constexpr const char* DOOR_NODE = "Door";
    // The door approach: where the avatar stands on coming in through the door.
    static constexpr engine::Vec2 DOOR_APPROACH_OFFSET{0.0f, 70.0f};

    explicit CafeRoom(std::string name);
    ~CafeRoom() override;

    // The room's name as the player reads it (English; shown translated).
    std::string title;
    engine::Vec2 seat_sit_offset{0.0f, 12.0f};
    engine::Vec2 table_front_offset{0.0f, 28.0f};
    float seat_chair_radius = SeatBuilder::DEFAULT_CHAIR_RADIUS;
    float nav_agent_radius = 10.0f;
    float obstacle_pad = 6.0f;
    float wall_zone_height = 400.0f;

    std::string customer_area_id() const override { return area_id_; }
    int customer_seat_count() const override { return static_cast<int>(seats_.size()); }
    const std::vector<SeatDef>& seats() const { return seats_; }

    // The world's item pictures; the room draws placeholders and reads no seat marker
    // without them.
    void set_decor_visual(DecorVisual* visuals) override { visuals_ = visuals; }
    // The pictures the room draws with; null until the room is ready.
    DecorVisual* decor_visuals() const { return visuals_; }
    // The placed pieces drawn again, surface pieces seated on their hosts, the seats
    // built anew and the walkable region baked again, from the area's list.
    void rebuild();
    void rebake_navigation();

    // What the walkers of the room use of its geometry, as last baked.
    engine::NavigationRegion2D* nav_region() const { return region_; }
    const NavBake::Outline& floor_outline() const { return floor_outline_; }
    const NavBake::Outline& wall_zone() const { return wall_zone_; }
    // The point pulled into the avatar's floor diamond (the default one without an avatar).
    engine::Vec2 clamp_to_floor(engine::Vec2 point) const;
    // Where guests come in; none when the scene has no entrance marker.
    std::optional<engine::Vec2> entrance() const;
    // The door's position plus DOOR_APPROACH_OFFSET; none for a room without a door.
    virtual std::optional<engine::Vec2> door_approach() const;
    engine::Node2D* objects() const { return objects_; }
    engine::Node2D* placed_items() const { return placed_; }
    FloorWalker* avatar() const;

    // A press on one of the room's props or pieces is the room's, not a floor click.
    bool claims_press(const engine::InputEvent& event) const override;
    // The props standing in the room, asked before anything else the room does with a press.
    RoomProps& props() override { return props_; }
    // A press on a prop is the prop's; a press on the door leaves for the main room.
    void unhandled_input(const engine::InputEvent& event) override;
    void input(const engine::InputEvent& event) override;
    void process(double dt) override;

    // Null until the room is ready with its services.
    RoomEditMode* edit() const { return edit_.get(); }
    // Does nothing unless the room is shown.
    void toggle_edit_mode();

    // Scripts call "toggle_edit_mode" and read "edit_mode", "carrying" (an item id or
    // "fixture:" and its key), "owned:ID", "placed:ID", "skin:LAYER" and "fixture:KEY".
    engine::Rect2 automation_rect() const override { return {}; }
    std::optional<std::string> automation_property(std::string_view name) const override;
    bool automation_call(std::string_view action, std::string_view argument) override;

    // Edit mode's hooks, common to every room.
    std::string edit_area() const override { return area_id_; }
    bool edit_visible() const override;
    engine::Vec2 floor_clamp(std::string_view item_id, engine::Vec2 point) const override;
    const NavBake::Outline& edit_wall_zone() const override { return wall_zone_; }
    bool over_surface_host(std::string_view item_id, engine::Vec2 point) const override;
    std::optional<PlacedHit> placed_at(engine::Vec2 point) const override;
    void rebuild_placed() override { rebuild(); }
    void carry_picture(const EditCarried& carried, const std::optional<PlacedHit>& hit) override;
    void move_carried(const EditCarried& carried) override;
    void release_carried(bool discard) override;
    void show_surface_hints(std::string_view item_id) override;
    void show_toast(const std::string& text) override;
    void show_feedback(const std::string& text) override { show_toast(text); }
    void skins_changed() override;

  protected:
    void set_area_id(std::string area) { area_id_ = std::move(area); }
    void ready() override;
    void exit_tree() override;

    virtual std::vector<SeatDef> build_seats(DecorVisual& visuals) const = 0;
    // After every rebuild, with the seats just built.
    virtual void seats_rebuilt(const std::vector<SeatDef>& seats) { (void)seats; }
    // Every change of the room's visibility, after the room has started.
    virtual void visibility_turned(bool visible) { (void)visible; }
    // After every bake of the walkable region, with the floor outline refreshed.
    virtual void navigation_baked() {}

    Services* services() const { return services_; }
    DecorVisual& visuals() const { return *visuals_; }
    // Asks the world to show the main room; nothing without a world.
    void leave_for_main_room();
    // The world point of a left press the room's ordinary clicks read: only while no panel
    // is open and neither edit nor photo mode is on (the world takes no clicks then), and
    // never through a chat bubble.
    std::optional<engine::Vec2> ordinary_press(const engine::InputEvent& event) const;
    // Such a press handed to the props; true when one took it.
    bool props_take_press(const engine::InputEvent& event);
    // Such a press strictly within `radius` of the named scene piece or, when
    // `picture_counts`, on its picture.
    bool piece_pressed(const engine::InputEvent& event, const char* piece, float radius,
                       bool picture_counts) const;
    // The piece of the room a press lands on (its node's name or the room's own tag), or
    // null: the door, for a room with one.
    virtual const char* piece_under_press(const engine::InputEvent& event) const = 0;
    // Before the first rebuild, once the room has its services: its own scene pieces.
    virtual void dress_room() {}
    // In edit mode the room's button presses are the edit mode's; true when taken.
    bool edit_unhandled_input(const engine::InputEvent& event);
    // The edit mode's frame, when it is on in the shown room; true when it ran.
    bool edit_frame(double dt);
    // A fixture carried in edit mode: its picture, moved with the pointer. Main room only.
    virtual void carry_fixture_picture(const EditCarried& carried, bool on) {
        (void)carried, (void)on;
    }
    virtual void move_fixture_picture(const EditCarried& carried) { (void)carried; }
    // Where a fixture stands for scripts: "x,y", " mirrored" after it, or "stored".
    virtual std::optional<std::string> fixture_state(std::string_view key) const {
        (void)key;
        return std::nullopt;
    }

  private:
    void draw_placed();
    void dress_furniture();
    void show_title();
    const engine::Shape2D* nav_floor() const;

    std::string area_id_;
    Services* services_ = nullptr;
    DecorVisual* visuals_ = nullptr;
    // Stands in for the world's when the room runs alone: placeholders, no markers.
    std::unique_ptr<DecorVisual> own_visuals_;
    std::vector<SeatDef> seats_;
    RoomProps props_;
    engine::Node2D* objects_ = nullptr;
    engine::Node2D* placed_ = nullptr;
    engine::NavigationRegion2D* region_ = nullptr;
    NavBake::Outline floor_outline_;
    NavBake::Outline wall_zone_;
    engine::Label2D* title_ = nullptr;
    bool registered_ = false;
    std::unique_ptr<RoomEditMode> edit_;
    std::unique_ptr<RoomSkins> skins_;
    // The carried piece's picture, in the placed pieces; the fixture's own otherwise.
    ItemPicture* carried_picture_ = nullptr;
    std::optional<EditCarried> carried_fixture_;
    // Where the pointer was last seen, in the room's objects' coordinates.
    engine::Vec2 pointer_;
};

}  // namespace game
