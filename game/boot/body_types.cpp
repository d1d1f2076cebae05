/*
 * Registers four node types with the scene type registry, so that scenes can build them and set
 * their tunables by name. Each type has its own function, which names the type and its base as
 * strings and then chains on properties made of a setter and a getter. The setters written here
 * answer true when they stored the value and false when they refused it, and a refused value
 * leaves the node as it was. Plain amounts share the helper templates; values inside a nested
 * struct need their own lambdas.
 */
#include "game/boot/body_types.h"

#include "engine/scene/type_registry.h"
#include "game/characters/character_base.h"
#include "game/ui/hint_bubble.h"
#include "game/world/camera_rig.h"
#include "game/world/player.h"

#include <cmath>

namespace game {

namespace {

// A length, speed or time that must not be negative.
template <class T, class V>
auto non_negative(V T::*member) {
    // Captures the member pointer by value, so the setter stays usable after this function has
    // returned. The test is written as a negated >= so that NaN is refused too: every comparison
    // with NaN is false, so value < 0.0 would let it through. Zero is accepted.
    return [member](T& node, double value) {
        if (!(value >= 0.0)) return false;
        // Narrows to the field's own type. With a float field, 0.1 is stored as the nearest float
        // and reads back as about 0.100000001.
        node.*member = static_cast<V>(value);
        return true;
    };
}

template <class T, class V>
auto read_as_double(V T::*member) {
    return [member](const T& node) { return static_cast<double>(node.*member); };
}

// T is deduced from both the builder and the member pointer, so the field must be declared in T
// itself; a pointer to a field inherited from a base class deduces that base and does not compile.
template <class T, class V>
void add_amount(engine::TypeBuilder<T>& type, const char* name, V T::*member) {
    type.prop(name, non_negative(member), read_as_double(member));
}

void register_character_base(engine::TypeRegistry& types) {
    auto body = types.add<CharacterBase>("CharacterBase", "Node2D");
    add_amount(body, "walk_speed", &CharacterBase::walk_speed);
    add_amount(body, "separation_radius", &CharacterBase::separation_radius);
    add_amount(body, "separation_strength", &CharacterBase::separation_strength);
    add_amount(body, "patience", &CharacterBase::patience);
}

void register_player(engine::TypeRegistry& types) {
    auto player = types.add<Player>("Player", "KinematicBody2D");
    add_amount(player, "speed", &Player::speed);
    // The setters below assign on the right of &&, so the assignment runs only once the check has
    // passed, and the comma turns it into true. A floor_half_w of -1 stops at the check and half_w
    // keeps its value; 0 is stored. The repath time and the strike count must be above zero, while
    // the sidestep duration may be zero.
    player.field("footstep_surface", &Player::footstep_surface)
        .field("use_navmesh", &Player::use_navmesh)
        .prop(
            "floor_center", [](Player& p, engine::Vec2 at) { return p.floor.center = at, true; },
            [](const Player& p) { return p.floor.center; })
        .prop(
            "floor_half_w",
            [](Player& p, double w) { return w >= 0.0 && (p.floor.half_w = float(w), true); },
            [](const Player& p) { return double(p.floor.half_w); })
        .prop(
            "floor_half_h",
            [](Player& p, double h) { return h >= 0.0 && (p.floor.half_h = float(h), true); },
            [](const Player& p) { return double(p.floor.half_h); })
        .field("tray_icon_offset_down_left", &Player::tray_icon_offset_down_left)
        .field("tray_icon_offset_down_right", &Player::tray_icon_offset_down_right)
        .field("tray_icon_offset_up", &Player::tray_icon_offset_up)
        .prop(
            "stall_repath_seconds",
            [](Player& p, double s) { return s > 0.0 && (p.stall.repath_seconds = s, true); },
            [](const Player& p) { return p.stall.repath_seconds; })
        .prop(
            "stall_strikes_before_sidestep",
            [](Player& p, int n) { return n > 0 && (p.stall.strikes_before_sidestep = n, true); },
            [](const Player& p) { return p.stall.strikes_before_sidestep; })
        .prop(
            "stall_sidestep_duration",
            [](Player& p, double s) { return s >= 0.0 && (p.stall.sidestep_duration = s, true); },
            [](const Player& p) { return p.stall.sidestep_duration; });
}

void register_camera_rig(engine::TypeRegistry& types) {
    auto camera = types.add<CameraRig>("CameraRig", "Camera2D");
    add_amount(camera, "zoom_step", &CameraRig::zoom_step);
    add_amount(camera, "zoom_lerp_speed", &CameraRig::zoom_lerp_speed);
    // Unlike the step and the lerp speed, these three refuse zero. Each is checked alone, not
    // against the others, so they can be set in any order.
    camera
        .prop(
            "zoom_min",
            [](CameraRig& c, double z) {
                return z > 0.0 && (c.zoom_limits.zoom_min = float(z), true);
            },
            [](const CameraRig& c) { return double(c.zoom_limits.zoom_min); })
        .prop(
            "zoom_max",
            [](CameraRig& c, double z) {
                return z > 0.0 && (c.zoom_limits.zoom_max = float(z), true);
            },
            [](const CameraRig& c) { return double(c.zoom_limits.zoom_max); })
        .prop(
            "zoom_out_frac",
            [](CameraRig& c, double f) {
                return f > 0.0 && (c.zoom_limits.zoom_out_frac = float(f), true);
            },
            [](const CameraRig& c) { return double(c.zoom_limits.zoom_out_frac); });
}

void register_hint_bubble(engine::TypeRegistry& types) {
    types.add<HintBubble>("HintBubble", "Control")
        .prop("glyph", &HintBubble::set_glyph, [](const HintBubble& b) { return b.glyph(); })
        .prop("variant", &HintBubble::set_variant, [](const HintBubble& b) { return b.variant(); })
        .prop("pulse", &HintBubble::set_pulse, &HintBubble::pulse)
        .prop("anchor", &HintBubble::set_anchor, &HintBubble::anchor);
}

}  // namespace

void register_body_types(engine::TypeRegistry& types) {
    // The base names passed above are strings, so a misspelt one still compiles.
    register_character_base(types);
    register_player(types);
    register_camera_rig(types);
    register_hint_bubble(types);
}

}  // namespace game
