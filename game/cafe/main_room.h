#pragma once
// The café's main room as the world shows it: its seats from the tables and chairs
// placed there, the garden door out to the patio and the areas sign that opens the
// travel board, and its service floor and the café's day (main_room_floor.h), which
// hear the room's presses before its avatar walks. In edit mode its built-in fixtures
// move, store and take colours too (main_room_fixtures.h).

#include "game/cafe/cafe_room.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/resting_room.h"

#include <memory>

namespace game {

class MainRoomFixtures;
struct FixtureGroup;
class MainRoomFloor;

class MainRoom : public CafeRoom, public RestingRoom {
  public:
    static constexpr const char* AREA_ID = "main_room";
    static constexpr const char* GARDEN_DOOR_NODE = "GardenDoor";
    static constexpr const char* AREAS_SIGN_NODE = "Objects/Furniture/AreasSign";
    static constexpr const char* GARDEN_ROOM_NAME = "GardenPatio";
    static constexpr const char* TRAVEL_PANEL_GROUP = "travel_panel";
    // Holds the seat markers, "Seat0" on; made when the scene has none.
    static constexpr const char* SEAT_LAYER_NODE = "SpawnPoints";
    static constexpr float OBJECT_CLICK_RADIUS = 60.0f;

    MainRoom();
    ~MainRoom() override;

    // How a seat piece whose marker names no facing turns in the main room; the side
    // rooms turn the other way.
    static std::string facing_from_flip(bool flipped) {
        return flipped ? "down-right" : "down-left";
    }

    // A left press goes to the service floor, which walks the avatar to what it names
    // (the garden door and the areas sign among them) or leaves it to walk to the spot.
    void unhandled_input(const engine::InputEvent& event) override;
    void process(double dt) override;

    // The screen's panels, the guests' voices and the conversations, before the room
    // enters the tree.
    void attach_screen(const ScreenLinks& screen);
    // Null until the room is ready with its services.
    MainRoomFloor* service() const { return floor_.get(); }
    void rest() override;

    // Scripts "seat" a named guest (argument "ID" or "ID AREA") through the real arrival
    // path, skip ahead with "set_hour H" (never back) and read "served:ID", "cards", "dishes",
    // "orders", "reorders", "washed", "pending" and the station labels "label:machine" and
    // "label:stove".
    std::optional<std::string> automation_property(std::string_view name) const override;
    bool automation_call(std::string_view action, std::string_view argument) override;

    // Edit mode's hooks for the main room and its fixtures (main_room_edit.cpp).
    std::string edit_refusal() const override;
    double hold_step(double dt) const override;
    engine::Vec2 floor_clamp(std::string_view item_id, engine::Vec2 point) const override;
    bool has_fixtures() const override { return fixtures_ != nullptr; }
    std::optional<std::string> fixture_near(engine::Vec2 point) const override;
    bool fixture_standing(std::string_view key) const override;
    bool fixture_stored(std::string_view key) const override;
    void take_out_fixture(std::string_view key) override;
    void set_fixture_down(std::string_view key, engine::Vec2 at, bool flipped) override;
    bool store_fixture(std::string_view key) override;
    bool recolour_fixture(std::string_view key, int variant) override;
    std::vector<EditTrayEntry> fixture_tray_entries() const override;
    // The items board's lists, through the group "cafe_room".
    std::vector<FixtureGroup> get_placed_fixtures() const;
    std::vector<FixtureGroup> get_unplaced_fixtures() const;
    MainRoomFixtures* fixtures() const { return fixtures_.get(); }

  protected:
    void ready() override;
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    // "door" or "areas"; the door is tried first.
    const char* piece_under_press(const engine::InputEvent& event) const override;
    // The previous seat markers go and one per seat takes their place.
    void seats_rebuilt(const std::vector<SeatDef>& seats) override;
    void dress_room() override;
    void carry_fixture_picture(const EditCarried& carried, bool on) override;
    void move_fixture_picture(const EditCarried& carried) override;
    std::optional<std::string> fixture_state(std::string_view key) const override;
    // The evening's wind-down leaves edit mode in whichever room holds it, saving.
    void leave_edit_mode();

  private:
    friend class MainRoomFloor;

    std::unique_ptr<MainRoomFloor> floor_;
    std::unique_ptr<MainRoomFixtures> fixtures_;
    ScreenLinks screen_;
};

}  // namespace game
