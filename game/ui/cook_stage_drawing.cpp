// How the station stage draws what its timeline holds, in the order it is painted:
// backdrop, appliance and contents, flights, splashes and puffs, ice, dish and steam,
// the sound word, and the border when there is no backdrop picture.

#include "engine/render/canvas.h"
#include "game/cafe/stations.h"
#include "game/ui/appliance_contents.h"
#include "game/ui/cook_motion.h"
#include "game/ui/cook_stage.h"
#include "game/ui/drawn_appliances.h"
#include "game/ui/drawn_kitchen.h"
#include "game/ui/stage_palette.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace game {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Transform2D;
using engine::Vec2;
namespace pal = stage_palette;

constexpr float DEGREES = engine::PI / 180.0f;
constexpr float SPLASH_LINE = 0.35f;  // box units
constexpr float PUFF_OPACITY = 0.9f;
constexpr float PUFF_SOOT_ABOVE = 0.72f, PUFF_WHITE_ABOVE = 0.4f;
constexpr Color PUFF_SOOT = Color::rgba8(0x9a, 0x8e, 0x90);
constexpr const char* WORD_FONT = "display";

// The picture's size with its longer side `across` long.
Vec2 sized(const engine::TextureRegion& picture, float across) {
    const Vec2 s = picture.size();
    const float longer = std::max(s.x, s.y);
    return longer > 0.0f ? s * (across / longer) : Vec2{};
}

// A picture standing on `bottom`, scaled by the pose and turned about its middle.
void draw_posed(Canvas& canvas, const engine::TextureRegion& picture, Vec2 bottom, Vec2 size,
                const CookPose& pose) {
    if (!picture.valid() || pose.opacity <= 0.0f) return;
    const Vec2 drawn = size * pose.scale;
    TransformScope at(
        canvas, Transform2D::make(bottom + Vec2{0, -drawn.y * 0.5f}, pose.turn * DEGREES, {1, 1}));
    canvas.draw_texture_rect(picture, {drawn * -0.5f, drawn}, Color(1, 1, 1, pose.opacity));
}

// A drawing kept as a picture, drawn at `at`; drawn there live when no picture can be made.
void draw_kept(Canvas& canvas, engine::KeptDrawing& kept, const std::string& key, Vec2 size,
               Vec2 at, const std::function<void()>& paint) {
    const engine::TextureRegion picture = kept.get(canvas, key, size, paint);
    TransformScope there(canvas, moved(at));
    if (picture.valid())
        canvas.draw_texture_rect(picture, {{0, 0}, picture.size()});
    else
        paint();
}

// Age over length as an animation's progress, for a length that may be set to 0.
float progress(double age, double length) {
    return static_cast<float>(age / std::max(length, 1e-6));
}

// What a kept drawing of these sizes is known by.
std::string sizes_key(Vec2 size) {
    return ":" + std::to_string(size.x) + "x" + std::to_string(size.y);
}

Color puff_colour(float tone) {
    return tone > PUFF_SOOT_ABOVE ? PUFF_SOOT : tone > PUFF_WHITE_ABOVE ? pal::WHITE : pal::CREAM;
}

}  // namespace

void CookStage::draw_control(Canvas& canvas) {
    const Vec2 panel = size();
    if (panel.x < MIN_DRAW_PX || panel.y < MIN_DRAW_PX) return;
    const StationLayout l = layout();
    canvas.push_clip({{0, 0}, panel});
    draw_backdrop(canvas, l);
    if (!appliance_hidden_) draw_appliance(canvas, l);
    draw_flights(canvas, l);
    draw_splashes(canvas, l);
    draw_puffs(canvas, l);
    draw_ice(canvas, l);
    draw_dish(canvas, l);
    draw_word(canvas, l);
    if (!art().backdrop.valid()) draw_panel_border(canvas, panel, l.stage_unit);
    canvas.pop_clip();
}

void CookStage::draw_backdrop(Canvas& canvas, const StationLayout& l) const {
    const StationArt& a = art();
    if (!a.backdrop.valid()) {
        draw_kept(canvas, kitchen_, sizes_key(l.stage.size), l.stage.size, l.stage.position, [&] {
            draw_kitchen_wall(canvas, {{0, 0}, l.stage.size}, l.stage_unit, COUNTER_FRAC,
                              COUNTER_SHADOW_CQW);
        });
        return;
    }
    const Rect2 panel{{0, 0}, size()};
    if (panel.intersection(l.stage) != panel) canvas.draw_rect(panel, a.backdrop_floor);
    canvas.draw_texture_rect(a.backdrop, l.stage);
}

void CookStage::draw_appliance(Canvas& canvas, const StationLayout& l) const {
    const float u = l.box_unit;
    Transform2D place = moved(l.box_origin);
    const bool shaking = phase() == Phase::COOKING;
    float turn = 0.0f;
    if (shaking) {
        // It shakes about the middle of the row it stands on.
        const CookPose shake = cooking_shake(timeline_.cook_clock());
        const Vec2 foot{BOX_W * 0.5f * u, BOX_H * u};
        turn = shake.turn;
        place = place * Transform2D::make(foot + shake.offset * u, turn * DEGREES, {1, 1}) *
                moved(-foot);
    }
    // The picture, or the drawn parts kept as one, at `at` in the box's pixels.
    auto draw_picture = [&](const engine::TextureRegion& picture, Rect2 at,
                            engine::TurnedPicture& turns) {
        // Turned pictures are kept for the software renderer only; a GPU turns them for free.
        if (!shaking || !canvas.is_software()) {
            TransformScope there(canvas, place);
            canvas.draw_texture_rect(picture, at);
            return;
        }
        const engine::TurnedPicture::Turned& turned = turns.get(canvas, picture, at.size, turn);
        if (!turned.picture.valid()) {
            TransformScope there(canvas, place);
            canvas.draw_texture_rect(picture, at);
            return;
        }
        TransformScope there(canvas, moved(place.xform(at.center()) - turned.half));
        canvas.draw_texture_rect(turned.picture, {{0, 0}, turned.picture.size()});
    };
    const StationArt& a = art();
    if (a.appliance.valid()) {
        draw_picture(a.appliance, {{0, 0}, a.appliance.size() * l.art_scale}, turned_art_);
    } else {
        // A whole-pixel margin round the box, for the shadows and handles at its edges.
        const float margin = std::ceil(u);
        const Vec2 size = Vec2{BOX_W, BOX_H} * u + Vec2{2 * margin, 2 * margin};
        const engine::TextureRegion parts =
            parts_.get(canvas, station_ + sizes_key({u, u}), size, [&] {
                TransformScope in_units(canvas, Transform2D::make({margin, margin}, 0.0f, {u, u}));
                draw_appliance_parts(canvas, station_);
            });
        if (parts.valid()) {
            draw_picture(parts, {{-margin, -margin}, parts.size()}, turned_parts_);
        } else {
            TransformScope there(canvas, place * Transform2D::make({0, 0}, 0.0f, {u, u}));
            draw_appliance_parts(canvas, station_);
        }
    }
    TransformScope at(canvas, place);
    TransformScope in_units(canvas, Transform2D::make({0, 0}, 0.0f, {u, u}));
    draw_appliance_contents(canvas, {station_, a.appliance.valid(), phase(), timeline_.cook_clock(),
                                     tuning().cook_seconds, timeline_.fill(), brew_});
}

void CookStage::draw_flights(Canvas& canvas, const StationLayout& l) const {
    const CookTuning& t = tuning();
    const Vec2 landing = l.at(station_facts(station_).landing);
    const Vec2 size{ENTRY_SIZE * l.box_unit, ENTRY_SIZE * l.box_unit};
    for (const CookTimeline::Flight& f : timeline_.flights()) {
        const float k = progress(f.age, t.flight());
        const CookPose pose = t.tossed() ? toss_entry(k) : drop_entry(k);
        draw_posed(canvas, f.picture, landing + pose.offset * l.box_unit, sized(f.picture, size.x),
                   pose);
    }
}

void CookStage::draw_splashes(Canvas& canvas, const StationLayout& l) const {
    const Vec2 landing = l.at(station_facts(station_).landing);
    for (double age : timeline_.splashes()) {
        const CookPose pose = splash_ring(progress(age, tuning().splash_seconds));
        const Vec2 radii = SPLASH_SIZE * pose.scale * (0.5f * l.box_unit);
        canvas.draw_ellipse(landing, radii, brew_.with_alpha(pose.opacity * brew_.a), false,
                            SPLASH_LINE * l.box_unit);
    }
}

void CookStage::draw_puffs(Canvas& canvas, const StationLayout& l) const {
    const Vec2 vent = station_facts(station_).vent;
    for (const CookTimeline::Puff& puff : timeline_.puffs()) {
        const PuffPose pose = puff_motion(progress(puff.age, tuning().puff_life));
        const Vec2 at =
            l.at(Vec2{puff.x, vent.y - PUFF_START_ABOVE} + puff.drift * pose.drift_share);
        const float radius = puff.size * pose.scale * 0.5f * l.box_unit;
        canvas.draw_circle(at, radius,
                           puff_colour(puff.tone).with_alpha(PUFF_OPACITY * pose.opacity));
    }
}

void CookStage::draw_ice(Canvas& canvas, const StationLayout& l) const {
    if (timeline_.ice_clock() < 0.0) return;
    const float k = progress(timeline_.ice_clock(), tuning().ice_drop_seconds);
    const CookPose pose = ice_fall(k);
    const Vec2 landing = l.at(station_facts(station_).landing);
    draw_posed(canvas, timeline_.ice(), landing + pose.offset * l.box_unit,
               sized(timeline_.ice(), ENTRY_SIZE * l.box_unit), pose);
}

void CookStage::draw_dish(Canvas& canvas, const StationLayout& l) const {
    if (!timeline_.dish_shown()) return;
    const float su = l.stage_unit;
    const Vec2 base{l.stage.position.x + l.stage.size.x * DISH_X_FRAC,
                    l.stage.position.y + l.stage.size.y * DISH_BASE_FRAC};
    const float k = progress(timeline_.dish_clock(), tuning().dish_pop_seconds);
    const CookPose pose = dish_pop(k);
    draw_posed(canvas, timeline_.dish(), base + pose.offset * su,
               sized(timeline_.dish(), DISH_SIZE * su), pose);
    for (const CookTimeline::Wisp& w : timeline_.wisps()) {
        const WispPose wisp = wisp_motion(progress(w.age, w.life));
        const Vec2 half{wisp.width * 0.5f * su, WISP_SIZE.y * 0.5f * su};
        const Vec2 centre{base.x + w.x * su, base.y - wisp.top * su + half.y};
        canvas.draw_ellipse(centre, half, pal::WHITE.with_alpha(wisp.opacity));
    }
}

void CookStage::draw_word(Canvas& canvas, const StationLayout& l) const {
    if (timeline_.word().empty()) return;
    const float su = l.stage_unit;
    const int px = static_cast<int>(std::lround(WORD_SIZE * su));
    if (px < 1) return;
    const CookPose pose = word_pop(progress(timeline_.word_clock(), tuning().word_seconds));
    if (pose.opacity <= 0.0f) return;
    engine::TextStyle style;
    style.font_role = WORD_FONT;
    style.size = px;
    style.color = pal::WHITE;
    style.outline_size = static_cast<int>(std::lround(WORD_OUTLINE * su));
    style.outline_color = pal::INK;
    const std::string text = tr(timeline_.word());
    const Vec2 measured = canvas.measure_string(text, style);
    Vec2 centre{l.stage.center().x, l.stage.position.y + l.stage.size.y * WORD_TOP_FRAC +
                                        measured.y * 0.5f + pose.offset.y * su};
    // Its rise would carry it out of the panel's top while still fully shown.
    centre.y = std::max(centre.y, measured.y * 0.5f * pose.scale.y);
    // Kept as one picture while it turns, grows and fades: its outlined glyphs cost the
    // software renderer far more each frame, and a fading picture keeps the white from
    // showing the outline through.
    const float margin = static_cast<float>(style.outline_size + 1);
    const Vec2 size = measured + Vec2{2 * margin, 2 * margin};
    const engine::TextureRegion picture = word_.get(
        canvas, text + ":" + std::to_string(px) + ":" + std::to_string(style.outline_size), size,
        [&] {
            canvas.draw_string({margin, margin}, text, style);
        });
    // The software renderer copies an upright picture in memory; a GPU turns it for free.
    if (picture.valid() && canvas.is_software()) {
        const Vec2 scaled{std::round(size.x * pose.scale.x), std::round(size.y * pose.scale.y)};
        const engine::TurnedPicture::Turned& turned =
            turned_word_.get(canvas, picture, scaled, pose.turn);
        if (turned.picture.valid()) {
            TransformScope there(canvas, moved(centre - turned.half));
            canvas.draw_texture_rect(turned.picture, {{0, 0}, turned.picture.size()},
                                     Color(1, 1, 1, pose.opacity));
            return;
        }
    }
    TransformScope at(canvas, Transform2D::make(centre, pose.turn * DEGREES, pose.scale));
    if (picture.valid()) {
        canvas.draw_texture_rect(picture, {size * -0.5f, picture.size()},
                                 Color(1, 1, 1, pose.opacity));
        return;
    }
    style.color = style.color.with_alpha(pose.opacity);
    style.outline_color = style.outline_color.with_alpha(pose.opacity);
    canvas.draw_string(measured * -0.5f, text, style);
}

}  // namespace game
