#include "game/cafe/cafe_room.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/label_2d.h"
#include "engine/render/shape_2d.h"
#include "game/cafe/placed_footprints.h"
#include "game/day/day_loop.h"
#include "game/day/day_world.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/service_lookup.h"

#include <algorithm>

namespace game {

namespace {

// The door's picture in its own space: the outline's box, or its rectangle.
engine::Rect2 picture_bounds(const engine::Node2D& door) {
    auto* shape = dynamic_cast<const engine::Shape2D*>(&door);
    if (!shape) return {};
    if (shape->points.empty()) return shape->rect;
    engine::Vec2 low = shape->points.front(), high = low;
    for (engine::Vec2 p : shape->points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high - low};
}

}  // namespace

CafeRoom::CafeRoom(std::string name) : Node2D(std::move(name)) {
    add_to_group(DECOR_GROUP);
    add_to_group(CUSTOMER_GROUP);
}

CafeRoom::~CafeRoom() = default;

void CafeRoom::ready() {
    services_ = find_services(*this);
    if (!services_) {
        engine::log_error(name(), "no services in the tree; the room stays empty");
        return;
    }
    if (!visuals_) {
        own_visuals_ = std::make_unique<DecorVisual>(services_->game_state().catalogue(),
                                                     DecorVisual::ReadStored{});
        visuals_ = own_visuals_.get();
    }
    placed_ = make_child<PlacedFootprints>(PLACED_NODE);
    title_ = get_node_as<engine::Label2D>(TITLE_NODE);
    show_title();
    services_->day_loop().add_hosting_room(this);
    registered_ = true;
    // Hidden rooms still hear this, so their seat counts stay right for the day loop.
    services_->decoration_system().decor_placed.connect(
        this, [this](const std::string&, const std::string& area) {
            if (area == area_id_) rebuild();
        });
    services_->locale().language_changed.connect(this,
                                                 [this](const std::string&) { show_title(); });
    visibility_changed.connect(this, [this] { visibility_turned(is_visible()); });
    rebuild();
}

void CafeRoom::exit_tree() {
    if (registered_) services_->day_loop().remove_hosting_room(this);
    registered_ = false;
    Node2D::exit_tree();
}

void CafeRoom::rebuild() {
    if (!services_) return;
    seats_ = build_seats(*visuals_);
    seats_rebuilt(seats_);
    placed_->show(services_->decoration_system().get_placed_in(area_id_), seats_);
}

void CafeRoom::show_title() {
    if (title_ && services_) title_->set_text(services_->locale().t(title));
}

void CafeRoom::leave_for_main_room() {
    if (!tree()) return;
    if (auto* world = tree()->first_in_group<DayWorld>(DayWorld::GROUP))
        world->switch_to(MAIN_ROOM_NAME);
}

bool CafeRoom::piece_pressed(const engine::InputEvent& event, const char* piece, float radius,
                             bool picture_counts) const {
    if (!event.is_button_press(engine::MOUSE_LEFT) || !services_ || !tree()) return false;
    const GameState& state = services_->game_state();
    if (state.interaction_active || state.edit_mode() || state.photo_mode()) return false;
    auto* node = get_node_as<engine::Node2D>(piece);
    if (!node) return false;
    engine::Vec2 at = tree()->canvas_transform().affine_inverse().xform(event.position);
    bool near = (at - node->global_position()).length() < radius;
    return near || (picture_counts && picture_bounds(*node).has_point(node->to_local(at)));
}

bool CafeRoom::door_pressed(const engine::InputEvent& event, float radius, bool picture_counts) {
    if (!piece_pressed(event, DOOR_NODE, radius, picture_counts)) return false;
    // No one walks yet, so the player is at the door the moment they ask for it.
    leave_for_main_room();
    return true;
}

}  // namespace game
