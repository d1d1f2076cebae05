/*
 * Binds the property names used in scene files to setters and getters of the drawing nodes, one
 * function per group of node types, all run from a single entry point. Where a property names
 * content by path, its setter asks the texture cache for the picture or animation set, hands that
 * to the node and then stores the path, which is what the getter gives back. Those setters hold
 * the cache by reference and use it whenever a property is set, not just during registration.
 */
#include "engine/render/render_types.h"

#include "engine/render/animated_sprite.h"
#include "engine/render/camera_2d.h"
#include "engine/render/label_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// A flipped sprite from a file gets the cache's mirrored copy: the software
// path flips slowly. Either property may come first.
void refresh_mirror(Sprite& s, TextureCache& textures) {
    // Both setters below call this, and it acts only once both facts are stored. With flip_h set
    // first the path is still empty and nothing is fetched; the texture setter then stores the
    // path and its own call gets the copy. With the texture first, the flip_h call does it.
    if (s.is_flip_h() && !s.texture_path().empty())
        s.set_mirrored_texture(textures.get_mirrored(s.texture_path()));
}

void register_sprites(TypeRegistry& types, TextureCache& textures) {
    types.add<Sprite>("Sprite", "Node2D")
        .prop(
            "texture",
            [&textures](Sprite& s, std::string path) {
                // An empty path gives an empty region without asking the cache. The lookup must
                // come before the move below, which may leave path without its text.
                s.set_texture(path.empty() ? TextureRegion{} : textures.get(path));
                s.set_texture_path(std::move(path));
                // Comes last because refresh_mirror reads the path stored in the sprite, not the
                // argument; called earlier it would look up the previous picture.
                refresh_mirror(s, textures);
            },
            &Sprite::texture_path)
        .prop(
            "flip_h",
            [&textures](Sprite& s, bool on) {
                // The flag is stored first, since refresh_mirror tests it.
                s.set_flip_h(on);
                refresh_mirror(s, textures);
            },
            &Sprite::is_flip_h)
        .prop("flip_v", &Sprite::set_flip_v, &Sprite::is_flip_v)
        .prop("centered", &Sprite::set_centered, &Sprite::is_centered)
        .prop("offset", &Sprite::set_offset, &Sprite::offset)
        .prop("region_rect", &Sprite::set_region_rect, &Sprite::region_rect);
    types.add<AnimatedSprite>("AnimatedSprite", "Node2D")
        .prop(
            "sprite_frames",
            [&textures](AnimatedSprite& s, std::string path) {
                // The frames are looked up while path still has its text; an empty path passes
                // null instead.
                s.set_sprite_frames(path.empty() ? nullptr : textures.sprite_frames(path));
                s.set_sprite_frames_path(std::move(path));
            },
            &AnimatedSprite::sprite_frames_path)
        .prop("autoplay", &AnimatedSprite::set_autoplay, &AnimatedSprite::autoplay)
        .prop("speed_scale", &AnimatedSprite::set_speed_scale, &AnimatedSprite::speed_scale)
        .prop("centered", &AnimatedSprite::set_centered, &AnimatedSprite::is_centered)
        .prop("offset", &AnimatedSprite::set_offset, &AnimatedSprite::offset)
        .prop("flip_h", &AnimatedSprite::set_flip_h, &AnimatedSprite::is_flip_h)
        .prop("flip_v", &AnimatedSprite::set_flip_v, &AnimatedSprite::is_flip_v);
}

void register_view(TypeRegistry& types) {
    types.add<Camera2D>("Camera2D", "Node2D")
        .prop("current", &Camera2D::set_current, &Camera2D::is_current)
        .prop("zoom", &Camera2D::set_zoom, &Camera2D::zoom)
        .prop("limit_left", &Camera2D::set_limit_left, &Camera2D::limit_left)
        .prop("limit_top", &Camera2D::set_limit_top, &Camera2D::limit_top)
        .prop("limit_right", &Camera2D::set_limit_right, &Camera2D::limit_right)
        .prop("limit_bottom", &Camera2D::set_limit_bottom, &Camera2D::limit_bottom)
        .prop("smoothing_enabled", &Camera2D::set_smoothing_enabled,
              &Camera2D::is_smoothing_enabled)
        .prop("smoothing_speed", &Camera2D::set_smoothing_speed, &Camera2D::smoothing_speed)
        .prop("pixel_snap", &Camera2D::set_pixel_snap, &Camera2D::is_pixel_snap);
    // The base named here matches the C++ class, which derives from CanvasItem; the other types
    // registered in this file name Node2D.
    types.add<ScreenTint>("ScreenTint", "CanvasItem")
        .prop("color", &ScreenTint::set_color, &ScreenTint::color);
}

void register_lights(TypeRegistry& types, TextureCache& textures) {
    // Scene files use the registered name PointLight2D, while the C++ class is PointLight.
    // Changing the string breaks scene files that name it; renaming the class does not.
    types.add<PointLight>("PointLight2D", "Node2D")
        .prop("color", &PointLight::set_color, &PointLight::color)
        .prop("energy", &PointLight::set_energy, &PointLight::energy)
        .prop(
            "texture",
            [&textures](PointLight& l, std::string path) {
                l.set_texture(path.empty() ? TextureRegion{} : textures.get(path));
                l.set_texture_path(std::move(path));
            },
            &PointLight::texture_path)
        .prop("texture_scale", &PointLight::set_texture_scale, &PointLight::texture_scale)
        .prop("enabled", &PointLight::set_enabled, &PointLight::is_enabled)
        .prop("item_cull_mask", &PointLight::set_item_cull_mask, &PointLight::item_cull_mask)
        .prop("shadow_enabled", &PointLight::set_shadow_enabled, &PointLight::is_shadow_enabled)
        .prop("shadow_item_cull_mask", &PointLight::set_shadow_item_cull_mask,
              &PointLight::shadow_item_cull_mask);
    types.add<LightOccluder>("LightOccluder2D", "Node2D")
        .prop("polygon", &LightOccluder::set_polygon, &LightOccluder::polygon)
        .prop("closed", &LightOccluder::set_closed, &LightOccluder::is_closed)
        .prop("occluder_light_mask", &LightOccluder::set_occluder_light_mask,
              &LightOccluder::occluder_light_mask);
}

// The styling setters each write one member through style_for_edit, so setting the colour leaves
// the size as it was; the getters read through style. Setters with a limited range return a bool,
// true when the value was taken.
void register_label(TypeRegistry& types) {
    using L = Label2D;
    types.add<L>("Label2D", "Node2D")
        .prop("text", &L::set_text, &L::text)
        .prop("offset", &L::set_offset, &L::offset)
        .prop(
            "font_role", [](L& l, std::string v) { l.style_for_edit().font_role = std::move(v); },
            [](const L& l) { return l.style().font_role; })
        .prop(
            "font_size",
            [](L& l, int v) {
                // Refused before style_for_edit is called, so a bad size leaves the style
                // untouched: 0 and -4 return false, 1 is the smallest size accepted.
                if (v <= 0) return false;
                l.style_for_edit().size = v;
                return true;
            },
            [](const L& l) { return l.style().size; })
        .prop(
            "color", [](L& l, Color v) { l.style_for_edit().color = v; },
            [](const L& l) { return l.style().color; })
        .prop(
            "outline_size",
            [](L& l, int v) {
                // Zero is accepted here, unlike for the font size; -1 is refused.
                if (v < 0) return false;
                l.style_for_edit().outline_size = v;
                return true;
            },
            [](const L& l) { return l.style().outline_size; })
        .prop(
            "outline_color", [](L& l, Color v) { l.style_for_edit().outline_color = v; },
            [](const L& l) { return l.style().outline_color; })
        .prop(
            "embolden", [](L& l, float v) { l.style_for_edit().embolden = v; },
            [](const L& l) { return l.style().embolden; });
}

// Most values are public data members bound directly. The kind and the texture go through
// functions because a kind must match a known name and a texture must be fetched by its path.
void register_shape(TypeRegistry& types, TextureCache& textures) {
    using S = Shape2D;
    types.add<S>("Shape2D", "Node2D")
        .prop("kind", &S::set_kind_name, &S::kind_name)
        .field("points", &S::points)
        .field("hole", &S::hole)
        .field("colors", &S::colors)
        .field("color", &S::color)
        .field("rect", &S::rect)
        .field("center", &S::center)
        .field("radius", &S::radius)
        .field("radii", &S::radii)
        .field("inner_radius", &S::inner_radius)
        .field("start_angle", &S::start_angle)
        .field("end_angle", &S::end_angle)
        .field("width", &S::width)
        .field("filled", &S::filled)
        .field("closed", &S::closed)
        .field("antialiased", &S::antialiased)
        .field("border_width", &S::border_width)
        .field("border_color", &S::border_color)
        .prop(
            "texture",
            [&textures](S& s, std::string path) {
                // Region and path are separate members that this setter keeps in step: an empty
                // path clears both.
                s.texture = path.empty() ? TextureRegion{} : textures.get(path);
                s.texture_path = std::move(path);
            },
            [](const S& s) { return s.texture_path; })
        .field("flip_h", &S::flip_h)
        .field("flip_v", &S::flip_v)
        .field("margins", &S::margins)
        .field("vertical", &S::vertical)
        .field("clip", &S::clip);
}

}  // namespace

void register_render_types(TypeRegistry& types, TextureCache& textures) {
    // No group names another group's type as its base, so the order of these calls is free.
    register_sprites(types, textures);
    register_view(types);
    register_lights(types, textures);
    register_label(types);
    register_shape(types, textures);
}

}  // namespace engine
