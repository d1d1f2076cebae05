/*
 * Lets the player rearrange a room: pieces and fixtures are picked up, carried, dropped, stored or
 * recoloured, and skins are switched. Pointer input and tray signals both lead to the single
 * carried_ object, which frame moves and a drop or store ends. A carried item's copy has left both
 * the placed pieces and owned_items, so whatever ends the carrying must put it back into one of
 * them. The mode flag itself lives in the game state.
 */
#include "game/cafe/room_edit_mode.h"

#include "game/decor/decoration_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/world/edit_tray.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The text must already be known to start with the prefix: this just cuts off its length, and
// substr throws if the text is shorter. The result views the caller's text.
std::string_view after(std::string_view text, std::string_view prefix) {
    return text.substr(prefix.size());
}

}  // namespace

RoomEditMode::RoomEditMode(Services& services, EditRoom& room) : services_(services), room_(room) {}

void RoomEditMode::attach_tray(EditTray* tray) {
    tray_ = tray;
    // Null is accepted; the mode then runs without a tray, as later uses of tray_ test it first.
    if (!tray_) return;
    tray_->item_selected.connect(this, [this](const std::string& id, bool flipped, int variant) {
        item_selected(id, flipped, variant);
    });
    tray_->colour_changed.connect(
        this, [this](const std::string& id, int variant) { colour_changed(id, variant); });
    tray_->closed.connect(this, [this] { exit(); });
}

bool RoomEditMode::active() const {
    return services_.game_state().edit_mode();
}

void RoomEditMode::toggle() {
    if (!room_.edit_visible()) return;
    if (active()) {
        exit();
        return;
    }
    // The refusal is asked for on the way in only, so it cannot keep a player inside the mode. It
    // is a text key, empty when editing is allowed.
    if (const std::string refusal = room_.edit_refusal(); !refusal.empty()) {
        room_.show_toast(services_.locale().t(refusal));
        return;
    }
    enter();
}

void RoomEditMode::enter() {
    services_.game_state().set_edit_mode(true);
    room_.edit_entered();
    if (!tray_) return;
    tray_->open(unplaced_items(),
                room_.has_skins() ? services_.game_state().room_skin_variant_map(room_.edit_area())
                                  : std::map<std::string, int>{});
}

void RoomEditMode::exit() {
    if (!active() || !room_.edit_visible()) return;
    // Put down first, or the save below would be written while the item is neither placed nor
    // owned.
    if (carried_) drop_moving_object(carried_->at, false);
    // Cleared before the tray closes: should closing emit the closed signal, exit is called again
    // and its active test ends that second run.
    services_.game_state().set_edit_mode(false);
    room_.edit_left();
    if (tray_) tray_->close();
    services_.save_system().save();
}

// Pointer.

void RoomEditMode::left_press(engine::Vec2 point) {
    if (!active()) return;
    pointer_ = point;
    // Read before grab_at, which fills carried_ itself. press_ is thus told whether the object was
    // already in hand or was picked up by this very press.
    const bool carried_before = carried_.has_value();
    const bool picked = !carried_before && grab_at(point);
    press_.start(point, carried_before, picked);
}

void RoomEditMode::left_release(std::optional<engine::Vec2> point) {
    if (!active()) return;
    // A release without a point drops at the last known pointer position.
    if (press_.release(point) && carried_) drop_moving_object(point.value_or(pointer_));
}

void RoomEditMode::right_press(engine::Vec2 point) {
    if (!active()) return;
    // With something in hand the right button flips it; with empty hands it stores what lies under
    // the point.
    if (carried_) {
        carried_->flipped = !carried_->flipped;
        room_.move_carried(*carried_);
        return;
    }
    edit_store_at(point);
}

void RoomEditMode::frame(double dt, engine::Vec2 pointer) {
    if (!active()) return;
    pointer_ = pointer;
    // A completed hold stores the object and normally clears carried_, hence the test after it. A
    // fixture the room refuses to store stays in hand and goes on following the pointer.
    if (press_.tick(room_.hold_step(dt), pointer)) store_carried();
    if (!carried_) return;
    carried_->at = carried_spot(pointer);
    room_.move_carried(*carried_);
}

engine::Vec2 RoomEditMode::carried_spot(engine::Vec2 pointer) const {
    if (carried_->kind == EditCarried::Kind::fixture) return room_.floor_clamp({}, pointer);
    return clamp_drop(carried_->item_id, pointer);
}

// Grab and store.

bool RoomEditMode::grab_at(engine::Vec2 point) {
    // Placed pieces win over fixtures when both are within reach.
    if (const std::optional<PlacedHit> hit = room_.placed_at(point)) {
        carry_placed(*hit);
        return true;
    }
    if (!room_.has_fixtures()) return false;
    const std::optional<std::string> key = room_.fixture_near(point);
    if (!key) return false;
    begin_fixture(*key, false, false);
    return true;
}

void RoomEditMode::carry_placed(const PlacedHit& hit) {
    const std::string area = room_.edit_area();
    int variant = 0;
    bool flipped = false;
    for (const PlacedDecor& piece : services_.decoration_system().get_placed_in(area)) {
        // The hit gives just an id and a position, so colour and flip are looked up before the
        // piece is removed. Whole parts are compared: x 120.7 and 120.2 count as the same spot.
        // Without a match the piece is carried unflipped in variant 0.
        if (piece.item_id == hit.item_id && std::trunc(piece.x) == std::trunc(hit.wpos.x) &&
            std::trunc(piece.y) == std::trunc(hit.wpos.y)) {
            variant = piece.variant;
            flipped = piece.flipped;
            break;
        }
    }
    services_.decoration_system().remove_decor_at(hit.item_id, hit.wpos, area);
    // The false marks it as not from the tray, so dropping it does not bring up another copy.
    carried_ =
        EditCarried{EditCarried::Kind::item, hit.item_id, variant, false, {}, flipped, hit.wpos};
    room_.carry_picture(*carried_, hit);
    refresh_tray();
    set_tray_carrying(true);
}

bool RoomEditMode::carry_placed_by_id(std::string_view item_id) {
    const std::vector<PlacedDecor> placed =
        services_.decoration_system().get_placed_in(room_.edit_area());
    // Searching from the back takes the last listed of several equal pieces.
    const auto newest = std::find_if(placed.rbegin(), placed.rend(),
                                     [&](const PlacedDecor& p) { return p.item_id == item_id; });
    if (newest == placed.rend()) return false;
    carry_placed(PlacedHit{newest->item_id, newest->position()});
    return true;
}

bool RoomEditMode::store_item_at(engine::Vec2 point) {
    const std::optional<PlacedHit> hit = room_.placed_at(point);
    if (!hit) return false;
    services_.decoration_system().remove_decor_at(hit->item_id, hit->wpos, room_.edit_area());
    // Only the id goes back to storage; flip and colour are not kept with it.
    services_.game_state().owned_items.push_back(hit->item_id);
    room_.rebuild_placed();
    refresh_tray();
    return true;
}

void RoomEditMode::edit_store_at(engine::Vec2 point) {
    // A fixture is tried only when no placed piece was stored, so one press never stores both.
    if (store_item_at(point) || !room_.has_fixtures()) return;
    const std::optional<std::string> key = room_.fixture_near(point);
    if (key && room_.store_fixture(*key)) refresh_tray();
}

void RoomEditMode::store_carried() {
    if (!carried_) return;
    if (carried_->kind == EditCarried::Kind::fixture) {
        const std::string key = carried_->fixture;
        // On refusal nothing has changed yet, and the fixture remains carried.
        if (!room_.store_fixture(key)) return;
        room_.release_carried(false);
        carried_.reset();
        refresh_tray();
        set_tray_carrying(false);
        return;
    }
    services_.game_state().owned_items.push_back(carried_->item_id);
    room_.release_carried(true);
    carried_.reset();
    room_.rebuild_placed();
    refresh_tray();
    set_tray_carrying(false);
}

// Drop.

void RoomEditMode::drop_moving_object(engine::Vec2 point, bool chain) {
    if (!carried_) return;
    if (carried_->kind == EditCarried::Kind::fixture) {
        // Copied because carried_ is cleared before the values are used.
        const EditCarried fixture = *carried_;
        room_.release_carried(false);
        carried_.reset();
        room_.set_fixture_down(fixture.fixture, room_.floor_clamp({}, point), fixture.flipped);
        set_tray_carrying(false);
        return;
    }
    const EditCarried item = *carried_;
    // The drop point is clamped again, since it may differ from the spot where the last frame
    // showed the piece.
    const engine::Vec2 spot = clamp_drop(item.item_id, point);
    carried_.reset();
    room_.release_carried(true);
    placing_ = true;
    services_.decoration_system().place_decor(item.item_id, spot, item.flipped, room_.edit_area(),
                                              item.variant);
    placing_ = false;
    room_.rebuild_placed();
    refresh_tray();
    set_tray_carrying(false);
    // Lets a player place several copies in a row. With three chairs owned, picking one leaves
    // two; each chained drop takes the next until none is left. Then the next piece of the bundle,
    // if there is one, follows in variant 0 with the same flip.
    if (!chain || !item.from_tray) return;
    const std::vector<std::string>& owned = services_.game_state().owned_items;
    if (std::find(owned.begin(), owned.end(), item.item_id) != owned.end()) {
        take_from_tray(item.item_id, item.flipped, item.variant, point);
        return;
    }
    const std::string next = services_.game_state().pantry().next_bundle_piece(item.item_id);
    if (!next.empty()) take_from_tray(next, item.flipped, 0, point);
}

engine::Vec2 RoomEditMode::clamp_drop(std::string_view item_id, engine::Vec2 point) const {
    const GameState& state = services_.game_state();
    std::string anchor = state.get_item_field(item_id, "anchor");
    const std::string placement = state.get_item_field(item_id, "placement");
    // Without an anchor of its own, a wall item hangs by its centre and anything else stands on
    // its base.
    if (anchor.empty()) anchor = placement == "wall" ? "center" : "base";
    const NavBake::Outline& wall = room_.edit_wall_zone();
    // Fewer than three points enclose no area, so such a wall is ignored and the item is kept to
    // the floor.
    if (anchor == "center" && wall.size() >= 3) return NavBake::clamp_to_outline(point, wall);
    // A surface item over a suitable host stays exactly where it is pointed; elsewhere it falls
    // back to the floor.
    if (placement == "surface" && room_.over_surface_host(item_id, point)) return point;
    return room_.floor_clamp(item_id, point);
}

// Tray.

void RoomEditMode::item_selected(const std::string& id, bool flipped, int variant) {
    if (!room_.edit_visible()) return;
    // Whatever is in hand is put down before the new choice, without chaining. An empty id
    // therefore just ends the carrying.
    if (carried_) drop_moving_object(carried_->at, false);
    if (id.empty()) return;
    if (id.starts_with(FIXTURE_PREFIX)) {
        if (!room_.has_fixtures()) return;
        const std::string key(after(id, FIXTURE_PREFIX));
        if (room_.fixture_stored(key)) begin_fixture(key, true, flipped);
        return;
    }
    // Prefixes can nest: the placed prefix followed by the fixture prefix names a standing
    // fixture, and followed by a plain id a placed piece. Without the placed prefix the same ids
    // mean things in storage.
    if (id.starts_with(PLACED_PREFIX)) {
        const std::string_view what = after(id, PLACED_PREFIX);
        if (what.starts_with(FIXTURE_PREFIX)) {
            const std::string key(after(what, FIXTURE_PREFIX));
            if (room_.has_fixtures() && room_.fixture_standing(key))
                begin_fixture(key, false, false);
            return;
        }
        carry_placed_by_id(what);
        return;
    }
    if (room_.has_skins()) {
        // Skins are applied on the spot and never carried, so they must be caught before the item
        // path.
        if (const std::string layer = services_.game_state().get_skin_layer(id); !layer.empty()) {
            toggle_skin(id, layer, variant);
            return;
        }
    }
    take_from_tray(id, flipped, variant, pointer_);
}

bool RoomEditMode::take_from_tray(const std::string& id, bool flipped, int variant,
                                  engine::Vec2 at) {
    std::vector<std::string>& owned = services_.game_state().owned_items;
    const auto copy = std::find(owned.begin(), owned.end(), id);
    if (copy == owned.end()) return false;
    // Removes one copy; further copies stay owned and keep their tray entry.
    owned.erase(copy);
    carried_ =
        EditCarried{EditCarried::Kind::item, id, variant, true, {}, flipped, clamp_drop(id, at)};
    room_.carry_picture(*carried_, std::nullopt);
    refresh_tray();
    set_tray_carrying(true);
    return true;
}

void RoomEditMode::begin_fixture(const std::string& key, bool from_storage, bool flipped) {
    // A stored fixture is taken out before its picture is carried, then moved to the pointer and
    // struck from the stored entries by a refresh. A standing one needs neither step.
    if (from_storage) room_.take_out_fixture(key);
    carried_ = EditCarried{EditCarried::Kind::fixture,     {}, 0, false, key, flipped,
                           room_.floor_clamp({}, pointer_)};
    room_.carry_picture(*carried_, std::nullopt);
    if (from_storage) {
        room_.move_carried(*carried_);
        refresh_tray();
    }
    set_tray_carrying(true);
}

void RoomEditMode::toggle_skin(const std::string& id, const std::string& layer, int variant) {
    GameState& state = services_.game_state();
    const std::string area = room_.edit_area();
    const std::string name = services_.locale().t(state.get_item_display_name(id));
    // Both id and variant must match to count as applied. With variant 1 on, choosing 2 switches
    // the colour, and choosing 2 again removes the skin by writing an empty id and variant 0.
    const bool applied = state.get_room_skin(area, layer) == id &&
                         state.get_room_skin_variant(area, layer) == variant;
    state.set_room_skin(area, layer, applied ? std::string_view{} : std::string_view{id},
                        applied ? 0 : variant);
    room_.show_feedback(fill(services_.locale().t(applied ? SKIN_REMOVED : SKIN_APPLIED), {name}));
    room_.skins_changed();
}

void RoomEditMode::colour_changed(const std::string& id, int variant) {
    if (!room_.edit_visible()) return;
    if (id.starts_with(FIXTURE_PREFIX)) {
        if (room_.has_fixtures() && room_.recolour_fixture(after(id, FIXTURE_PREFIX), variant))
            refresh_tray();
        return;
    }
    // Recolours a piece already in the room; if there is none to change, neither room nor tray is
    // rebuilt.
    if (!services_.decoration_system().recolour_last_placed(room_.edit_area(), id, variant)) return;
    room_.rebuild_placed();
    refresh_tray();
}

std::vector<EditTrayEntry> RoomEditMode::unplaced_items() const {
    const GameState& state = services_.game_state();
    const DecorationSystem& decor = services_.decoration_system();
    const std::string area = room_.edit_area();
    std::vector<EditTrayEntry> out;
    std::vector<std::string> seen;
    for (const std::string& id : state.owned_items) {
        // owned_items repeats an id for each copy, while the tray shows one entry with a count:
        // {chair, chair, lamp} gives chair 2 and lamp 1.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        if (!decor.allowed_in_area(id, area)) continue;
        // A room without skins could not apply them, so they are left out.
        if (!room_.has_skins() && !state.get_skin_layer(id).empty()) continue;
        EditTrayEntry entry;
        entry.id = id;
        entry.name = state.get_item_display_name(id);
        entry.count =
            static_cast<int>(std::count(state.owned_items.begin(), state.owned_items.end(), id));
        entry.icon = state.get_item_field(id, "icon");
        entry.colour_id = id;
        out.push_back(std::move(entry));
    }
    for (EditTrayEntry& entry : decor.placed_tray_items(area)) out.push_back(std::move(entry));
    if (room_.has_fixtures())
        for (EditTrayEntry& entry : room_.fixture_tray_entries()) out.push_back(std::move(entry));
    return out;
}

void RoomEditMode::refresh_tray() {
    // The list is rebuilt in full, so call this after the owned, placed or fixture data has
    // changed, not before.
    if (tray_) tray_->refresh(unplaced_items());
}

void RoomEditMode::set_tray_carrying(bool on) {
    // Call this after carried_ is set or cleared, as the hints depend on it. A fixture has an
    // empty item id and so shows no surface hints.
    room_.show_surface_hints(on && carried_ ? std::string_view{carried_->item_id}
                                            : std::string_view{});
    if (tray_) tray_->set_carrying(on);
}

}  // namespace game
