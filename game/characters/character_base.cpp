/*
 * Drives one guest's body from its record to the end of its last walk. Setup copies the record
 * first and then builds the look, because the art, the anchoring and the brew window are all read
 * from the copied fields. A walk request only stores a target and flags; the per-frame process
 * then queries the path, steps along it and ends the walk with a signal. Movement and the sitting
 * and facing setters meet in refresh_animation, which picks the animation and, when it changes,
 * shifts the sprite so the feet stay on the ground.
 */
#include "game/characters/character_base.h"

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "game/characters/foot_anchors.h"
#include "game/characters/guest_facing.h"
#include "game/characters/patience_levels.h"
#include "game/characters/species_colors.h"
#include "game/world/decor_visual.h"
#include "game/world/facing.h"
#include "game/world/item_art.h"

#include <cmath>

namespace game {

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};

engine::Color mix(engine::Color a, engine::Color b, double t) {
    const auto f = static_cast<float>(t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

// A child of that name but of another type also gives null, so every part is tested before use.
template <class T>
T* child_as(engine::Node& parent, std::string_view name) {
    return dynamic_cast<T*>(parent.find_child(name));
}

// The idle animations first: they are the art's resting height.
std::string resting_animation(const engine::SpriteFrames& frames) {
    std::vector<std::string> names = frames.animation_names();
    for (const std::string& name : names)
        if (name.starts_with("idle")) return name;
    return names.empty() ? std::string() : names.front();
}

}  // namespace

// The agent is made here and not taken from the scene, so a bare body can walk too. Its own
// avoidance is off because separation_push does the steering away from others.
CharacterBase::CharacterBase(std::string name) : engine::Node2D(std::move(name)) {
    agent_ = make_child<engine::NavigationAgent2D>("PathAgent");
    agent_->set_path_desired_distance(PATH_TOLERANCE);
    agent_->set_target_desired_distance(PATH_TOLERANCE);
    agent_->set_avoidance_enabled(false);
}

CharacterBase::~CharacterBase() = default;

std::unique_ptr<CharacterBase> CharacterBase::from_scene(ItemArt* art) {
    if (art) {
        std::unique_ptr<engine::Node> node = art->instance(SCENE_PATH);
        // The type is tested while the node is still owned, so a scene with another root type is
        // freed and the bare body is returned instead.
        if (dynamic_cast<CharacterBase*>(node.get()))
            return std::unique_ptr<CharacterBase>(static_cast<CharacterBase*>(node.release()));
    }
    return std::make_unique<CharacterBase>();
}

// The sprite is the first animated child whatever its name; the other parts go by name and stay
// null when the scene lacks them.
void CharacterBase::find_parts() {
    for (const auto& child : children())
        if (auto* sprite = dynamic_cast<engine::AnimatedSprite*>(child.get())) {
            sprite_ = sprite;
            break;
        }
    body_shape_ = child_as<engine::Shape2D>(*this, BODY_NODE);
    head_shape_ = child_as<engine::Shape2D>(*this, HEAD_NODE);
    name_label_ = child_as<engine::Label>(*this, NAME_NODE);
    shadow_ = child_as<engine::Node2D>(*this, SHADOW_NODE);
    interact_area_ = child_as<engine::Area2D>(*this, INTERACT_NODE);
    obstacle_ = child_as<engine::NavigationObstacle2D>(*this, OBSTACLE_NODE);
}

void CharacterBase::setup(const Record& definition, const BodySetup& with) {
    character_id = record_text(definition, "id");
    display_name = record_text(definition, "name");
    species = record_text(definition, "species");
    personality = record_text(definition, "trait");
    liked_items = record_texts(definition, "liked_items");
    rarity = record_text(definition, "rarity", "common");
    quirk = record_text(definition, "quirk");
    frames_path = record_text(definition, "sprite_frames");
    foot_offset = static_cast<float>(record_real(definition, "sprite_foot_offset", 0.0));
    // A record without a numeric speed leaves the current walk_speed in place.
    if (definition.contains("walk_speed") && definition["walk_speed"].is_number())
        walk_speed = static_cast<float>(record_real(definition, "walk_speed", walk_speed));
    add_to_group(PHOTO_GROUP);
    add_to_group(BODY_GROUP);
    brew = brew_profile_for(character_id);
    patience = roll_patience(record_int(definition, "patience", DEFAULT_PATIENCE_LEVEL),
                             with.patience_multiplier, with.rng);
    build_look(with);
}

// Runs before the body joins the tree, so it finds the parts itself. The placeholder shapes and
// the sprite are shown in turn: exactly one look is visible, decided by whether frames_ was
// filled.
void CharacterBase::build_look(const BodySetup& with) {
    find_parts();
    textures_ = with.textures;
    // Shared anchors and textures are kept as plain pointers and used at later animation changes,
    // so they must outlive the body. Only the fallback anchors are owned here.
    anchors_ = with.anchors;
    if (!anchors_) {
        own_anchors_ = std::make_unique<FootAnchors>();
        anchors_ = own_anchors_.get();
    }
    frames_ = nullptr;
    if (sprite_ && textures_ && !frames_path.empty() && textures_->exists(frames_path))
        if (auto frames = textures_->sprite_frames(frames_path); frames && !frames->empty())
            frames_ = std::move(frames);

    const engine::Color colour = species_color(species);
    if (body_shape_) {
        body_shape_->color = colour;
        body_shape_->set_visible(!frames_);
    }
    if (head_shape_) {
        head_shape_->color = head_color(colour);
        head_shape_->set_visible(!frames_);
    }
    if (name_label_) name_label_->set_text(display_name);
    if (sprite_) sprite_->set_visible(frames_ != nullptr);
    if (!frames_) return;

    sprite_->set_sprite_frames(frames_);
    const std::string resting = resting_animation(*frames_);
    const engine::SpriteAnimation* animation = frames_->animation(resting);
    anchor_parts(animation->frames.front().size().y);
    refresh_animation({});
}

// Places the parts from the resting frame's height, with y growing downwards from the feet. For a
// 64 unit frame and no foot offset, the name sits at -76 and the hit shape's centre at -32.
void CharacterBase::anchor_parts(float frame_height) {
    if (shadow_) shadow_->set_position({shadow_->position().x, foot_offset});
    if (name_label_) {
        const engine::Vec2 at = name_label_->position();
        name_label_->set_position({at.x, -frame_height - NAME_LIFT + foot_offset});
    }
    if (!interact_area_) return;
    for (const auto& child : interact_area_->children())
        if (auto* hit = dynamic_cast<engine::CollisionShape2D*>(child.get())) {
            hit->set_position({hit->position().x, -frame_height * 0.5f + foot_offset});
            break;
        }
}

void CharacterBase::enter_tree() {
    find_parts();
    DecorVisual::shield_from_shadows(*this);
    if (interact_area_)
        area_link_ = interact_area_->input_event.connect(
            [this](const engine::InputEvent& event) { on_area_input(event); });
    // Starts the velocity measurement at the entry point; otherwise the first frame would report a
    // jump from the origin to the obstacle.
    previous_ = global_position();
    set_process(true);
}

void CharacterBase::on_area_input(const engine::InputEvent& event) {
    if (event.is_button_press(engine::MOUSE_LEFT)) interacted.emit(character_id);
}

// Targets arrive in the parent's space while the agent and the movement work in global space.
// Without a 2D parent the two are taken as the same.
engine::Vec2 CharacterBase::to_world(engine::Vec2 local_point) const {
    auto* parent = dynamic_cast<const engine::Node2D*>(get_parent());
    return parent ? parent->to_global(local_point) : local_point;
}

void CharacterBase::walk_to(engine::Vec2 target) {
    start_walk(target, false);
}

void CharacterBase::walk_to_exit(engine::Vec2 exit) {
    start_walk(exit, true);
}

// Also serves to redirect a walk in progress: clearing path_ready_ makes the next process call
// query again, and no signal is sent for the dropped target. Only a walk to a seat forgets the
// seated facing.
void CharacterBase::start_walk(engine::Vec2 target, bool leaving) {
    if (!leaving) seated_facing_.clear();
    sitting_ = false;
    target_ = target;
    walking_ = true;
    leaving_ = leaving;
    path_ready_ = false;
    agent_->set_target_position(to_world(target));
}

void CharacterBase::set_facing(std::string facing) {
    // Copied before the move below empties the argument. An empty facing clears the seated one but
    // leaves facing_ as it was.
    seated_facing_ = facing;
    if (!facing.empty()) facing_ = std::move(facing);
    if (!walking_) refresh_animation({});
}

void CharacterBase::set_sitting(bool on) {
    sitting_ = on;
    if (!walking_) refresh_animation({});
}

void CharacterBase::process(double dt) {
    const engine::Vec2 now = global_position();
    // The distance covered since the previous call over this dt, so the obstacle learns of real
    // movement, including any made from outside. A zero dt is skipped to avoid dividing by it.
    if (obstacle_ && dt > 0.0) obstacle_->set_velocity((now - previous_) / static_cast<float>(dt));
    previous_ = now;
    if (!walking_) {
        refresh_animation({});
        return;
    }
    if (!path_ready_) {
        // Asking for the next point runs the query. A walk that has nowhere to go ends
        // where it stands instead of waiting for good.
        agent_->get_next_path_position();
        // An empty path on an unfinished agent means no answer yet: the body idles and asks again
        // next frame.
        path_ready_ = !agent_->path().empty() || agent_->is_navigation_finished();
        if (!path_ready_) {
            refresh_animation({});
            return;
        }
    }
    if (agent_->is_navigation_finished()) {
        finish_walk();
        return;
    }
    step_along_path(dt);
}

void CharacterBase::step_along_path(double dt) {
    const engine::Vec2 next = agent_->get_next_path_position();
    const engine::Vec2 at = global_position();
    const engine::Vec2 to_next = next - at;
    const float step = walk_speed * static_cast<float>(dt);
    // A point within this frame's reach is landed on exactly, so the body cannot overshoot and
    // turn back. At speed 40 and a dt of 0.05 the reach is 2 units.
    if (to_next.length() <= step) {
        set_global_position(next);
        refresh_animation(to_next.normalized() * walk_speed);
        return;
    }
    engine::Vec2 direction = to_next.normalized();
    const engine::Vec2 push = separation_push();
    // The push bends the heading only; normalising again keeps the speed at walk_speed however
    // strong the crowding is.
    if (push.length_squared() > 0.0f)
        direction = (direction + push * separation_strength).normalized();
    set_global_position(at + direction * step);
    refresh_animation(direction * walk_speed);
}

// Guests of hidden rooms stand on the same world points as the shown room's, so only
// bodies that run push.
engine::Vec2 CharacterBase::separation_push() const {
    engine::Vec2 push;
    if (!tree() || separation_radius <= 0.0f) return push;
    const engine::Vec2 me = global_position();
    for (engine::Node* node : tree()->get_nodes_in_group(BODY_GROUP)) {
        auto* other = dynamic_cast<CharacterBase*>(node);
        if (!other || other == this || other->is_disabled_in_tree()) continue;
        const engine::Vec2 away = me - other->global_position();
        const float d = away.length();
        // The push fades linearly from near 1 at contact to 0 at the radius: 13 units apart with a
        // radius of 26 gives 0.5. Bodies on the same point are skipped, as they have no direction
        // to part in. Standing guests push a walker too, though they do not move themselves.
        if (d > 0.01f && d < separation_radius) push += away / d * (1.0f - d / separation_radius);
    }
    return push;
}

void CharacterBase::finish_walk() {
    const engine::Vec2 world_target = to_world(target_);
    // The agent may stop up to its tolerance short, so a near miss is closed here. A body further
    // off, as when no route reached the target, stays where it stands.
    if (global_position().distance_to(world_target) <= SNAP_DISTANCE)
        set_global_position(world_target);
    // Cleared before the signal, so a listener sees the walk as over and may start the next one at
    // once.
    walking_ = false;
    refresh_animation({});
    (leaving_ ? reached_exit : arrived_at_seat).emit(character_id);
}

std::string CharacterBase::animation() const {
    return frames_ && sprite_ ? sprite_->animation() : std::string();
}

void CharacterBase::refresh_animation(engine::Vec2 velocity) {
    // Slower than 1 unit per second counts as standing and keeps the last facing. Callers pass
    // walk_speed times a direction, not the measured velocity, so a short last step still shows
    // walking.
    if (velocity.length() > 1.0f) {
        facing_ = std::string(facing_of(velocity));
        play("walk", facing_);
        return;
    }
    const std::string idle = idle_facing(facing_, seated_facing_);
    // Art without a sit animation falls through to idle.
    if (sitting_ && play("sit", idle)) return;
    play("idle", idle);
}

bool CharacterBase::play(std::string_view prefix, std::string_view facing) {
    if (!frames_ || !sprite_) return false;
    for (std::string_view tried : facings_to_try(facing)) {
        std::optional<std::string> name = facing_animation(*frames_, prefix, tried);
        if (!name) continue;
        // An animation already in play is left running, since this is called every frame and a
        // restart would freeze it on its first frame. The feet are anchored per animation, so only
        // a change needs it.
        if (*name != sprite_->animation()) {
            sprite_->play(*name);
            reanchor(*name, *frames_->animation(*name));
        } else if (!sprite_->is_playing()) {
            sprite_->play(*name);
        }
        return true;
    }
    return false;
}

void CharacterBase::reanchor(const std::string& name, const engine::SpriteAnimation& animation) {
    const float lift =
        textures_ ? anchors_->offset(frames_path, name, animation, *textures_) : 0.0f;
    sprite_->set_centered(true);
    sprite_->set_offset({sprite_->offset().x, lift + foot_offset});
}

void CharacterBase::set_glow(bool on) {
    // The old tween is stopped first, or two would write the colour at once.
    if (glow_) glow_->kill();
    glow_.reset();
    if (!on || !tree()) {
        set_modulate(WHITE);
        return;
    }
    // Fading in from the current colour avoids a jump when the glow is switched on again midway.
    // This lead-in ends on WHITE, which is where the loop starts.
    const engine::Color from = modulate();
    glow_ = tree()->create_tween(this);
    glow_
        ->tween_value(
            0.0, 1.0, GLOW_SECONDS,
            [this, from](double t) { set_modulate(mix(from, AURA_GLOW, t)); },
            engine::EaseType::SINE_IN_OUT)
        .tween_value(
            0.0, 1.0, GLOW_SECONDS, [this](double t) { set_modulate(mix(AURA_GLOW, WHITE, t)); },
            engine::EaseType::SINE_IN_OUT)
        .tween_callback([this] { start_glow_loop(); });
}

void CharacterBase::start_glow_loop() {
    glow_ = tree()->create_tween(this);
    glow_
        ->tween_value(
            0.0, 1.0, GLOW_SECONDS, [this](double t) { set_modulate(mix(WHITE, AURA_GLOW, t)); },
            engine::EaseType::SINE_IN_OUT)
        .tween_value(
            0.0, 1.0, GLOW_SECONDS, [this](double t) { set_modulate(mix(AURA_GLOW, WHITE, t)); },
            engine::EaseType::SINE_IN_OUT)
        .set_loops(0);
}

engine::Rect2 CharacterBase::automation_rect() const {
    // The box is fixed and runs from 56 to 4 units above the origin, whatever the size of the art.
    return canvas_rect({HIT_START, HIT_SIZE});
}

std::optional<std::string> CharacterBase::automation_property(std::string_view name) const {
    if (name == "sitting") return sitting_ ? "true" : "false";
    if (name == "walking") return walking_ ? "true" : "false";
    // Stays true after the exit is reached, until a walk to a seat begins.
    if (name == "leaving") return leaving_ ? "true" : "false";
    return std::nullopt;
}

}  // namespace game
