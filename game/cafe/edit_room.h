#pragma once
// What a room supplies to its edit mode: its area and geometry, its pictures, and, for
// the main room, its built-in fixtures. Everything the three room kinds share is
// RoomEditMode's; the defaults are a room without fixtures, skins shown in place.

#include "engine/core/math.h"
#include "game/decor/edit_tray_entry.h"
#include "game/world/nav_bake.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The piece in hand: from the placed list, from the tray, or a main-room fixture.
struct EditCarried {
    enum class Kind { item, fixture };
    Kind kind = Kind::item;
    std::string item_id;
    int variant = 0;
    bool from_tray = false;
    std::string fixture;
    bool flipped = false;
    engine::Vec2 at;
};

// A placed piece under the pointer, as its picture is tagged.
struct PlacedHit {
    std::string item_id;
    engine::Vec2 wpos;
};

class EditRoom {
  public:
    virtual ~EditRoom() = default;

    virtual std::string edit_area() const = 0;
    // Only the shown room acts on toggles and tray signals.
    virtual bool edit_visible() const = 0;
    // The toast that refuses edit mode now; empty when the room may enter.
    virtual std::string edit_refusal() const { return {}; }
    // Walks to cancel and day work to stop, and back on leaving.
    virtual void edit_entered() {}
    virtual void edit_left() {}
    // How much of the frame counts towards a long hold.
    virtual double hold_step(double dt) const { return dt; }
    virtual bool has_skins() const { return true; }
    virtual bool has_fixtures() const { return false; }

    // Geometry. An empty id is a fixture.
    virtual engine::Vec2 floor_clamp(std::string_view item_id, engine::Vec2 point) const = 0;
    virtual const NavBake::Outline& edit_wall_zone() const = 0;
    virtual bool over_surface_host(std::string_view item_id, engine::Vec2 point) const = 0;

    // Pictures. The topmost placed piece under the point; the pictures drawn anew from the
    // placed list, with the room's tail (navigation, seats and the rest).
    virtual std::optional<PlacedHit> placed_at(engine::Vec2 point) const = 0;
    virtual void rebuild_placed() = 0;
    // The carried piece's picture: lifted out of the placed pieces (`hit`), made as a ghost
    // from the tray, or the fixture itself; moved every frame; let go of or discarded.
    virtual void carry_picture(const EditCarried& carried, const std::optional<PlacedHit>& hit) = 0;
    virtual void move_carried(const EditCarried& carried) = 0;
    virtual void release_carried(bool discard) = 0;
    virtual void show_surface_hints(std::string_view item_id) = 0;
    virtual void skins_changed() {}
    // A skin tap's line: a toast in the main room, the feedback line in the side rooms.
    virtual void show_feedback(const std::string& text) = 0;
    virtual void show_toast(const std::string& text) = 0;

    // Fixtures, main room only. The standing fixture nearest the point within the pick
    // radius; its carrying; its return from storage; setting it down; storing it (false
    // when it may not be stored); its colour; its tiles.
    virtual std::optional<std::string> fixture_near(engine::Vec2 point) const {
        (void)point;
        return std::nullopt;
    }
    virtual bool fixture_standing(std::string_view key) const {
        (void)key;
        return false;
    }
    virtual bool fixture_stored(std::string_view key) const {
        (void)key;
        return false;
    }
    virtual void take_out_fixture(std::string_view key) { (void)key; }
    virtual void set_fixture_down(std::string_view key, engine::Vec2 at, bool flipped) {
        (void)key, (void)at, (void)flipped;
    }
    virtual bool store_fixture(std::string_view key) {
        (void)key;
        return false;
    }
    virtual bool recolour_fixture(std::string_view key, int variant) {
        (void)key, (void)variant;
        return false;
    }
    virtual std::vector<EditTrayEntry> fixture_tray_entries() const { return {}; }
};

}  // namespace game
