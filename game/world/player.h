#pragma once
// The player's figure in one room (each room holds its own, named "Player", in its
// depth-sorted layer; only the shown room's runs). It walks to a floor click along the
// room's walkable region, or steers with the arrow keys along the floor's isometric
// axes; it steers round guests, recovers when stuck, stays on the floor, walks faster
// with upgrades and slower when exhausted, lets stamina recover while it stands, sounds
// a footstep every 34 pixels and carries a tray.

#include "engine/core/automatable.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/world/floor_walker.h"
#include "game/world/footsteps.h"
#include "game/world/stall_watch.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimatedSprite;
class NavigationAgent2D;
}  // namespace engine

namespace game {

class Services;

class Player : public engine::KinematicBody2D, public engine::Automatable, public FloorWalker {
  public:
    static constexpr const char* NODE_NAME = "Player";
    static constexpr const char* SCENE_PATH = "scenes/characters/player.json";
    // Never slower than this share of the wanted speed along the wanted direction,
    // whatever the avoidance answers.
    static constexpr float AVOIDANCE_MIN_PROGRESS = 0.45f;
    static constexpr float AGENT_TOLERANCE = 6.0f;
    static constexpr float AGENT_RADIUS = 8.0f;
    // A walk ends once the step left is shorter than this.
    static constexpr float ARRIVE_DISTANCE = 6.0f;
    // A new target this near the present one keeps the stall watch running.
    static constexpr float RETARGET_DISTANCE = 8.0f;

    Player();
    ~Player() override;

    // Tunables, set by the room scene.
    float speed = 160.0f;  // before upgrades
    std::string footstep_surface = "wood";
    bool use_navmesh = true;
    // The floor kept to while the room hands no outline, in the parent's space.
    FloorDiamond floor;
    StallTuning stall;
    engine::Vec2 tray_icon_offset_down_left{-10.0f, -8.0f};
    engine::Vec2 tray_icon_offset_down_right{8.0f, -8.0f};
    engine::Vec2 tray_icon_offset_up{0.0f, -18.0f};

    void move_to(engine::Vec2 world_point);
    void teleport_to(engine::Vec2 world_point) override;
    void stop();
    // Walking toward a target; steering with the keys does not count.
    bool is_walking() const { return walking_; }
    engine::Vec2 target() const { return target_; }

    void set_carrying(bool on);
    bool is_carrying() const { return carrying_; }
    // Replaces the tray icon with `icon` (none clears it), placed by the facing.
    void set_carried_icon(std::unique_ptr<engine::Node2D> icon);
    void clear_carried_icon() { set_carried_icon(nullptr); }
    engine::Node2D* carried_icon() const { return tray_icon_; }

    // The outline the avatar keeps inside, in world points; rooms set it after every
    // rebuild of their walkable region.
    void set_floor_polygon(std::vector<engine::Vec2> outline) override {
        floor_ = std::move(outline);
    }
    const std::vector<engine::Vec2>& floor_polygon() const { return floor_; }
    // From the avatar's origin to its collision shape, in the world; zero when the shape
    // sits at its feet, as it does, or when there is none.
    engine::Vec2 get_feet_offset() const override;
    FloorDiamond floor_diamond() const override { return floor; }
    engine::Transform2D floor_space() const override;

    // The speed with the upgrades, before exhaustion.
    float current_speed() const { return current_speed_; }
    const std::string& facing() const { return facing_; }
    const StallWatch& stall_watch() const { return stall_watch_; }

    engine::Rect2 automation_rect() const override { return {}; }
    // "position", "target" (x,y in the world), "walking", "at_target", "facing", "carrying".
    std::optional<std::string> automation_property(std::string_view name) const override;

    void fixed_process(double dt) override;
    // Arrow keys held (presses) and floor clicks: a left press that no chat bubble covers
    // and no holder of the avatar claims.
    void unhandled_input(const engine::InputEvent& event) override;
    // Arrow keys let go, whoever took the press.
    void input(const engine::InputEvent& event) override;

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    enum Key { KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_UP, KEY_COUNT };
    // The held key an arrow stands for; -1 for any other key.
    static int arrow_key(int keycode);

    void update_speed();
    bool world_frozen() const;
    engine::Vec2 choose_velocity();
    engine::Vec2 walk_velocity();
    engine::Vec2 key_direction() const;
    void end_walk() { walking_ = false; }
    void park_agent();
    void keep_on_floor();
    void watch_stall(float covered, double dt);
    void refresh_look(engine::Vec2 velocity);
    bool play(std::string_view prefix, std::string_view facing);
    void place_tray_icon();

    Services* services_ = nullptr;
    engine::ScopedConnection upgrades_link_;
    engine::NavigationAgent2D* agent_ = nullptr;
    engine::AnimatedSprite* sprite_ = nullptr;
    engine::Node2D* tray_icon_ = nullptr;
    engine::Vec2 target_;
    bool walking_ = false;
    bool carrying_ = false;
    bool held_[KEY_COUNT] = {};
    float current_speed_ = 160.0f;
    std::string facing_ = "down-left";
    std::vector<engine::Vec2> floor_;
    StallWatch stall_watch_;
    Footsteps footsteps_;
};

}  // namespace game
