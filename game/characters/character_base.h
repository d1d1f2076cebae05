#pragma once
// game/characters: the guests' bodies in the rooms.
//
// The figure of one visiting guest: made from the guest body scene, set up from the
// guest's record, then steered by its room. It walks the room's walkable region along
// a path, edges away from other walking guests, plays its walk, idle and sit
// animations in eight facings standing on its feet (or a coloured placeholder when the
// guest has no art), and says when each walk ends. It also keeps the visit's two
// numbers: the rolled patience and the brew window.

#include "engine/core/automatable.h"
#include "engine/core/math.h"
#include "engine/core/node_2d.h"
#include "engine/core/signal.h"
#include "game/characters/brew_profile.h"
#include "game/state/item_catalogue_record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimatedSprite;
class Area2D;
class Label;
class NavigationAgent2D;
class NavigationObstacle2D;
class Rng;
class Shape2D;
class SpriteFrames;
class TextureCache;
class Tween;
struct InputEvent;
struct SpriteAnimation;
}  // namespace engine

namespace game {

class FootAnchors;
class ItemArt;

// What `setup` needs beyond the record, handed over by the room that makes the body.
struct BodySetup {
    engine::Rng& rng;
    // 1 plus the patience bonus of the owned upgrades.
    double patience_multiplier = 1.0;
    // Where the art comes from; without it the body takes the placeholder look.
    engine::TextureCache* textures = nullptr;
    // Shared by the bodies of a run; without it each body scans its own frames.
    FootAnchors* anchors = nullptr;
};

class CharacterBase : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr const char* SCENE_PATH = "scenes/characters/guest_body.json";
    static constexpr const char* PHOTO_GROUP = "photo_subject";
    static constexpr const char* BODY_GROUP = "customer_body";
    // Scene parts found by name.
    static constexpr const char* BODY_NODE = "Body";
    static constexpr const char* HEAD_NODE = "Head";
    static constexpr const char* NAME_NODE = "NameLabel";
    static constexpr const char* SHADOW_NODE = "Shadow";
    static constexpr const char* INTERACT_NODE = "InteractArea";
    static constexpr const char* OBSTACLE_NODE = "NavObstacle";

    static constexpr float PATH_TOLERANCE = 10.0f;
    // The walk's end snaps the body onto its target from this near (the tolerance and 4).
    static constexpr float SNAP_DISTANCE = 14.0f;
    static constexpr float NAME_LIFT = 12.0f;
    static constexpr double GLOW_SECONDS = 0.7;
    static constexpr engine::Color AURA_GLOW{1.5f, 1.3f, 0.7f};
    static constexpr float DEFAULT_WALK_SPEED = 40.0f;

    explicit CharacterBase(std::string name = "CharacterBase");
    ~CharacterBase() override;

    // A body from the guest body scene through the art, or a bare one without it.
    static std::unique_ptr<CharacterBase> from_scene(ItemArt* art);

    // Tunables; `setup` overwrites patience and the brew window for every guest.
    float walk_speed = DEFAULT_WALK_SPEED;
    float separation_radius = 26.0f;
    float separation_strength = 0.6f;
    double patience = 50.0;
    BrewProfile brew;

    // From the guest's record.
    std::string character_id;
    std::string display_name;
    std::string species;
    std::string personality;
    std::vector<std::string> liked_items;
    std::string rarity = "common";
    std::string quirk;
    std::string frames_path;
    // Moves the art down (positive) from where its feet would stand.
    float foot_offset = 0.0f;

    // Once, before the body joins its room.
    void setup(const Record& definition, const BodySetup& with);

    // Targets are points in the parent's space. A new walk replaces the old one silently.
    void walk_to(engine::Vec2 target);
    void walk_to_exit(engine::Vec2 exit);
    // One of the eight facings, or "" to keep the body's own.
    void set_facing(std::string facing);
    void set_sitting(bool on);
    void set_glow(bool on);

    bool is_leaving() const { return leaving_; }
    bool is_walking() const { return walking_; }
    bool is_sitting() const { return sitting_; }
    const std::string& facing() const { return facing_; }
    engine::Vec2 target() const { return target_; }
    // The animation in play; "" for the placeholder look.
    std::string animation() const;
    bool uses_art() const { return frames_ != nullptr; }

    // Each carries the guest id.
    engine::Signal<const std::string&> arrived_at_seat;
    engine::Signal<const std::string&> reached_exit;
    // A left press on the body. The press stays unhandled: rooms pick guests by distance.
    engine::Signal<const std::string&> interacted;

    void process(double dt) override;

    // Scripts click the body (named with the guest id while it visits) where a player
    // would: its hit box on the screen, feet to head.
    static constexpr engine::Vec2 HIT_START{-14.0f, -56.0f};
    static constexpr engine::Vec2 HIT_SIZE{28.0f, 52.0f};
    engine::Rect2 automation_rect() const override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void enter_tree() override;

  private:
    void find_parts();
    void build_look(const BodySetup& with);
    void anchor_parts(float frame_height);
    void start_walk(engine::Vec2 target, bool leaving);
    void finish_walk();
    void step_along_path(double dt);
    engine::Vec2 separation_push() const;
    engine::Vec2 to_world(engine::Vec2 local_point) const;
    void refresh_animation(engine::Vec2 velocity);
    // False when the art has no animation for the prefix in the facing or its fallbacks.
    bool play(std::string_view prefix, std::string_view facing);
    void reanchor(const std::string& name, const engine::SpriteAnimation& animation);
    void on_area_input(const engine::InputEvent& event);
    void start_glow_loop();

    engine::AnimatedSprite* sprite_ = nullptr;
    engine::Shape2D* body_shape_ = nullptr;
    engine::Shape2D* head_shape_ = nullptr;
    engine::Label* name_label_ = nullptr;
    engine::Node2D* shadow_ = nullptr;
    engine::Area2D* interact_area_ = nullptr;
    engine::NavigationObstacle2D* obstacle_ = nullptr;
    engine::NavigationAgent2D* agent_ = nullptr;
    engine::ScopedConnection area_link_;

    // Set while the animated look is in use.
    std::shared_ptr<const engine::SpriteFrames> frames_;
    engine::TextureCache* textures_ = nullptr;
    FootAnchors* anchors_ = nullptr;
    std::unique_ptr<FootAnchors> own_anchors_;

    engine::Vec2 target_;
    bool walking_ = false;
    bool leaving_ = false;
    bool path_ready_ = false;
    std::string facing_ = "down";
    std::string seated_facing_;
    bool sitting_ = false;
    engine::Vec2 previous_;
    std::shared_ptr<engine::Tween> glow_;
};

}  // namespace game
