/*
 * Drives the camera each frame from a target zoom and the visible room's avatar. Wheel, keys and
 * pinch change just the target, clamped to the range for the present screen, and process eases the
 * real zoom towards it. Free pan suspends following and the room limits, and leaving it restores
 * the zoom and smoothing saved on entry.
 */
#include "game/world/camera_rig.h"

#include "engine/core/scene_tree.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/player.h"
#include "game/world/service_lookup.h"
#include "game/world/world.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

using engine::Vec2;

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Searches depth first, so a player nested under an earlier child is found before a later sibling.
Player* first_player(engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* player = dynamic_cast<Player*>(child.get())) return player;
        if (Player* below = first_player(*child)) return below;
    }
    return nullptr;
}

std::string number_text(double v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f", v);
    return text;
}

}  // namespace

CameraRig::CameraRig(std::string name) : engine::Camera2D(std::move(name)) {
    set_process_input(true);
    set_process_unhandled_input(true);
}

CameraRig::~CameraRig() = default;

void CameraRig::ready() {
    services_ = find_services(*this);
    // The scene's limits describe the room only when all four sides are set. They have to be read
    // here, since apply_limits overwrites them each frame.
    const bool given = limit_left() > -NO_LIMIT && limit_right() < NO_LIMIT &&
                       limit_top() > -NO_LIMIT && limit_bottom() < NO_LIMIT;
    room_ = given ? limits() : DEFAULT_ROOM;
    // Starting from the scene's own zoom leaves nothing to ease at the start.
    target_zoom_ = zoom();
    low_ = zoom_limits.zoom_min;
    high_ = zoom_limits.zoom_max;
}

// followed_ is a raw pointer and may outlive its player, so it is handed out only while the life
// token still exists.
Player* CameraRig::followed() const {
    return followed_life_.expired() ? nullptr : followed_;
}

void CameraRig::set_free_pan(bool on) {
    // Switching on twice would otherwise save the smoothing already turned off here, and it would
    // stay off after leaving.
    if (on == free_pan_) return;
    reset_smoothing();
    free_pan_ = on;
    if (on) {
        saved_zoom_ = target_zoom_;
        saved_smoothing_ = is_smoothing_enabled();
        set_smoothing_enabled(false);
        return;
    }
    set_smoothing_enabled(saved_smoothing_);
    target_zoom_ = saved_zoom_;
    // Target and real zoom are set together, so the view returns without easing.
    set_zoom(saved_zoom_);
    // Forgetting the avatar makes the next follow treat it as new and reset the smoothing, so the
    // view does not glide back from where the pan ended.
    followed_ = nullptr;
    followed_life_.reset();
}

void CameraRig::nudge_zoom(int direction) {
    if (direction == 0) return;
    set_target_zoom(target_zoom_ + (direction > 0 ? zoom_step : -zoom_step));
}

void CameraRig::zoom_by_factor(float factor) {
    set_target_zoom(target_zoom_ * factor);
}

void CameraRig::set_target_zoom(float zoom) {
    // A NaN would pass through std::clamp and stay in the target, so values that are not finite
    // are dropped.
    if (std::isfinite(zoom)) target_zoom_ = std::clamp(zoom, low_, high_);
}

// The order matters: the range is renewed before the zoom eases, so the target already lies inside
// it, and the base class runs last, once this frame's limits, zoom and position are set.
void CameraRig::process(double dt) {
    frame_screen();
    apply_limits();
    ease_zoom(dt);
    if (!free_pan_) follow();
    if (tree() && tree()->time_scale() > CATCHUP_SCALE) reset_smoothing();
    engine::Camera2D::process(dt);
}

// A turn of the screen frames the room anew; the range follows the screen either way.
void CameraRig::frame_screen() {
    const std::optional<RoomFraming> framing = frame_room(viewport_size(), room_.size, zoom_limits);
    if (!framing) return;
    // portrait_ starts false, so a screen that is portrait from the beginning is also set to the
    // covering zoom on its first frame, while a landscape one keeps the scene's zoom.
    if (framing->portrait != portrait_) {
        portrait_ = framing->portrait;
        target_zoom_ = framing->cover;
        reset_smoothing();
    }
    low_ = framing->low;
    high_ = framing->high;
    // The range may have shrunk with the screen, so a target chosen earlier is brought back into
    // it.
    target_zoom_ = std::clamp(target_zoom_, low_, high_);
}

void CameraRig::apply_limits() {
    if (free_pan_) {
        set_limits(-FREE_LIMIT, -FREE_LIMIT, FREE_LIMIT, FREE_LIMIT);
        return;
    }
    const engine::Rect2 kept = room_limits(viewport_size(), zoom(), room_);
    set_limits(kept.position.x, kept.position.y, kept.end().x, kept.end().y);
}

void CameraRig::ease_zoom(double dt) {
    // Easing by a fraction never quite arrives, so the last thousandth is jumped.
    if (std::fabs(zoom() - target_zoom_) <= ZOOM_SNAP) {
        set_zoom(target_zoom_);
        return;
    }
    // With speed 10 and a 0.016 s frame, t is 0.16 and a zoom of 1 heading for 2 becomes 1.16. The
    // cap at 1 stops a frame longer than 0.1 s from overshooting.
    const float t = std::min(1.0f, zoom_lerp_speed * static_cast<float>(dt));
    set_zoom(zoom() + (target_zoom_ - zoom()) * t);
}

Player* CameraRig::shown_avatar() const {
    engine::Node* holder = get_parent() ? get_parent()->find_child(World::HOLDER) : nullptr;
    if (!holder) return nullptr;
    for (const auto& area : holder->children()) {
        if (!area->is_canvas_item() || !static_cast<engine::CanvasItem*>(area.get())->is_visible())
            continue;
        // The first visible area decides: if it has no player the result is null and later areas
        // are not searched.
        return first_player(*area);
    }
    return nullptr;
}

void CameraRig::follow() {
    Player* avatar = shown_avatar();
    if (!avatar) return;
    const Vec2 at = avatar->global_position();
    // A position that is not finite is not copied; the check below then recovers the camera if its
    // own state is already broken.
    if (finite(at)) set_global_position(at);
    if (!finite(global_position()) || !finite(screen_center())) {
        set_global_position(RECOVERY_POINT);
        reset_smoothing();
    }
    // A new player at the old one's address is still noticed, because followed() gives null once
    // the old token has expired.
    if (avatar != followed()) {
        followed_ = avatar;
        followed_life_ = avatar->life_token();
        reset_smoothing();
    }
}

bool CameraRig::input_ignored() const {
    return services_ && services_->game_state().interaction_active;
}

void CameraRig::input(const engine::InputEvent& event) {
    if (event.type != engine::InputType::TOUCH || input_ignored()) return;
    // Photo mode reads the fingers itself: they move its viewfinder as well as zoom.
    if (services_ && services_->game_state().photo_mode()) return;
    track_touch(event);
}

// The first two fingers down: their spread since the last drag scales the zoom.
void CameraRig::track_touch(const engine::InputEvent& event) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&event](const auto& t) { return t.first == event.touch_index; });
    switch (event.touch_phase) {
        case engine::TouchPhase::PRESSED:
            // A repeated press with a known index adds no second entry, which would make one
            // finger count as two.
            if (it == touches_.end()) touches_.emplace_back(event.touch_index, event.position);
            break;
        case engine::TouchPhase::RELEASED:
            if (it != touches_.end()) touches_.erase(it);
            break;
        case engine::TouchPhase::DRAG:
            if (it != touches_.end()) it->second = event.position;
            break;
    }
    if (touches_.size() < 2) {
        // A negative distance means no pinch is under way, so the next two-finger drag just
        // records its spread.
        pinch_distance_ = -1.0f;
        return;
    }
    if (event.touch_phase != engine::TouchPhase::DRAG || free_pan_) return;
    const float distance = touches_[0].second.distance_to(touches_[1].second);
    // A spread going from 100 to 120 multiplies the target zoom by 1.2. The tests for zero avoid a
    // division by zero and a zoom factor of 0.
    if (pinch_distance_ > 0.0f && distance > 0.0f) zoom_by_factor(distance / pinch_distance_);
    pinch_distance_ = distance;
}

void CameraRig::unhandled_input(const engine::InputEvent& event) {
    if (input_ignored() || !tree()) return;
    if (event.type == engine::InputType::WHEEL && event.wheel.y != 0.0f) {
        // One wheel event is one step, however large its delta.
        nudge_zoom(event.wheel.y > 0.0f ? 1 : -1);
        tree()->set_input_as_handled();
        return;
    }
    // Key repeats are skipped, so a held key zooms one step per press.
    if (event.type != engine::InputType::KEY || !event.pressed || event.repeat) return;
    if (event.keycode == SDLK_EQUALS || event.keycode == SDLK_KP_PLUS) {
        nudge_zoom(1);
        tree()->set_input_as_handled();
    } else if (event.keycode == SDLK_MINUS || event.keycode == SDLK_KP_MINUS) {
        nudge_zoom(-1);
        tree()->set_input_as_handled();
    }
}

std::optional<std::string> CameraRig::automation_property(std::string_view name) const {
    if (name == "zoom") return number_text(zoom());
    if (name == "target_zoom") return number_text(target_zoom_);
    if (name == "zoom_range") return number_text(low_) + "," + number_text(high_);
    if (name == "portrait") return portrait_ ? "true" : "false";
    if (name == "free_pan") return free_pan_ ? "true" : "false";
    return std::nullopt;
}

}  // namespace game
