/*
 * Turns key and click input into one body movement per fixed step. The input handlers only record
 * held arrows or a target; fixed_process then chooses a wanted velocity, lets the agent's
 * avoidance bend it, slides the body, brings it back onto the floor and hands the distance covered
 * to the stall watch and the footsteps. Held arrows win over a walk and end it. enter_tree has to
 * find the services and the sprite first; without services the speed factors are 1 and nothing
 * freezes the avatar.
 */
#include "game/world/player.h"

#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_map.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite_frames.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/click_cover.h"
#include "game/world/decor_visual.h"
#include "game/world/facing.h"
#include "game/world/nav_bake.h"
#include "game/world/press_claim.h"
#include "game/world/service_lookup.h"

#include <SDL_keycode.h>

#include <cmath>
#include <cstdio>

namespace game {

namespace {

using engine::Vec2;

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The floor's isometric axes: right runs along (2, 1), down along (-2, 1).
const Vec2 ISO_RIGHT = Vec2{2.0f, 1.0f}.normalized();
const Vec2 ISO_DOWN = Vec2{-2.0f, 1.0f}.normalized();

std::string pair_text(Vec2 v) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f,%.2f", v.x, v.y);
    return text;
}

}  // namespace

Player::Player() : engine::KinematicBody2D(NODE_NAME) {
    agent_ = make_child<engine::NavigationAgent2D>("PathAgent");
    agent_->set_path_desired_distance(AGENT_TOLERANCE);
    agent_->set_target_desired_distance(AGENT_TOLERANCE);
    agent_->set_radius(AGENT_RADIUS);
    agent_->set_avoidance_enabled(true);
    set_fixed_process(true);
    set_process_input(true);
    set_process_unhandled_input(true);
}

Player::~Player() = default;

void Player::enter_tree() {
    engine::KinematicBody2D::enter_tree();
    for (const auto& child : children())
        if (auto* sprite = dynamic_cast<engine::AnimatedSprite*>(child.get())) {
            sprite_ = sprite;
            break;
        }
    DecorVisual::shield_from_shadows(*this);
    services_ = find_services(*this);
    if (services_)
        upgrades_link_ = services_->game_state().upgrade_purchased.connect(
            [this](const std::string&) { update_speed(); });
    update_speed();
    // The target starts on the spot, so "at_target" already holds before the first walk.
    target_ = global_position();
    facing_ = "down-left";
    play("idle", facing_);
    place_tray_icon();
}

void Player::exit_tree() {
    // A release that comes while the avatar is out of the tree is not heard here, and a key still
    // marked as held would steer it on its return.
    for (bool& key : held_) key = false;
    engine::KinematicBody2D::exit_tree();
}

void Player::update_speed() {
    const double multiplier = services_ ? services_->game_state().player_speed_multiplier() : 1.0;
    // A speed of 160 with a multiplier of 1.25 gives 200. The agent's limit has to follow, or
    // avoidance could hold the avatar to the old speed. Exhaustion is left out here and applied
    // anew in each fixed step.
    current_speed_ = speed * static_cast<float>(multiplier);
    agent_->set_max_speed(current_speed_);
}

bool Player::world_frozen() const {
    if (!services_) return false;
    const GameState& state = services_->game_state();
    return state.edit_mode() || state.photo_mode();
}

void Player::move_to(Vec2 world_point) {
    // Compared with the old target, so this has to come before the assignment. Clicking again 5
    // pixels away keeps the stall time already gathered, while a target 20 pixels away starts the
    // watch afresh.
    if (world_point.distance_to(target_) > RETARGET_DISTANCE) stall_watch_.clear();
    target_ = world_point;
    walking_ = true;
    agent_->set_target_position(world_point);
}

// Unlike stop, this also drops the held arrows, so steering does not carry on from the new place
// until another key press arrives. The position is set first because park_agent reads it.
void Player::teleport_to(Vec2 world_point) {
    set_global_position(world_point);
    target_ = world_point;
    walking_ = false;
    set_velocity({});
    stall_watch_.clear();
    for (bool& key : held_) key = false;
    park_agent();
}

void Player::stop() {
    target_ = global_position();
    walking_ = false;
    set_velocity({});
    stall_watch_.clear();
    park_agent();
}

// A target on the spot: the agent finishes at once and asks nothing more of the map.
void Player::park_agent() {
    agent_->set_target_position(global_position());
}

Vec2 Player::get_feet_offset() const {
    for (const auto& child : children()) {
        auto* shape = dynamic_cast<const engine::CollisionShape2D*>(child.get());
        auto* polygon = dynamic_cast<const engine::CollisionPolygon2D*>(child.get());
        // The first enabled collider among the children decides; later ones are not looked at.
        if ((shape && !shape->is_disabled()) || (polygon && !polygon->is_disabled()))
            return static_cast<const engine::Node2D*>(child.get())->global_position() -
                   global_position();
    }
    return {};
}

engine::Transform2D Player::floor_space() const {
    const auto* parent = dynamic_cast<const engine::CanvasItem*>(get_parent());
    return parent ? parent->get_global_transform() : engine::Transform2D{};
}

void Player::set_carrying(bool on) {
    carrying_ = on;
    refresh_look(velocity());
}

void Player::set_carried_icon(std::unique_ptr<engine::Node2D> icon) {
    if (tray_icon_) remove_child(tray_icon_);
    tray_icon_ = icon ? static_cast<engine::Node2D*>(add_child(std::move(icon))) : nullptr;
    place_tray_icon();
}

void Player::fixed_process(double dt) {
    const Vec2 before = global_position();
    const double factor = services_ ? services_->game_state().stamina_speed_factor() : 1.0;
    const Vec2 wanted = choose_velocity() * static_cast<float>(factor);
    // Recovery depends on the wanted velocity, not on the distance made: an avatar pushing against
    // a wall still wants to move and recovers nothing.
    if (wanted.length_squared() == 0.0f && services_) services_->game_state().recover_stamina(dt);

    Vec2 moving = agent_->safe_velocity(wanted);
    if (!finite(moving)) moving = {};
    const float wanted_speed = wanted.length();
    if (wanted_speed >= 0.1f) {
        const Vec2 along = wanted / wanted_speed;
        const float made = moving.dot(along);
        // Only the part along the wanted direction is topped up; the sideways part that leads
        // round a guest stays. With 160 wanted the least is 72, so an answer of 30 along the way
        // gets 42 more.
        if (made < AVOIDANCE_MIN_PROGRESS * wanted_speed)
            moving += along * (AVOIDANCE_MIN_PROGRESS * wanted_speed - made);
    }

    refresh_look(moving);
    set_velocity(moving);
    move_and_slide(dt);
    keep_on_floor();
    // A position that is not finite would spoil every later step, so the avatar restarts from the
    // outline's first point, or from the diamond's centre in the parent's space. stop comes after
    // the move because it takes the new position as its target, and the return keeps the broken
    // distance from the watch and the footsteps.
    if (!finite(global_position())) {
        if (floor_.size() >= 3)
            set_global_position(floor_.front());
        else
            set_position(floor.center);
        stop();
        return;
    }
    // Measured after the slide and the floor clamp, so a blocked avatar counts as standing still
    // however fast it tried to go.
    const auto covered = static_cast<float>((global_position() - before).length());
    watch_stall(covered, dt);
    if (footsteps_.step(covered) && services_) services_->sfx().play_step(footstep_surface);
}

Vec2 Player::choose_velocity() {
    // The target and walking_ are left alone, so an interrupted walk can go on when the mode ends.
    if (world_frozen()) return {};
    const bool steering = held_[KEY_RIGHT] || held_[KEY_LEFT] || held_[KEY_DOWN] || held_[KEY_UP];
    if (steering) {
        // Any held arrow ends the walk, even left and right together, whose directions cancel out.
        end_walk();
        return key_direction().normalized() * current_speed_;
    }
    if (!walking_) return {};
    if (stall_watch_.sidestepping()) {
        const Vec2 to_target = target_ - global_position();
        // Almost on the target there is no usable direction, so a fixed one stands in. The
        // sidestep runs at a right angle to it: for (1, 0) a sign of 1 goes up the screen and -1
        // goes down.
        const Vec2 v = to_target.length() < 1.0f ? Vec2{1.0f, 0.0f} : to_target.normalized();
        return Vec2{v.y, -v.x} * static_cast<float>(stall_watch_.sidestep_sign()) * current_speed_;
    }
    return walk_velocity();
}

Vec2 Player::walk_velocity() {
    const Vec2 at = global_position();
    Vec2 step = target_ - at;
    if (use_navmesh) {
        if (agent_->is_navigation_finished()) {
            end_walk();
            return {};
        }
        step = agent_->get_next_path_position() - at;
        // The path's next point is where the avatar already stands. It heads for the nearest
        // walkable point instead, or straight for the target when it is on that point too.
        if (step.length() < 0.5f) {
            const engine::NavigationMap* map = engine::NavigationMap::of(*this);
            step = (map ? map->closest_point(at) : at) - at;
            if (step.length() < 1.0f) step = target_ - at;
        }
    }
    // With the navmesh this measures the step to the next path point, not to the target. The
    // agent's path tolerance is the same 6 pixels; a smaller one could end a walk at a corner on
    // the way.
    if (step.length() < ARRIVE_DISTANCE) {
        end_walk();
        return {};
    }
    return step.normalized() * current_speed_;
}

// Right and down add up to about (0, 0.89), straight down the screen, and right and up to about
// (1.79, 0). The caller normalizes the sum, so both run at the same speed.
Vec2 Player::key_direction() const {
    Vec2 sum;
    if (held_[KEY_RIGHT]) sum += ISO_RIGHT;
    if (held_[KEY_LEFT]) sum -= ISO_RIGHT;
    if (held_[KEY_DOWN]) sum += ISO_DOWN;
    if (held_[KEY_UP]) sum -= ISO_DOWN;
    return sum;
}

void Player::keep_on_floor() {
    // The outline is in world points but the diamond is in the parent's space, hence the global
    // position here and the local one below.
    if (floor_.size() >= 3) {
        const Vec2 at = global_position();
        const Vec2 kept = NavBake::clamp_to_outline(at, floor_);
        if (!(kept == at)) set_global_position(kept);
        return;
    }
    const Vec2 kept = floor.clamp(position());
    if (!(kept == position())) set_position(kept);
}

void Player::watch_stall(float covered, double dt) {
    if (!walking_) {
        stall_watch_.clear();
        return;
    }
    // Setting the same target again asks for a new path. A sidestep needs nothing here, since
    // choose_velocity reads it from the watch.
    if (stall_watch_.step(covered, current_speed_, dt, stall) == StallWatch::Action::REPATH)
        agent_->set_target_position(target_);
}

// Below a speed of 1 the last facing is kept. At rest without a tray, "up-left" shows the
// "down-left" idle animation while facing_ itself stays "up-left".
void Player::refresh_look(Vec2 velocity) {
    if (velocity.length() > 1.0f) {
        facing_ = diagonal_facing_of(velocity);
        play(carrying_ ? "walk-tray" : "walk", facing_);
    } else if (carrying_) {
        play("walk-tray", facing_);
    } else {
        std::string resting = facing_;
        if (resting.starts_with("up-")) resting.replace(0, 3, "down-");
        play("idle", resting);
    }
    place_tray_icon();
}

bool Player::play(std::string_view prefix, std::string_view facing) {
    if (!sprite_ || !sprite_->sprite_frames()) return false;
    std::optional<std::string> name = facing_animation(*sprite_->sprite_frames(), prefix, facing);
    if (!name) return false;
    sprite_->play(*name);
    return true;
}

// Behind the avatar while it faces away, in front otherwise.
void Player::place_tray_icon() {
    if (!tray_icon_) return;
    const bool away = facing_.starts_with("up-");
    if (away)
        tray_icon_->set_position(tray_icon_offset_up);
    else if (facing_.ends_with("right"))
        tray_icon_->set_position(tray_icon_offset_down_right);
    else
        tray_icon_->set_position(tray_icon_offset_down_left);
    if (!sprite_) return;
    const int sprite_at = sprite_->get_index();
    const int icon_at = tray_icon_->get_index();
    // Taking the sprite's index works both ways: an icon from behind it in the list lands just
    // before it, and one from before it lands just after.
    if (away && icon_at > sprite_at) move_child(tray_icon_, sprite_at);
    if (!away && icon_at < sprite_at) move_child(tray_icon_, sprite_at);
}

int Player::arrow_key(int keycode) {
    switch (keycode) {
        case SDLK_RIGHT:
            return KEY_RIGHT;
        case SDLK_LEFT:
            return KEY_LEFT;
        case SDLK_DOWN:
            return KEY_DOWN;
        case SDLK_UP:
            return KEY_UP;
        default:
            return -1;
    }
}

// Only presses are recorded here, so an arrow press that something else handled does not steer.
// Releases come through input.
void Player::unhandled_input(const engine::InputEvent& event) {
    if (event.type == engine::InputType::KEY) {
        if (const int key = arrow_key(event.keycode); key >= 0 && event.pressed) held_[key] = true;
        return;
    }
    if (!event.is_button_press(engine::MOUSE_LEFT) || !tree()) return;
    if (world_frozen() || (services_ && services_->game_state().interaction_active)) return;
    // The event is in screen coordinates; undoing the canvas transform gives the world point that
    // the cover test and the walk need.
    const Vec2 at = tree()->canvas_transform().affine_inverse().xform(event.position);
    if (ClickCover::covers(*tree(), at)) return;
    for (const engine::Node* holder = get_parent(); holder; holder = holder->get_parent())
        if (auto* claim = dynamic_cast<const PressClaim*>(holder);
            claim && claim->claims_press(event))
            return;
    // The press stays unhandled: a room that acts on it sends the avatar its own way.
    move_to(at);
}

void Player::input(const engine::InputEvent& event) {
    if (event.type != engine::InputType::KEY || event.pressed) return;
    if (const int key = arrow_key(event.keycode); key >= 0) held_[key] = false;
}

std::optional<std::string> Player::automation_property(std::string_view name) const {
    if (name == "position") return pair_text(global_position());
    if (name == "target") return pair_text(target_);
    if (name == "walking") return walking_ ? "true" : "false";
    // This is the straight distance, so it can stay false after walking_ has ended, as when the
    // arrows broke off the walk.
    if (name == "at_target")
        return global_position().distance_to(target_) <= ARRIVE_DISTANCE ? "true" : "false";
    if (name == "facing") return facing_;
    if (name == "carrying") return carrying_ ? "true" : "false";
    return std::nullopt;
}

}  // namespace game
