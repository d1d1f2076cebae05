// CafeRoom's side of its edit mode: the pointer's events and frames handed over, and the
// pictures of the carried piece.

#include "game/cafe/cafe_room.h"

#include "engine/core/scene_tree.h"
#include "engine/render/sprite.h"
#include "game/cafe/room_edit_mode.h"
#include "game/cafe/room_skins.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/edit_tray.h"
#include "game/world/item_picture.h"
#include "game/world/toast_display.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float CARRIED_OPACITY = 0.6f;

bool same_whole_point(engine::Vec2 a, engine::Vec2 b) {
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

}  // namespace

void CafeRoom::toggle_edit_mode() {
    if (!edit_) return;
    // The tray is looked up at the moment of a toggle and kept once attached. While none is
    // attached, each toggle tries again, so a tray that joins the tree after the room is still
    // picked up.
    if (!edit_->tray() && tree())
        edit_->attach_tray(tree()->first_in_group<EditTray>(EditTray::GROUP));
    edit_->toggle();
}

bool CafeRoom::edit_visible() const {
    return is_visible_in_tree();
}

void CafeRoom::input(const engine::InputEvent& event) {
    if (!event.is_pointer() || !tree() || !objects_) return;
    // Screen position to canvas, then to the objects layer. It is recorded whether or not the mode
    // is on, so the first edit frame after a toggle has a current point.
    pointer_ =
        objects_->to_local(tree()->canvas_transform().affine_inverse().xform(event.position));
}

bool CafeRoom::edit_unhandled_input(const engine::InputEvent& event) {
    if (!edit_ || !edit_->active() || !edit_visible()) return false;
    // Only button events are taken here. Motion reaches the mode through pointer_, which input()
    // records and edit_frame() passes on.
    if (event.type != engine::InputType::MOUSE_BUTTON) return false;
    const engine::Vec2 at =
        objects_->to_local(tree()->canvas_transform().affine_inverse().xform(event.position));
    // Stored as well as used, so the next frame works from the press itself even if no motion
    // event came before it.
    pointer_ = at;
    if (event.is_button_press(engine::MOUSE_LEFT)) {
        edit_->left_press(at);
    } else if (event.is_button_release(engine::MOUSE_LEFT)) {
        edit_->left_release(at);
    } else if (event.is_button_press(engine::MOUSE_RIGHT)) {
        edit_->right_press(at);
    } else {
        // Middle buttons and right releases end up here and stay unhandled, free for whoever reads
        // the event next.
        return false;
    }
    tree()->set_input_as_handled();
    return true;
}

bool CafeRoom::edit_frame(double dt) {
    if (!edit_ || !edit_->active() || !edit_visible()) return false;
    edit_->frame(hold_step(dt), pointer_);
    return true;
}

void CafeRoom::process(double dt) {
    edit_frame(dt);
}

std::optional<std::string> CafeRoom::automation_property(std::string_view name) const {
    // No value means that the name is unknown or the room has no services yet. An empty string is
    // a real answer, such as a hidden skin layer.
    if (!services_) return std::nullopt;
    if (name == "edit_mode") return services_->game_state().edit_mode() ? "true" : "false";
    // Copies of an item owned, and placed in the room.
    if (name.starts_with("owned:")) {
        const std::vector<std::string>& owned = services_->game_state().owned_items;
        // Each copy in the list counts: with lamp, chair, lamp owned, "owned:lamp" gives "2". The
        // 6 is the length of "owned:", as the 7 below is that of "placed:"; a changed prefix needs
        // its number changed too.
        return std::to_string(std::count(owned.begin(), owned.end(), name.substr(6)));
    }
    if (name.starts_with("placed:")) {
        int count = 0;
        for (const PlacedDecor& piece : services_->decoration_system().get_placed_in(area_id_))
            count += piece.item_id == name.substr(7) ? 1 : 0;
        return std::to_string(count);
    }
    // The picture a skin layer shows ("skin:wall"), "" when hidden or skipped.
    if (name.starts_with("skin:")) {
        const engine::Sprite* picture = skins_ ? skins_->picture(name.substr(5)) : nullptr;
        return picture && picture->is_visible() ? picture->texture_path() : std::string();
    }
    if (name.starts_with(RoomEditMode::FIXTURE_PREFIX))
        return fixture_state(name.substr(std::string_view(RoomEditMode::FIXTURE_PREFIX).size()));
    if (name == "carrying") {
        // Empty hands answer "" rather than no value, so a script can tell them from a misspelt
        // property.
        if (!edit_ || !edit_->carried()) return "";
        const EditCarried& carried = *edit_->carried();
        return carried.fixture.empty() ? carried.item_id
                                       : RoomEditMode::FIXTURE_PREFIX + carried.fixture;
    }
    return std::nullopt;
}

bool CafeRoom::automation_call(std::string_view action, std::string_view argument) {
    (void)argument;
    // The result says whether the action's name was known, not whether the mode changed:
    // toggle_edit_mode() returns early in a room without an edit mode.
    if (action != "toggle_edit_mode") return false;
    toggle_edit_mode();
    return true;
}

// Geometry.

engine::Vec2 CafeRoom::floor_clamp(std::string_view item_id, engine::Vec2 point) const {
    (void)item_id;
    // The item makes no difference here: each one is held inside the same baked floor outline.
    return NavBake::clamp_to_outline(point, floor_outline_);
}

bool CafeRoom::over_surface_host(std::string_view item_id, engine::Vec2 point) const {
    return visuals_ && placed_ &&
           visuals_->surface_target(*placed_, item_id, placed_->to_global(point), carried_picture_)
               .has_value();
}

std::optional<PlacedHit> CafeRoom::placed_at(engine::Vec2 point) const {
    if (!placed_) return std::nullopt;
    const engine::Vec2 at = placed_->to_global(point);
    const auto& pieces = placed_->children();
    // Last child first, so where two pieces overlap, the one added later wins. carry_picture()
    // searches in the same order.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        auto* picture = dynamic_cast<ItemPicture*>(it->get());
        // The carried picture lies under the pointer and would hide what is below it. Children
        // that aren't item pictures, or have no item id, can't be picked.
        if (!picture || picture == carried_picture_ || picture->item_id.empty()) continue;
        const engine::Sprite* art = DecorVisual::find_first_sprite(*picture);
        const bool on_art = art && art->get_rect().has_point(art->to_local(at));
        // A point counts on the first sprite's rectangle or strictly within the pick radius of the
        // piece's origin, which keeps small or artless pieces reachable. The hit carries
        // placed_position, not the node's position, because carry_picture() matches on it.
        if (on_art || (at - picture->global_position()).length() < RoomEditMode::EDIT_PICK_RADIUS)
            return PlacedHit{picture->item_id, picture->placed_position};
    }
    return std::nullopt;
}

// The carried picture.

void CafeRoom::carry_picture(const EditCarried& carried, const std::optional<PlacedHit>& hit) {
    if (carried.kind == EditCarried::Kind::fixture) {
        // Kept so that release_carried(), which is told only whether to discard, can switch off
        // the same fixture's picture.
        carried_fixture_ = carried;
        carry_fixture_picture(carried, true);
        return;
    }
    // Must be null before the search, whose loop runs only while nothing has been found.
    carried_picture_ = nullptr;
    // A hit means a standing piece is lifted, so its own picture becomes the carried one. Without
    // a hit a new ghost is made.
    if (hit) {
        const auto& pieces = placed_->children();
        for (auto it = pieces.rbegin(); it != pieces.rend() && !carried_picture_; ++it) {
            auto* picture = dynamic_cast<ItemPicture*>(it->get());
            // The id alone isn't enough, as a room may hold several copies of an item; the
            // position tells them apart.
            if (picture && picture->item_id == hit->item_id &&
                same_whole_point(picture->placed_position, hit->wpos))
                carried_picture_ = picture;
        }
        if (carried_picture_) {
            DecorVisual::clear_surface_anchor(*carried_picture_);
            carried_picture_->set_modulate(engine::Color(1, 1, 1, CARRIED_OPACITY));
            carried_picture_->set_z_index(DecorVisual::GHOST_DEPTH);
        }
    } else {
        std::unique_ptr<ItemPicture> ghost =
            visuals_->make_item_visual(carried.item_id, true, carried.variant);
        ghost->set_name(carried.item_id);
        // placed_ owns the ghost from here on; carried_picture_ only points at it.
        carried_picture_ = static_cast<ItemPicture*>(placed_->add_child(std::move(ghost)));
    }
    // Sets position and flip at once, so a new ghost doesn't wait for the next pointer move to be
    // put in place.
    move_carried(carried);
}

void CafeRoom::move_carried(const EditCarried& carried) {
    if (carried.kind == EditCarried::Kind::fixture) {
        move_fixture_picture(carried);
        return;
    }
    if (!carried_picture_) return;
    carried_picture_->set_position(
        visuals_->surface_preview_position(*placed_, carried.item_id, carried.at));
    // The absolute value keeps repeated calls stable: a flipped piece of scale 0.8 becomes -0.8,
    // and the next call again starts from 0.8. Without it the picture would turn over on each
    // move.
    const float width = std::abs(carried_picture_->scale().x);
    carried_picture_->set_scale({carried.flipped ? -width : width, carried_picture_->scale().y});
}

void CafeRoom::release_carried(bool discard) {
    if (carried_fixture_) {
        carry_fixture_picture(*carried_fixture_, false);
        carried_fixture_.reset();
    }
    // Discarding takes the picture out of the placed pieces; otherwise it stays there. Either way
    // the pointer is cleared, so placed_at() no longer skips it.
    if (carried_picture_ && discard) placed_->remove_child(carried_picture_);
    carried_picture_ = nullptr;
}

void CafeRoom::show_surface_hints(std::string_view item_id) {
    if (!placed_ || !visuals_) return;
    // An empty id is the request to take the hints away.
    if (item_id.empty()) {
        visuals_->clear_surface_hints(*placed_);
    } else {
        visuals_->show_surface_hints(*placed_, item_id);
    }
}

void CafeRoom::skins_changed() {
    // services_ and visuals_ are used unchecked, so skins_ must exist only once both are set.
    if (skins_) skins_->apply(services_->game_state(), *visuals_);
}

void CafeRoom::show_toast(const std::string& text) {
    if (!tree()) return;
    if (auto* toasts = tree()->first_in_group<ToastDisplay>(ToastDisplay::GROUP))
        toasts->flash_toast(text);
}

}  // namespace game
