/*
 * Assembles a café room when it enters the tree and keeps its furniture, seats and walkable map in
 * step with the decoration system. ready finds the services, prepares the nodes and connects the
 * signals, then calls rebuild, which runs again whenever decor is placed in this room's area
 * outside an edit-mode drop. A rebuild draws the pieces, derives the seats and ends with a new
 * navigation bake. Mouse presses pass through one shared filter, ordinary_press, before props or
 * room pieces are tested against them.
 */
#include "game/cafe/cafe_room.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/render/label_2d.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "game/cafe/room_edit_mode.h"
#include "game/cafe/room_skins.h"
#include "game/day/day_loop.h"
#include "game/day/day_world.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/click_cover.h"
#include "game/world/decor_visual.h"
#include "game/world/edit_tray.h"
#include "game/world/floor_walker.h"
#include "game/world/service_lookup.h"

#include <utility>

namespace game {

CafeRoom::CafeRoom(std::string name) : Node2D(std::move(name)) {
    add_to_group(DECOR_GROUP);
    add_to_group(CUSTOMER_GROUP);
    set_process_unhandled_input(true);
    set_process_input(true);
}

// Defaulted here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
CafeRoom::~CafeRoom() = default;

void CafeRoom::ready() {
    services_ = find_services(*this);
    // After this return services_ stays null, which rebuild, rebake_navigation, show_title and
    // ordinary_press each check before doing anything.
    if (!services_) {
        engine::log_error(name(), "no services in the tree; the room stays empty");
        return;
    }
    // A picture maker set beforehand is used as it is; otherwise the room makes its own. visuals_
    // is the pointer used everywhere, and own_visuals_ only keeps the room's own one alive.
    if (!visuals_) {
        own_visuals_ = std::make_unique<DecorVisual>(services_->game_state().catalogue());
        visuals_ = own_visuals_.get();
    }
    objects_ = get_node_as<engine::Node2D>(OBJECTS_NODE);
    if (!objects_) {
        objects_ = make_child<engine::Node2D>(OBJECTS_NODE);
        objects_->set_y_sort_enabled(true);
    }
    placed_ = objects_->make_child<engine::Node2D>(PLACED_NODE);
    placed_->set_y_sort_enabled(true);
    dress_furniture();
    title_ = get_node_as<engine::Label2D>(TITLE_NODE);
    show_title();
    services_->day_loop().add_hosting_room(this);
    registered_ = true;
    // Must exist before the decor_placed connection below, whose handler asks edit_ whether a drop
    // is under way.
    edit_ = std::make_unique<RoomEditMode>(*services_, *this);
    // The screen's tray may join after the rooms.
    tree()->call_deferred([this] {
        // Checked again when the deferred call runs, so a tray attached in the meantime is kept.
        if (edit_ && !edit_->tray())
            edit_->attach_tray(tree()->first_in_group<EditTray>(EditTray::GROUP));
    });
    set_process(true);
    // Hidden rooms still hear this, so their seat counts stay right for the day loop. An
    // edit-mode drop rebuilds once itself, after the placement is announced.
    services_->decoration_system().decor_placed.connect(
        this, [this](const std::string&, const std::string& area) {
            if (area == area_id_ && !edit_->placing()) rebuild();
        });
    services_->locale().language_changed.connect(this,
                                                 [this](const std::string&) { show_title(); });
    if (has_skins()) {
        skins_ = std::make_unique<RoomSkins>(*this, area_id_, area_id_ == DEFAULT_DECOR_AREA);
        skins_->apply(services_->game_state(), *visuals_);
    }
    dress_room();
    visibility_changed.connect(this, [this] {
        // Paths and nearest points see the shown room alone.
        if (region_) region_->set_enabled(is_visible());
        visibility_turned(is_visible());
        // A room with a door is entered through it; the main room keeps its avatar's place.
        if (!is_visible()) return;
        FloorWalker* walker = avatar();
        if (const std::optional<engine::Vec2> at = door_approach(); walker && at)
            walker->teleport_to(*at);
    });
    rebuild();
}

void CafeRoom::exit_tree() {
    // registered_ is true only after ready got as far as joining the day loop, so a room without
    // services skips this call. Clearing it keeps the removal from running twice.
    if (registered_) services_->day_loop().remove_hosting_room(this);
    registered_ = false;
    Node2D::exit_tree();
}

// The surface anchors work on the pieces draw_placed has just made, so drawing comes first. Seats
// are passed on before the map is baked.
void CafeRoom::rebuild() {
    if (!services_) return;
    draw_placed();
    visuals_->apply_surface_anchors(*placed_);
    seats_ = build_seats(*visuals_);
    seats_rebuilt(seats_);
    rebake_navigation();
}

// All pieces are removed and made anew, so a piece node found before a rebuild is no longer the
// one in the room.
void CafeRoom::draw_placed() {
    while (placed_->child_count() > 0) placed_->remove_child(placed_->get_child(0));
    for (const PlacedDecor& piece : services_->decoration_system().get_placed_in(area_id_)) {
        std::unique_ptr<ItemPicture> picture =
            visuals_->make_item_visual(piece.item_id, false, piece.variant);
        picture->set_name(piece.item_id);
        picture->placed_position = piece.position();
        picture->set_position(piece.position());
        // Mirrors the picture about its own origin: a point 10 to the right is drawn 10 to the
        // left, while the piece's position stays the same.
        if (piece.flipped) picture->set_scale({-1.0f, 1.0f});
        placed_->add_child(std::move(picture));
    }
}

// Covers the fixed furniture, which is optional. It is needed once, from ready, because rebuild
// replaces only the children of placed_.
void CafeRoom::dress_furniture() {
    auto* furniture = objects_->get_node_as<engine::Node2D>(FURNITURE_NODE);
    if (!furniture) return;
    for (const auto& piece : furniture->children()) {
        visuals_->shield_from_shadows(*piece);
        visuals_->add_contact_shadow(*piece);
    }
}

void CafeRoom::rebake_navigation() {
    if (!services_) return;
    // The avatar may be absent; the bake then gets a null walker and a zero feet offset.
    FloorWalker* walker = avatar();
    const engine::Vec2 feet = walker ? walker->get_feet_offset() : engine::Vec2{};
    region_ =
        NavBake::rebake(*this, region_, walker, nav_agent_radius, nav_floor(), feet, obstacle_pad);
    // The bake may return a different region, so its state is set again; a hidden room's region
    // must stay out of path searches.
    region_->set_enabled(is_visible());
    floor_outline_ = NavBake::floor_outline(walker, nav_floor());
    wall_zone_ = NavBake::wall_zone(floor_outline_, wall_zone_height);
    // The avatar gets the outline computed with this bake, so its floor limit and the map change
    // together.
    if (walker) walker->set_floor_polygon(floor_outline_);
    navigation_baked();
}

// The diamond is defined in the avatar's floor space, so the point is taken there, clamped and
// brought back. With a space shifted by (100, 50), the point (130, 60) is clamped as (30, 10), and
// the shift is then added again. Without an avatar, a default diamond and transform are used.
engine::Vec2 CafeRoom::clamp_to_floor(engine::Vec2 point) const {
    FloorWalker* walker = avatar();
    const FloorDiamond diamond = walker ? walker->floor_diamond() : FloorDiamond{};
    const engine::Transform2D space = walker ? walker->floor_space() : engine::Transform2D{};
    return space.xform(diamond.clamp(space.affine_inverse().xform(point)));
}

std::optional<engine::Vec2> CafeRoom::entrance() const {
    auto* marker = objects_ ? objects_->get_node_as<engine::Node2D>(ENTRANCE_NODE) : nullptr;
    if (!marker) return std::nullopt;
    return marker->global_position();
}

// No value means the room has no door node; ready relies on this to leave the avatar where it
// stands when such a room is shown.
std::optional<engine::Vec2> CafeRoom::door_approach() const {
    auto* door = get_node_as<engine::Node2D>(DOOR_NODE);
    if (!door) return std::nullopt;
    return door->global_position() + DOOR_APPROACH_OFFSET;
}

// Looked up on each call, not stored, so callers must handle null: it is returned when there is no
// player here and also when the node found is not a FloorWalker.
FloorWalker* CafeRoom::avatar() const {
    return objects_ ? dynamic_cast<FloorWalker*>(objects_->find_child(PLAYER_NODE)) : nullptr;
}

const engine::Shape2D* CafeRoom::nav_floor() const {
    return objects_ ? objects_->get_node_as<engine::Shape2D>(NAV_FLOOR_NODE) : nullptr;
}

void CafeRoom::show_title() {
    // title keeps the untranslated text, so each language change translates from the source and
    // not from an earlier translation.
    if (title_ && services_) title_->set_text(services_->locale().t(title));
}

void CafeRoom::leave_for_main_room() {
    if (!tree()) return;
    if (auto* world = tree()->first_in_group<DayWorld>(DayWorld::GROUP))
        world->switch_to(MAIN_ROOM_NAME);
}

// Gives the world point of a left press, or nothing when an interaction, edit mode, photo mode or
// a click cover has precedence. The event's position is on the screen, so the canvas transform is
// undone: with the canvas shifted 200 to the left, a press at x 50 lies at x 250 in the world.
std::optional<engine::Vec2> CafeRoom::ordinary_press(const engine::InputEvent& event) const {
    if (!event.is_button_press(engine::MOUSE_LEFT) || !services_ || !tree()) return std::nullopt;
    const GameState& state = services_->game_state();
    if (state.interaction_active || state.edit_mode() || state.photo_mode()) return std::nullopt;
    const engine::Vec2 at = tree()->canvas_transform().affine_inverse().xform(event.position);
    if (ClickCover::covers(*tree(), at)) return std::nullopt;
    return at;
}

bool CafeRoom::props_take_press(const engine::InputEvent& event) {
    const std::optional<engine::Vec2> at = ordinary_press(event);
    // The event is marked handled only if a prop took it, so other presses stay available to the
    // checks that follow.
    if (!at || !props_.press(*at)) return false;
    tree()->set_input_as_handled();
    return true;
}

// Only asks whether the room would want the press: it uses props_.at where props_take_press uses
// props_.press, and leaves the event unhandled.
bool CafeRoom::claims_press(const engine::InputEvent& event) const {
    if (const std::optional<engine::Vec2> at = ordinary_press(event); at && props_.at(*at))
        return true;
    return piece_under_press(event) != nullptr;
}

bool CafeRoom::piece_pressed(const engine::InputEvent& event, const char* piece, float radius,
                             bool picture_counts) const {
    const std::optional<engine::Vec2> at = ordinary_press(event);
    auto* node = at ? get_node_as<engine::Node2D>(piece) : nullptr;
    if (!node) return false;
    // The circle around the node's origin is tried first. With radius 40 and the node at (100,
    // 100), a press at (130, 120) is about 36 away and counts; one at exactly 40 does not.
    if ((*at - node->global_position()).length() < radius) return true;
    if (!picture_counts) return false;
    const engine::Sprite* picture = DecorVisual::find_first_sprite(*node);
    // Tested in the sprite's own space, so its position, scale and mirroring are taken into
    // account.
    return picture && picture->get_rect().has_point(picture->to_local(*at));
}

void CafeRoom::unhandled_input(const engine::InputEvent& event) {
    // The order gives precedence: edit mode, then props, then the room's piece. The first one to
    // take the press ends the call, so a prop in front of the piece does not also send the player
    // out of the room.
    if (edit_unhandled_input(event) || props_take_press(event) || !piece_under_press(event)) return;
    tree()->set_input_as_handled();
    // The avatar walking there first comes with the floor's interactions.
    leave_for_main_room();
}

}  // namespace game
