// How the coffee machine is drawn over the station stage: its pieces moved by the
// steps, the flights, steam and splashes, and the feedback over the machine.

#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/cafe/coffee_game.h"
#include "game/ui/coffee_stage.h"
#include "game/ui/stage_palette.h"
#include "game/ui/station_prop.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Transform2D;
using engine::Vec2;
using Step = CoffeeMachine::Step;
namespace pal = stage_palette;

// Angles in this file are written in degrees; this factor turns them into the radians that the
// transforms take.
constexpr float DEGREES = engine::PI / 180.0f;
constexpr const char* WORD_FONT = "display";
constexpr Color CREMA = Color::rgba8(0xc8, 0x8a, 0x4a);
constexpr Color FOAM = Color::rgba8(0xfb, 0xf3, 0xe6);
constexpr Color MILK = Color::rgba8(0xf6, 0xf1, 0xe8);
constexpr Color GOLD = Color::rgba8(0xf0, 0xc0, 0x40);
constexpr Color STEAM = Color::rgba8(0xff, 0xff, 0xff, 170);
constexpr float OUTLINE = 1.5f;

// Quadratic ease-out, quick at first and slow to land: half the time gives 0.75 of the way. The
// clamp lets callers pass a clock that has run past its duration, and the result then stays at 1.
float ease(double k) {
    const double c = std::clamp(k, 0.0, 1.0);
    return static_cast<float>(1.0 - (1.0 - c) * (1.0 - c));
}
// Slow at both ends: a quarter of the time gives about 0.16 of the way, and half gives exactly
// 0.5.
float smooth(double k) {
    const double c = std::clamp(k, 0.0, 1.0);
    return static_cast<float>(c * c * (3 - 2 * c));
}
// Multiplies the alpha the colour already has, so STEAM at half opacity ends at 85 of 255, not at
// 128.
Color faded(Color c, float opacity) {
    return {c.r, c.g, c.b, c.a * opacity};
}
Vec2 lerp(Vec2 a, Vec2 b, float k) {
    return a + (b - a) * k;
}

// A piece standing with its bottom centre on `point`: its picture fitted into its box,
// or the drawn stand-in given the box in the piece's own frame.
void piece(Canvas& canvas, const engine::TextureRegion& picture, Vec2 point, Vec2 size, float scale,
           float tilt_degrees, float opacity, const std::function<void(Rect2)>& stand_in) {
    // The scale goes into the size, not into the transform, so outlines keep their width when a
    // piece grows.
    const Vec2 s = size * scale;
    // In this frame the foot is the origin and y runs from -s.y up to 0, so a tilt swings the
    // piece about its bottom centre.
    const Rect2 box{{-s.x / 2, -s.y}, s};
    TransformScope there(canvas, Transform2D::make(point, tilt_degrees * DEGREES, {1, 1}));
    if (picture.valid()) {
        canvas.draw_texture_rect(picture, StationProp::fit_rect(picture.size(), box),
                                 Color(1, 1, 1, opacity));
        return;
    }
    // The fallback gets no opacity, so one that has to fade must fade its own colours, as
    // draw_handle does.
    stand_in(box);
}

}  // namespace

// The foot of the container for the current step. The slide ends where the later steps hold it and
// the pour starts from that same point, so the container does not jump between steps.
Vec2 CoffeeStage::container_point() const {
    const CoffeeMachine& m = machine_;
    const CoffeePoints& p = m.points();
    switch (m.step()) {
        case Step::MACHINE:
            return p.under_spout();
        case Step::CONTAINER_OUT:
            return lerp(p.under_spout(), p.container,
                        ease(m.step_clock() / CoffeeMachine::SLIDE_SECONDS));
        case Step::CUP_POUR: {
            // The foot is held one unit left of the cup's centre and 3.4 units above its top: with
            // a unit of 10 and a cup 60 high, that is 10 left and 94 above the cup's foot.
            const Vec2 lip = p.cup - Vec2{p.unit, p.cup_size.y + 3.4f * p.unit};
            return lerp(p.container, lip, ease(m.step_clock() / 0.4));
        }
        default:
            return p.container;
    }
}

// Growth takes 0.4 s in ART_WAIT and holds through ART and, once the art is graded, through
// FINISH. draw_cup and the milk line in draw_jug both read it, so the milk still meets the
// enlarged cup.
float CoffeeStage::cup_scale() const {
    const CoffeeMachine& m = machine_;
    const float big = CoffeeMachine::CUP_ART_SCALE;
    if (m.step() == Step::ART_WAIT) return 1 + (big - 1) * ease(m.step_clock() / 0.4);
    if (m.step() == Step::ART || (m.step() == Step::FINISH && m.art_graded())) return big;
    return 1;
}

void CoffeeStage::draw_control(Canvas& canvas) {
    const Vec2 area = size();
    // A missing station stage ends the draw here, since measure() would then have no points to
    // give.
    if (area.x < MIN_DRAW_PX || area.y < MIN_DRAW_PX || !cook()) return;
    if (machine_.step() == Step::IDLE && !machine_.previewing()) return;
    // Must come before the points are read, so that the pieces follow the layout as it stands at
    // this draw.
    measure();
    const CoffeePoints& p = machine_.points();
    // Paired with the pop_clip at the end, so nothing in between may return early. The calls run
    // from back to front: a piece drawn later covers an earlier one, and the words come over
    // everything.
    canvas.push_clip(p.stage);
    draw_machine(canvas);
    draw_stream(canvas);
    draw_grinder(canvas);
    draw_handle(canvas);
    draw_container(canvas);
    draw_stir(canvas);
    draw_cup(canvas);
    draw_jug(canvas);
    draw_flights(canvas);
    draw_puffs(canvas);
    draw_cue(canvas);
    draw_words(canvas);
    canvas.pop_clip();
}

void CoffeeStage::draw_machine(Canvas& canvas) const {
    const StationProp* machine = prop("Machine");
    if (!machine || !layout_) return;
    // The x scale serves both axes, so the layout has to be scaled evenly for the machine to keep
    // its place and shape.
    const float fit = layout_->scale().x;
    const Rect2 r = machine->rect();
    // Turns the prop's design-frame rectangle into a foot on this stage. With the layout at (100,
    // 50) and scale 0.5, a prop at (200, 100) sized 80 by 60 stands at (220, 130).
    const Vec2 foot = layout_->position() + Vec2{r.position.x + r.size.x / 2, r.end().y} * fit;
    const float u = machine_.points().unit;
    piece(canvas, picture("Machine"), foot, r.size * fit, 1, 0, 1, [&](Rect2 b) {
        canvas.draw_rounded_box(b, 1.2f * u, pal::COCOA, 1.5f, pal::INK);
        const Vec2 c = b.position + b.size / 2;
        canvas.draw_rect({{c.x - b.size.x * 0.22f, b.position.y + b.size.y * 0.18f},
                          {b.size.x * 0.44f, b.size.y * 0.16f}},
                         pal::CHARCOAL);
        canvas.draw_ellipse({c.x, b.position.y + b.size.y * 0.26f}, {0.9f * u, 0.9f * u},
                            pal::WHITE);
        canvas.draw_rect({{c.x - b.size.x * 0.24f, b.position.y + b.size.y * 0.42f},
                          {b.size.x * 0.48f, b.size.y * 0.52f}},
                         pal::CHARCOAL);
        canvas.draw_rect(
            {{b.end().x - 1.3f * u, b.position.y + b.size.y * 0.3f}, {0.4f * u, b.size.y * 0.4f}},
            pal::SILVER);
    });
}

void CoffeeStage::draw_stream(Canvas& canvas) const {
    if (machine_.step() != Step::MACHINE) return;
    const CoffeePoints& p = machine_.points();
    const float u = p.unit;
    // The streams fall to 0.7 of the container's height within 0.3 s and then hold. For a
    // container 50 high that is 35 pixels, with 26 already reached after 0.15 s.
    const float length = 0.7f * p.container_size.y * ease(machine_.step_clock() / 0.3);
    // One stream on each side of the spout's centre; the 0.35 unit taken off is half the stream's
    // width and centres it on its offset.
    for (float side : {-1.0f, 1.0f})
        canvas.draw_rect(
            {{p.spout.x + side * 0.95f * u - 0.35f * u, p.spout.y}, {0.7f * u, length}},
            pal::COFFEE);
}

void CoffeeStage::draw_grinder(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    const CoffeePoints& p = m.points();
    const float u = p.unit;
    Vec2 at = p.grinder;
    // Shakes the body by 0.22 unit to either side, nearly nine times a second. The powder below
    // uses catch_point and stays still.
    if (m.step() == Step::GRINDING)
        at.x += 0.22f * u * std::sin(55.0f * static_cast<float>(m.step_clock()));
    // Used by the drawn fallback alone: a loaded grinder picture looks the same with or without
    // beans.
    const bool beans = m.progress().beans_in && m.progress().powder < 1.0;
    piece(canvas, picture("Grinder"), at, p.grinder_size, 1, 0, 1, [&](Rect2 b) {
        const Rect2 body{{b.position.x, b.position.y + b.size.y * 0.2f},
                         {b.size.x, b.size.y * 0.8f}};
        canvas.draw_rounded_box(body, 0.8f * u, pal::SILVER, OUTLINE, pal::INK);
        const Rect2 bowl{b.position + Vec2{b.size.x * 0.15f, 0},
                         {b.size.x * 0.7f, b.size.y * 0.26f}};
        canvas.draw_rounded_box(bowl, 0.6f * u, pal::GLASS, OUTLINE, pal::INK);
        if (beans)
            for (int i = 0; i < 5; ++i)
                canvas.draw_ellipse(
                    {bowl.position.x + bowl.size.x * (0.18f + 0.16f * i), bowl.end().y - 0.7f * u},
                    {0.5f * u, 0.35f * u}, pal::COFFEE);
        canvas.draw_rect({{-0.8f * u, b.end().y - b.size.y * 0.35f}, {1.6f * u, b.size.y * 0.2f}},
                         pal::CHARCOAL);
    });
    const double powder = m.progress().powder;
    // Drawn outside piece(), so the heap shows over a loaded picture as well. The threshold skips
    // a heap too flat to see.
    if (powder > 0.02) {
        const float h = 1.6f * u * static_cast<float>(powder);
        // The centre sits half the height above catch_point, so the heap grows upward from there.
        // With a unit of 10 and powder at 0.5, it is 8 high and centred 4 above the point.
        canvas.draw_ellipse(p.catch_point - Vec2{0, h / 2}, {1.3f * u, h / 2 + 0.1f}, pal::COFFEE);
    }
}

void CoffeeStage::draw_handle(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    // Once locked, the handle is no longer drawn; the fade in LOCKING has already taken it to
    // nothing by then.
    if (m.progress().handle_locked) return;
    const CoffeePoints& p = m.points();
    const float u = p.unit;
    Vec2 at = p.handle;
    float opacity = 1;
    if (m.step() == Step::LOCKING) {
        const float k = ease(m.step_clock() / CoffeeMachine::LOCK_SECONDS);
        // Pieces stand on their foot, so the handle's height is added to bring its top edge, not
        // its bottom, to lock_point.
        at = lerp(p.handle, p.lock_point + Vec2{0, p.handle_size.y}, k);
        // Opaque until k reaches 0.7, then down to 0 at k = 1; at 0.85 it is half gone. Since k is
        // eased, the fade begins after about 45% of LOCK_SECONDS.
        opacity = 1 - std::max(0.0f, k - 0.7f) / 0.3f;
    }
    const bool filled = m.progress().handle_filled;
    piece(canvas, picture("Handle"), at, p.handle_size, 1, 0, opacity, [&](Rect2 b) {
        const float r = b.size.y * 0.45f;
        const Vec2 basket{b.position.x + r + 0.2f * u, b.center().y};
        canvas.draw_rounded_box({{basket.x, basket.y - 0.6f * u}, {b.size.x - r, 1.2f * u}},
                                0.5f * u, faded(pal::WALNUT, opacity), OUTLINE,
                                faded(pal::INK, opacity));
        canvas.draw_circle(basket, r, faded(pal::SILVER, opacity));
        canvas.draw_circle(basket, r, faded(pal::INK, opacity), false, OUTLINE);
        if (filled) canvas.draw_circle(basket, r * 0.7f, faded(pal::COFFEE, opacity));
    });
}

void CoffeeStage::draw_container(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    // The steps in which the container is on show. A new step that needs it has to be added here,
    // and in container_point() if it moves.
    switch (m.step()) {
        case Step::MACHINE:
        case Step::CONTAINER_OUT:
        case Step::MIX_WAIT:
        case Step::MIX_ADD:
        case Step::STIR_WAIT:
        case Step::STIR:
        case Step::CUP_POUR:
            break;
        default:
            return;
    }
    const CoffeePoints& p = m.points();
    const float u = p.unit;
    const Vec2 at = container_point();
    const bool pouring = m.step() == Step::CUP_POUR;
    // The tilt takes 0.5 s while the move in container_point() takes 0.4 s, so the container is
    // still tipping a little when it arrives.
    const float tilt = pouring ? -55.0f * ease(m.step_clock() / 0.5) : 0.0f;
    const float level = static_cast<float>(m.progress().container_level);
    const engine::TextureRegion art = picture("Container");
    piece(canvas, art, at, p.container_size, 1, tilt, 1, [&](Rect2 b) {
        canvas.draw_rounded_box(b, 0.5f * u, pal::GLASS, OUTLINE, pal::INK);
        // A full container is filled to 85% of its box. At level 0 both the coffee and its crema
        // line are left out.
        const float h = b.size.y * 0.85f * level;
        if (h > 0) {
            canvas.draw_rect(
                {{b.position.x + 0.3f * u, b.end().y - h}, {b.size.x - 0.6f * u, h - 0.3f * u}},
                pal::COFFEE);
            canvas.draw_rect(
                {{b.position.x + 0.3f * u, b.end().y - h}, {b.size.x - 0.6f * u, 0.35f * u}},
                CREMA);
        }
    });
    // A loaded picture shows no level of its own, so translucent coffee is laid over it. The
    // rectangle is in stage coordinates and cannot follow a tilt, so it is left out as soon as the
    // pour tips the container.
    if (art.valid() && tilt == 0.0f && level > 0) {
        const Vec2 s = p.container_size;
        // With a container 50 high and level 0.5, the coffee stands 18 pixels high.
        const float h = 0.72f * s.y * level;
        canvas.draw_rect({{at.x - 0.32f * s.x, at.y - h}, {0.64f * s.x, h}},
                         faded(pal::COFFEE, 0.7f));
    }
    // Waits until the container is about 98% of the way to the cup, so the coffee does not stretch
    // across the stage. The line starts from a fixed offset to the foot, which is not turned with
    // the tilt.
    if (pouring && m.step_clock() > 0.35) {
        const Vec2 lip = at + Vec2{-p.container_size.x * 0.5f, -p.container_size.y * 0.6f};
        const Vec2 mouth{p.cup.x, p.cup.y - p.cup_size.y};
        canvas.draw_line(lip, mouth, pal::COFFEE, 0.6f * u);
    }
}

void CoffeeStage::draw_stir(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    if (m.step() != Step::STIR) return;
    const CoffeePoints& p = m.points();
    const Vec2 c = p.container - Vec2{0, 0.55f * p.container_size.y};
    // The surface is a circle seen at a slant, its height 0.4 of its width: a container 50 wide
    // gives radii of 21 and 8.4.
    const Vec2 r{0.42f * p.container_size.x, 0.42f * p.container_size.x * 0.4f};
    // The glow is painted before the coffee, so just the quarter by which it is larger shows as a
    // rim. It pulses once a second, with alpha between 0.25 and 0.45.
    if (m.stir_in_band()) {
        const float pulse =
            0.5f + 0.5f * std::sin(static_cast<float>(m.step_clock()) * 2 * engine::PI);
        canvas.draw_ellipse(c, r * 1.25f, faded(pal::LEAF, 0.25f + 0.2f * pulse));
    }
    canvas.draw_ellipse(c, r, pal::COFFEE);
    const float a = static_cast<float>(m.stir_angle());
    // Two rings of crema streaks: the outer follows the stir angle, the inner turns the other way
    // 1.4 times as fast. Each ring has two streaks half a turn apart.
    for (const auto& [share, angle] : {std::pair{0.9f, a}, std::pair{0.6f, -1.4f * a}})
        for (int i = 0; i < 2; ++i) {
            const float start = angle + i * engine::PI;
            std::vector<Vec2> arc;
            // Nine points 0.12 radian apart make a streak of about 55 degrees. The share is
            // applied to both radii, so it keeps to the slanted surface.
            for (int k = 0; k <= 8; ++k) {
                const float t = start + k * 0.12f;
                arc.push_back(c + Vec2{std::cos(t) * r.x * share, std::sin(t) * r.y * share});
            }
            canvas.draw_polyline(arc, CREMA, 0.3f * p.unit);
        }
    for (const CoffeeMachine::Drop& d : m.drops()) {
        // A drop leaves the rim quickly, slows down and fades as it goes. At half its life k is
        // 0.75: with a unit of 10, a drop of reach 2 at angle 0 is 15 pixels out and has a quarter
        // of its opacity left.
        const float k = ease(d.age / CoffeeMachine::DROP_LIFE);
        const Vec2 rim = c + Vec2{std::cos(d.angle) * r.x, std::sin(d.angle) * r.y};
        const Vec2 at = rim + Vec2{std::cos(d.angle) * d.reach * k, -d.rise * k} * p.unit;
        canvas.draw_circle(at, 0.4f * p.unit, faded(pal::COFFEE, 1 - k));
    }
}

void CoffeeStage::draw_cup(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    const CoffeePoints& p = m.points();
    const float u = p.unit;
    const float scale = cup_scale();
    piece(canvas, picture("Cup"), p.cup, p.cup_size, scale, 0, 1, [&](Rect2 b) {
        // The ear is drawn before the body, which then covers its inner half.
        canvas.draw_ellipse({b.end().x, b.center().y}, {b.size.y * 0.3f, b.size.y * 0.25f},
                            pal::INK, false, OUTLINE * 1.5f);
        canvas.draw_rounded_box(b, 0.8f * u * scale, pal::WHITE, OUTLINE, pal::INK);
    });
    const Vec2 s = p.cup_size * scale;
    // The opening is centred on the cup's top edge and uses the scaled size, so coffee and art
    // grow with the cup. A cup of 100 by 80 has an opening of 84 by 20.8.
    const Rect2 mouth{{p.cup.x - 0.42f * s.x, p.cup.y - s.y - 0.13f * s.y},
                      {0.84f * s.x, 0.26f * s.y}};
    // Crema has to be laid down first, or it would cover the art.
    if (m.progress().cup_filled) canvas.draw_ellipse(mouth.center(), mouth.size / 2, CREMA);
    if (m.art_graded()) draw_latte(canvas, mouth);
}

void CoffeeStage::draw_latte(Canvas& canvas, Rect2 mouth) const {
    const PourGrade& g = machine_.art_grade();
    // A graded pour that has no pattern name leaves a plain blob of foam. The factor gives radii,
    // so the blob spans 44% of the opening each way.
    if (g.pattern.empty()) {
        canvas.draw_ellipse(mouth.center(), mouth.size * 0.22f, FOAM);
        return;
    }
    // With fewer than three stars the picture sits off centre and paler. In an opening of 84 by
    // 20.8 it moves about 5.9 right and 1.7 down.
    const bool near = g.stars < 3;
    const Vec2 nudge = near ? Vec2{0.07f * mouth.size.x, 0.08f * mouth.size.y} : Vec2{};
    const float opacity = near ? 0.8f : 1.0f;
    auto found = latte_.find(g.pattern);
    if (found == latte_.end()) {
        // Looked up once per pattern; without the Gui's pictures, drawn in foam.
        engine::TextureRegion pic;
        const std::string path = "assets/sprites/stations/latte_" + g.pattern + ".png";
        if (engine::TextureCache* textures = gui() ? gui()->textures() : nullptr)
            if (textures->exists(path)) pic = textures->get(path);
        // A failed lookup is stored too, as an invalid region, so the search is not repeated on
        // every draw. The map is mutable because this const method fills it.
        found = latte_.emplace(g.pattern, pic).first;
    }
    if (found->second.valid()) {
        canvas.draw_texture_rect(found->second, {mouth.position + nudge, mouth.size},
                                 Color(1, 1, 1, opacity));
        return;
    }
    const Vec2 c = mouth.center() + nudge;
    const Color foam = faded(FOAM, opacity);
    const float h = mouth.size.y, w = mouth.size.x;
    // Two overlapping circles make the lobes and a triangle the point, all sized from the
    // opening's height.
    if (g.pattern == "heart") {
        const float r = 0.26f * h;
        canvas.draw_circle(c + Vec2{-r * 0.8f, -r * 0.3f}, r, foam);
        canvas.draw_circle(c + Vec2{r * 0.8f, -r * 0.3f}, r, foam);
        canvas.draw_polygon({c + Vec2{-1.75f * r, -0.1f * r}, c + Vec2{1.75f * r, -0.1f * r},
                             c + Vec2{0, 1.6f * r}},
                            foam);
        return;
    }
    // Every pattern name other than "heart" ends up here as a leaf: a stem with four ellipses over
    // it.
    canvas.draw_line(c + Vec2{0, 0.4f * h}, c - Vec2{0, 0.4f * h}, faded(CREMA, opacity), 1.0f);
    for (int i = 0; i < 4; ++i) {
        // The shares run 0.34, 0.26, 0.18 and 0.10 from the bottom up, so the leaf narrows to its
        // tip. A fifth ellipse would almost vanish at 0.02.
        const float share = 0.34f - i * 0.08f;
        canvas.draw_ellipse(c + Vec2{0, 0.3f * h - i * 0.2f * h}, {share * w / 2, 0.1f * h}, foam);
    }
}

void CoffeeStage::draw_jug(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    const Step step = m.step();
    // The jug is put away for the ice steps and at the end, whatever milk is left in it.
    if (step == Step::FINISH || step == Step::DONE || step == Step::ICE_WAIT ||
        step == Step::ICE_DROP)
        return;
    const CoffeePoints& p = m.points();
    const float u = p.unit;
    const double t = m.step_clock();
    Vec2 at = p.jug;
    // Also tells the end of this method whether milk is running: it draws the milk line for any
    // tilt other than 0.
    float tilt = 0;
    switch (step) {
        case Step::STEAM_WAIT:
            // Ends at steam_spot, where STEAM and FOAM hold the jug, so the change of step does
            // not show.
            at = lerp(p.jug, p.steam_spot, ease(t / 0.5));
            break;
        case Step::STEAM:
        case Step::FOAM:
            at = p.steam_spot;
            break;
        case Step::ART_WAIT:
            at = lerp(p.jug, p.art_home(), ease(t / 0.5));
            break;
        case Step::ART:
            // During ART the place comes from the machine's jug_position(), and the jug stays
            // tipped for the whole step.
            at = m.jug_position();
            tilt = -28;
            break;
        case Step::MILK_COLD:
            // The jug travels upright to four units above the cup's top and tips at once after 0.4
            // s, so no milk falls on the way.
            at = lerp(p.jug, Vec2{p.cup.x, p.cup.y - p.cup_size.y - 4 * u}, ease(t / 0.4));
            if (t > 0.4) tilt = -50;
            break;
        default:
            break;
    }
    // Milk level and foam are shown by the drawn fallback alone; a loaded jug picture does not
    // change with them.
    const float level = static_cast<float>(m.progress().milk_level);
    const bool foamed = m.progress().foamed;
    piece(canvas, picture("MilkJug"), at, p.jug_size, 1, tilt, 1, [&](Rect2 b) {
        canvas.draw_polygon({b.position + Vec2{b.size.x * 0.1f, 0},
                             {b.end().x - b.size.x * 0.1f, b.position.y},
                             b.end(),
                             {b.position.x, b.end().y}},
                            pal::SILVER);
        if (level > 0) {
            const float h = b.size.y * 0.8f * level;
            canvas.draw_rect(
                {{b.position.x + 0.3f * u, b.end().y - h}, {b.size.x - 0.6f * u, h - 0.3f * u}},
                MILK);
            if (foamed)
                for (int i = 0; i < 4; ++i)
                    canvas.draw_circle(
                        {b.position.x + b.size.x * (0.25f + 0.17f * i), b.end().y - h}, 0.35f * u,
                        FOAM);
        }
        // The outline repeats the body's four corners and comes after the milk, whose straight
        // sides would otherwise cover it.
        canvas.draw_polyline({b.position + Vec2{b.size.x * 0.1f, 0},
                              {b.end().x - b.size.x * 0.1f, b.position.y},
                              b.end(),
                              {b.position.x, b.end().y}},
                             pal::INK, OUTLINE, true);
        canvas.draw_ellipse({b.end().x + 0.3f * u, b.center().y}, {0.6f * u, b.size.y * 0.28f},
                            pal::INK, false, OUTLINE * 1.5f);
    });
    if (tilt != 0) {
        // Takes the cup's current scale, since its top edge rises as it grows for the art.
        const Vec2 mouth{p.cup.x, p.cup.y - p.cup_size.y * cup_scale()};
        canvas.draw_line(at + Vec2{-p.jug_size.x * 0.5f, -p.jug_size.y * 0.8f}, mouth, MILK,
                         0.5f * u);
    }
}

void CoffeeStage::draw_flights(Canvas& canvas) const {
    const float u = machine_.points().unit;
    for (const CoffeeMachine::Flight& f : machine_.flights()) {
        // A flight whose clock has not yet passed zero is not drawn.
        if (f.time <= 0) continue;
        const double k = f.time / CoffeeMachine::FLY_SECONDS;
        const Vec2 at = lerp(f.from, f.to, smooth(k));
        // Squashing fills the last 15% of the flight. At k = 0.925 it is half done: the picture is
        // at 75% of its width and 82.5% of its height, with opacity 0.6.
        const float squash = static_cast<float>(std::clamp((k - 0.85) / 0.15, 0.0, 1.0));
        if (f.picture.valid()) {
            const Vec2 s{4.4f * u * (1 - 0.5f * squash), 4.4f * u * (1 - 0.35f * squash)};
            canvas.draw_texture_rect(f.picture, {at - s / 2, s}, Color(1, 1, 1, 1 - 0.8f * squash));
        } else {
            canvas.draw_circle(at, u * (1 - 0.4f * squash), pal::COFFEE);
        }
    }
}

void CoffeeStage::draw_puffs(Canvas& canvas) const {
    const CoffeePoints& p = machine_.points();
    for (const CoffeeMachine::Puff& puff : machine_.puffs()) {
        const double life = puff.age / CoffeeMachine::PUFF_LIFE;
        const float k = ease(life);
        // Opacity follows the plain life, not the eased k: it rises over the first fifth and falls
        // over the rest, so at 0.6 of its life a puff is half faded.
        const float opacity = life < 0.2 ? static_cast<float>(life / 0.2)
                                         : static_cast<float>(1 - (life - 0.2) / 0.8);
        const Vec2 from = puff.spout ? p.spout : p.wand;
        // The puff rises six units in all and drifts sideways from its own offset, both slowing
        // with k, while its radius grows from 60% to full.
        const Vec2 at = from + Vec2{puff.offset + puff.drift * k, -6 * k} * p.unit;
        canvas.draw_circle(at, puff.size * p.unit * (0.6f + 0.4f * k), faded(STEAM, opacity));
    }
}

void CoffeeStage::draw_cue(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    const CoffeePoints& p = m.points();
    // Stays empty for steps without a cue, and for those whose box or carton is not there; no ring
    // is drawn then.
    std::optional<Vec2> at;
    switch (m.step()) {
        case Step::IDLE:
            if (m.bean_cue() && p.bean_box) at = p.bean_box->center();
            break;
        case Step::GRIND_WAIT:
            at = p.hopper().center();
            break;
        case Step::DOSE_WAIT:
            at = p.catch_point - Vec2{0, p.unit};
            break;
        case Step::LOCK_WAIT:
            at = p.handle - Vec2{0, p.handle_size.y / 2};
            break;
        case Step::MILK_WAIT:
            if (p.milk_carton) at = p.milk_carton->center();
            break;
        case Step::ICE_WAIT:
            if (p.ice_box) at = p.ice_box->center();
            break;
        case Step::ART_WAIT:
            at = p.art_home();
            break;
        default:
            break;
    }
    if (!at) return;
    const float pulse =
        0.5f + 0.5f * std::sin(static_cast<float>(m.step_clock()) * 1.6f * 2 * engine::PI);
    // The ring beats 1.6 times a second between 2.16 and 2.52 units, brightest when it is widest.
    const float r = 2.4f * p.unit * (0.9f + 0.15f * pulse);
    canvas.draw_circle(*at, r, faded(GOLD, 0.6f + 0.4f * pulse), false, 0.35f * p.unit);
}

void CoffeeStage::draw_text(Canvas& canvas, const std::string& text, Vec2 centre, float size_u,
                            Color color, float turn) const {
    const float u = machine_.points().unit;
    engine::TextStyle style;
    style.font_role = WORD_FONT;
    // Sizes come in units and are rounded to whole pixels, at least 1 on a tiny stage. At a unit
    // of 10, size 3.4 gives letters of 34 and an outline of 4.
    style.size = std::max(1, static_cast<int>(std::lround(size_u * u)));
    style.color = color;
    style.outline_size = std::max(1, static_cast<int>(std::lround(0.12f * size_u * u)));
    style.outline_color = pal::INK;
    // The style has to be complete before this, because the measured size centres the text. With
    // the origin moved to the centre, a turn rotates the text about its middle.
    const Vec2 measured = canvas.measure_string(text, style);
    TransformScope there(canvas, Transform2D::make(centre, turn * DEGREES, {1, 1}));
    canvas.draw_string(-measured / 2, text, style);
}

void CoffeeStage::draw_words(Canvas& canvas) const {
    const CoffeeMachine& m = machine_;
    const CoffeePoints& p = m.points();
    const Rect2 s = p.stage;
    const float u = p.unit;
    if (m.step() == Step::ART && !m.strokes().empty()) {
        const std::vector<std::string>& strokes = m.strokes();
        // The check above guarantees at least one stroke, which end() - 1 and back() both need.
        const std::string head = CoffeeGame::strokes_text({strokes.begin(), strokes.end() - 1});
        const std::string last = CoffeeGame::strokes_text({strokes.back()});
        // The newest stroke appears at 1.6 times its size and settles to normal in 0.35 s; halfway
        // through it is at 1.3.
        const float pop = 1 + 0.6f * static_cast<float>(std::max(0.0, 1 - m.stroke_flash() / 0.35));
        const Vec2 centre{s.center().x, s.position.y + 0.24f * s.size.y};
        const float step = 5.2f * u * 0.7f;
        const float width = step * static_cast<float>(strokes.size());
        // Keeps the row centred, so each new stroke shifts the earlier ones left by half a step.
        // Three strokes at a unit of 10 are 36.4 apart, and the first is 36.4 left of the centre.
        const Vec2 left{centre.x - width / 2 + step / 2, centre.y};
        if (!head.empty())
            for (size_t i = 0; i + 1 < strokes.size(); ++i)
                draw_text(canvas, CoffeeGame::strokes_text({strokes[i]}), left + Vec2{step * i, 0},
                          5.2f, pal::WHITE);
        draw_text(canvas, last, left + Vec2{step * (strokes.size() - 1), 0}, 5.2f * pop, GOLD);
    }
    if (m.art_card() && m.in_art()) {
        const Rect2 card{{s.center().x - 22 * u, s.position.y + 0.32f * s.size.y - 5 * u},
                         {44 * u, 10 * u}};
        canvas.draw_rounded_box(card, 1.2f * u, pal::CREAM, OUTLINE, pal::INK);
        // Rows lie 2.6 and 7.2 units below the card's top. A third would land at 11.8, outside the
        // ten-unit card, so more patterns need a taller one.
        float y = card.position.y + 2.6f * u;
        for (const ArtPattern& pattern : CoffeeGame::PATTERNS) {
            std::vector<std::string> strokes(pattern.strokes.begin(), pattern.strokes.end());
            char line[160];
            // The format goes through tr() as well, so a translation has to keep both %s, name
            // first. A line longer than the buffer is cut short.
            std::snprintf(line, sizeof line, tr("%s   %s").c_str(), tr(pattern.name).c_str(),
                          CoffeeGame::strokes_text(strokes).c_str());
            draw_text(canvas, line, {card.center().x, y}, 3.4f, pal::INK);
            y += 4.6f * u;
        }
    }
    if (m.step() == Step::COUNTDOWN)
        draw_text(canvas, std::to_string(m.countdown()),
                  {s.center().x, s.position.y + 0.32f * s.size.y}, 7.0f, pal::WHITE);
    if (!m.sound_word().empty()) {
        const double life = m.word_clock() / CoffeeMachine::WORD_SECONDS;
        // The word swells from 40% to full size in the first quarter of its life.
        const float grow = 0.4f + 0.6f * ease(life / 0.25);
        // Fades in over the first 15% and out over the last 20%; at 0.9 of its life it is half
        // gone.
        const float opacity = life < 0.15  ? static_cast<float>(life / 0.15)
                              : life > 0.8 ? static_cast<float>((1 - life) / 0.2)
                                           : 1.0f;
        // Starts three units below its resting height, a tenth of the way down the stage, and
        // rises to it.
        const Vec2 at{s.center().x, s.position.y + 0.1f * s.size.y + 3 * u - 3 * u * ease(life)};
        draw_text(canvas, tr(m.sound_word()), at, 4.6f * grow, faded(pal::WHITE, opacity), -3);
    }
}

}  // namespace game
