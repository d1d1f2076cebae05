#pragma once
// Decoration edit mode, one per room: the pointer picks placed pieces up, carries,
// mirrors, sets down and stores them, and the edit tray's taps take owned pieces out,
// switch the room's skins and recolour. The rules work on the placed list and the owned
// items alone; the room (EditRoom) draws, clamps and holds the fixtures.
//
// The placed list's order is the drawing order: a moved piece is set down as a new
// entry, so it becomes the newest copy that the tray's tile and recolour act on.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/cafe/edit_room.h"
#include "game/decor/long_press.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EditTray;
class Services;

class RoomEditMode : public engine::Trackable {
  public:
    static constexpr float EDIT_PICK_RADIUS = 48.0f;
    static constexpr const char* FIXTURE_PREFIX = "fixture:";
    static constexpr const char* PLACED_PREFIX = "placed:";
    static constexpr const char* SKIN_APPLIED = "%s applied — click it again to remove";
    static constexpr const char* SKIN_REMOVED = "%s removed";

    RoomEditMode(Services& services, EditRoom& room);

    // The tray's signals come here; null works with the pointer alone.
    void attach_tray(EditTray* tray);
    EditTray* tray() const { return tray_; }

    // Leaves when on, else enters unless the room refuses; only in the shown room.
    void toggle();
    void enter();
    // A carried piece is set down where it stands first; the story is saved.
    void exit();
    bool active() const;

    // Pointer events in room coordinates, and the frame with the pointer.
    void left_press(engine::Vec2 point);
    void left_release(std::optional<engine::Vec2> point);
    void right_press(engine::Vec2 point);
    void frame(double dt, engine::Vec2 pointer);

    // The tray's tap and recolour.
    void item_selected(const std::string& id, bool flipped = false, int variant = 0);
    void colour_changed(const std::string& id, int variant);

    const std::optional<EditCarried>& carried() const { return carried_; }
    // While a drop announces its placement: the room rebuilds once, after it.
    bool placing() const { return placing_; }
    bool grab_at(engine::Vec2 point);
    bool store_item_at(engine::Vec2 point);
    void store_carried();
    void drop_moving_object(engine::Vec2 point, bool chain = true);
    engine::Vec2 clamp_drop(std::string_view item_id, engine::Vec2 point) const;
    std::vector<EditTrayEntry> unplaced_items() const;

  private:
    void carry_placed(const PlacedHit& hit);
    bool carry_placed_by_id(std::string_view item_id);
    bool take_from_tray(const std::string& id, bool flipped, int variant, engine::Vec2 at);
    void begin_fixture(const std::string& key, bool from_storage, bool flipped);
    void toggle_skin(const std::string& id, const std::string& layer, int variant);
    void edit_store_at(engine::Vec2 point);
    void refresh_tray();
    void set_tray_carrying(bool on);
    // The point the carried piece stands at.
    engine::Vec2 carried_spot(engine::Vec2 pointer) const;

    Services& services_;
    EditRoom& room_;
    EditTray* tray_ = nullptr;
    LongPress press_;
    std::optional<EditCarried> carried_;
    engine::Vec2 pointer_;
    bool placing_ = false;
};

}  // namespace game
