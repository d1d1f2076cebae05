/*
 * Paints the bar scene from a BarStageView, a snapshot that BarStageView::of takes from the
 * session, so drawing never asks the session itself. draw_control stacks the layers: the backdrop,
 * the scene with chips and glass, the shaker, then the meter. The backdrop, the scene and the
 * drawn shaker go through draw_kept, which reuses a kept picture under a text key; what moves in
 * each frame, the rocking and the meter, stays outside those pictures. Where a picture file exists
 * it replaces the drawn shaker or glass.
 */
#include "game/ui/bar_stage.h"

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/ui/bar_shapes.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace game {

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color NIGHT = Color::rgba8(0x1e, 0x23, 0x40);
const Color NIGHT_EDGE = Color::rgba8(0x4a, 0x52, 0x88);
const Color STAR = Color::rgba8(0xff, 0xf4, 0xd6);
const Color MOON = Color::rgba8(0xf6, 0xe8, 0xa0);
const Color WOOD = Color::rgba8(0x7a, 0x4a, 0x2e);
const Color WOOD_TOP = Color::rgba8(0x9c, 0x66, 0x42);
const Color METAL = Color::rgba8(0xc4, 0xcc, 0xd4);
const Color METAL_DARK = Color::rgba8(0x8a, 0x94, 0xa0);
const Color METER = Color::rgba8(0x2a, 0x24, 0x38);
const Color GOOD_GOLD{1.0f, 0.8f, 0.3f, 0.35f};
const Color PERFECT_GOLD{1.0f, 0.83f, 0.25f, 1.0f};
const Color RING_YES = Color::rgba8(0x6c, 0xc8, 0x6c);
const Color RING_NO = Color::rgba8(0xe0, 0x50, 0x50);
const Color GLASS_LINE{0.86f, 0.94f, 1.0f, 0.9f};
const Color GLASS_BODY{0.86f, 0.94f, 1.0f, 0.14f};
const Color ICE{0.88f, 0.96f, 1.0f, 0.75f};
const Color RUBBED = Color::rgba8(0xc8, 0xe0, 0x60);
const Color SPARKLE = Color::rgba8(0xff, 0xf0, 0xa0);

constexpr float SHAKER_TOP_HALF = 30, SHAKER_BOTTOM_HALF = 22, SHAKER_BODY = 86;
constexpr float LAYER_SPAN = 76;
constexpr float DARKEN_SPILL = 0.35f;
constexpr float WOBBLE_FREQ = 55, WOBBLE_ANGLE = 0.16f;
constexpr float SPOON_RATE = 7;
constexpr float CHIP_RADIUS = 7, CHIP_UP = 22, CHIP_ACROSS = 20;
constexpr int CHIPS_PER_COLUMN = 4;
constexpr float METER_INSET = 40, METER_HEIGHT = 12, METER_ABOVE_BOTTOM = 26, MARKER_REACH = 5;
constexpr float GLASS_HEADROOM = 8;
constexpr float DRINK_SHARE = 0.72f;
// The shaker's own picture box: wide enough for the cap and the spoon, tall enough for both.
constexpr float SHAKER_BOX_W = 110, SHAKER_BOX_H = 160;

const GlassShape HIGHBALL{96, 26, 0, 24};
const GlassShape COCKTAIL{92, 42, 48, 3, 6, 40};
const GlassShape COUPE{84, 34, 46, 16, 6, 36};
const GlassShape TUMBLER{62, 30, 0, 27};

// Two decimals make tiny changes share a key: 1.231 and 1.234 both give "1.23,". The comma keeps
// neighbouring numbers from running together.
std::string number(float v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f,", static_cast<double>(v));
    return text;
}

std::string colour_key(Color c) {
    return number(c.r) + number(c.g) + number(c.b) + number(c.a);
}

// The half-width of the bowl at `h` px above the counter.
float half_at(const GlassShape& g, float h) {
    // Heights outside the bowl are held to its ends. The rim must lie above the bowl's bottom, or
    // this divides by zero.
    const float t = std::clamp((h - g.bowl_bottom) / (g.rim_height - g.bowl_bottom), 0.0f, 1.0f);
    // The coupe is known by its address, so a copy of it would get straight sides. Its curve
    // widens early: halfway up it has gained 0.75 of the extra width, where a straight side has
    // gained 0.5.
    if (&g == &COUPE) return g.bottom_half + (g.rim_half - g.bottom_half) * (1 - (1 - t) * (1 - t));
    return g.bottom_half + (g.rim_half - g.bottom_half) * t;
}

// The bowl's side from `from` to `to` px above the counter, as points (x right of the middle).
std::vector<Vec2> bowl_side(const GlassShape& g, float from, float to, float sign, Vec2 foot) {
    // Nine points from `from` to `to`, enough for the coupe's curve; a sign of -1 gives the left
    // side. Heights are subtracted because y grows downwards.
    std::vector<Vec2> points;
    constexpr int STEPS = 8;
    for (int k = 0; k <= STEPS; ++k) {
        const float h = from + (to - from) * static_cast<float>(k) / STEPS;
        points.push_back(foot + Vec2{sign * half_at(g, h), -h});
    }
    return points;
}

// The bowl between two heights as one closed outline.
std::vector<Vec2> bowl_between(const GlassShape& g, float from, float to, Vec2 foot) {
    std::vector<Vec2> left = bowl_side(g, from, to, -1, foot);
    std::vector<Vec2> right = bowl_side(g, from, to, 1, foot);
    // The left side runs from top to bottom and the right one back up, so the outline goes round
    // without crossing itself.
    std::vector<Vec2> ring(left.rbegin(), left.rend());
    ring.insert(ring.end(), right.begin(), right.end());
    return ring;
}

// A four-pointed star: the tips lie at r and the notches between them a quarter of r out on each
// axis.
void sparkle(Canvas& canvas, Vec2 at, float r) {
    canvas.draw_polygon(
        {at + Vec2{0, -r}, at + Vec2{r * 0.25f, -r * 0.25f}, at + Vec2{r, 0},
         at + Vec2{r * 0.25f, r * 0.25f}, at + Vec2{0, r}, at + Vec2{-r * 0.25f, r * 0.25f},
         at + Vec2{-r, 0}, at + Vec2{-r * 0.25f, -r * 0.25f}},
        SPARKLE);
}

}  // namespace

// The returned function keeps the bare pointer, so the cache must outlive it. Without a cache or a
// file it gives an empty region, and the callers then draw the shape themselves.
BarPictures bar_pictures(engine::TextureCache* textures) {
    return [textures](std::string_view name) -> engine::TextureRegion {
        const std::string path = bar_art_path(name);
        if (!textures || !textures->exists(path)) return {};
        return textures->get(path);
    };
}

// Returns one of the constants above, never a copy, which half_at depends on to know the coupe. An
// unknown kind gets the tumbler.
const GlassShape& glass_shape(std::string_view kind) {
    if (kind == "highball") return HIGHBALL;
    if (kind == "cocktail") return COCKTAIL;
    if (kind == "coupe") return COUPE;
    return TUMBLER;
}

BarStageView BarStageView::of(const BarSession& session, const CocktailData& data) {
    BarStageView v;
    v.chips = session.chips();
    v.fill = static_cast<float>(session.fill_level());
    v.mix = session.mix_colour();
    v.wobble = static_cast<float>(session.wobble());
    const BarPhase phase = session.phase();
    const CocktailDef* def = session.cocktail();
    v.meter = phase == BarPhase::TECHNIQUE;
    v.power = static_cast<float>(session.power());
    v.good = BarSession::GOOD_BAND;
    v.perfect = session.current_perfect_band();
    // The spoon appears only once a stir has begun, and stays in view if the meter is still up
    // when the stirring stops.
    v.spoon = v.meter && def && !def->shaken() && session.stir_time() > 0.0;
    v.spoon_turn = static_cast<float>(session.stir_time()) * SPOON_RATE;
    // Before GLASS the glass name stays empty, which the stage reads as "no glass yet". That is
    // why a recipe without a glass gets a name here.
    if (phase >= BarPhase::GLASS && def) {
        v.glass = def->glass.empty() ? "rocks" : def->glass;
        for (const std::string& id : session.applied_steps()) {
            const BarItem* item = data.item(id);
            // Three kinds of step change the glass itself; any other step becomes a garnish on the
            // rim, in the order it was done.
            if (id == "rim_citrus") {
                v.rubbed = true;
            } else if (id == "dip_salt" || id == "dip_sugar") {
                v.dipped = true;
                v.dip_colour = item ? item->colour : Color{0.95f, 0.95f, 0.95f};
            } else if (id == "add_ice") {
                v.ice = true;
            } else {
                v.garnishes.push_back({item ? item->colour : Color{0.8f, 0.8f, 0.8f},
                                       item ? item->shape : std::string()});
            }
        }
    }
    v.served = phase == BarPhase::RESULT;
    // Stars stay 0 until the serve, which also holds back the sparkles in draw_glass.
    v.stars = v.served ? session.stars() : 0;
    return v;
}

BarStage::BarStage(std::string name) : Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void BarStage::set_view(BarStageView view) {
    view_ = std::move(view);
    queue_redraw();
}

void BarStage::set_pictures(BarPictures pictures) {
    pictures_ = std::move(pictures);
    queue_redraw();
}

// A source set through set_pictures wins; otherwise the gui's texture cache is used. Outside a gui
// the result is empty and the shapes are drawn.
engine::TextureRegion BarStage::picture(std::string_view name) const {
    if (pictures_) return pictures_(name);
    return bar_pictures(gui() ? gui()->textures() : nullptr)(name);
}

// In the middle while it stands alone, moved left once there is a glass: on a stage 400 px wide it
// goes from 200 to 120.
float BarStage::shaker_x() const {
    return size().x * (view_.glass.empty() ? 0.5f : 0.3f);
}

// The width stops at 0 on a stage narrower than both insets.
Rect2 BarStage::meter_rect() const {
    return {{METER_INSET, size().y - METER_ABOVE_BOTTOM - METER_HEIGHT},
            {std::max(0.0f, size().x - 2 * METER_INSET), METER_HEIGHT}};
}

float BarStage::marker_x() const {
    const Rect2 bar = meter_rect();
    // A power of 55 of 110 puts the marker in the middle; the clamp keeps it on the bar.
    const float ratio =
        std::clamp(view_.power / static_cast<float>(BarSession::POWER_MAX), 0.0f, 1.0f);
    return bar.position.x + bar.size.x * ratio;
}

// Whatever draw_chips or draw_glass reads from the view has to be part of this key, or a change
// would leave the old picture standing. The size and the glass also cover the shaker's place, from
// which the chips are laid out.
std::string BarStage::scene_key() const {
    std::string key = number(size().x) + number(size().y) + view_.glass + "|";
    for (const BarChip& chip : view_.chips)
        key += colour_key(chip.colour) + (chip.counts ? "+" : "-");
    key +=
        std::string(view_.ice ? "i" : "") + (view_.rubbed ? "r" : "") + (view_.dipped ? "d" : "");
    key += colour_key(view_.dip_colour) + "|";
    for (const BarGarnish& g : view_.garnishes) key += g.shape + colour_key(g.colour);
    // The mix and the stars show only in a served drink, so before that they needn't cause a
    // repaint.
    if (view_.served) key += "served" + colour_key(view_.mix) + std::to_string(view_.stars);
    return key;
}

// The wobble is left out on purpose: it only turns the finished picture, so rocking costs no
// repaint. A turning spoon does change the key, and the shaker is painted anew as it moves.
std::string BarStage::shaker_key() const {
    std::string key = number(view_.fill);
    for (const BarChip& chip : view_.chips)
        key += colour_key(chip.colour) + (chip.counts ? "+" : "-");
    if (view_.spoon) key += "spoon" + number(view_.spoon_turn);
    return key;
}

void BarStage::draw_kept(Canvas& canvas, engine::KeptDrawing& kept, const std::string& key,
                         Rect2 at, const std::function<void()>& paint) {
    // paint works from the box's top left corner in both cases. paints_ counts only the paints
    // made for a kept picture, not the direct ones below.
    const engine::TextureRegion kept_picture = kept.get(canvas, key, at.size, [&] {
        ++paints_;
        paint();
    });
    if (kept_picture.valid()) {
        canvas.draw_texture_rect(kept_picture, {at.position, kept_picture.size()});
        return;
    }
    // Without a kept picture the paint goes straight to the canvas, moved to where the picture
    // would have been.
    TransformScope there(canvas, moved(at.position));
    paint();
}

void BarStage::draw_control(Canvas& canvas) {
    const Vec2 s = size();
    if (s.x < 8 || s.y < 8) return;
    draw_kept(canvas, back_, number(s.x) + number(s.y), {{0, 0}, s},
              [&] { draw_backdrop(canvas); });
    draw_kept(canvas, scene_, scene_key(), {{0, 0}, s}, [&] {
        draw_chips(canvas);
        if (!view_.glass.empty()) draw_glass(canvas);
    });
    // The origin for the rocking is the shaker's foot on the counter, so the base stays put while
    // the top swings.
    const Vec2 foot{shaker_x(), counter_top()};
    // The wobble counts down to 0, where the sine is 0 too, so the shaker comes to rest upright
    // without a jump. From 0.28 s the angle passes through 15.4 radians, about two and a half
    // swings of 0.16 radians to either side.
    const float angle = view_.wobble > 0 ? std::sin(WOBBLE_FREQ * view_.wobble) * WOBBLE_ANGLE : 0;
    const engine::TextureRegion shaker_picture = picture("shaker");
    const Rect2 box{{-SHAKER_BOX_W * 0.5f, -SHAKER_BOX_H}, {SHAKER_BOX_W, SHAKER_BOX_H}};
    {
        TransformScope rocked(canvas, engine::Transform2D::make(foot, angle, {1, 1}));
        if (shaker_picture.valid()) {
            // Scaled to a fixed height with its proportions kept, and placed so that its bottom
            // middle stands on the foot.
            const Vec2 drawn =
                shaker_picture.size() * (SHAKER_PICTURE_HEIGHT / shaker_picture.size().y);
            canvas.draw_texture_rect(shaker_picture, {{-drawn.x * 0.5f, -drawn.y}, drawn});
            // draw_spoon counts from the box's corner, not from the foot, so the canvas is moved
            // there first.
            TransformScope in_box(canvas, moved(box.position));
            if (view_.spoon) draw_spoon(canvas);
        } else {
            draw_kept(canvas, shaker_, shaker_key(), box, [&] {
                draw_shaker(canvas);
                if (view_.spoon) draw_spoon(canvas);
            });
        }
    }
    if (view_.meter) draw_meter(canvas);
}

void BarStage::draw_backdrop(Canvas& canvas) const {
    const Vec2 s = size();
    canvas.draw_rounded_box({{0, 0}, s}, 10, NIGHT, 2, NIGHT_EDGE);
    // A fixed seed puts the stars in the same places at each repaint of the same size. Each star
    // takes four numbers in this order; changing the order or the count rearranges the sky.
    engine::Rng scatter(STAR_SEED);
    for (int k = 0; k < STAR_COUNT; ++k) {
        const Vec2 at{static_cast<float>(scatter.randf_range(8, s.x - 8)),
                      static_cast<float>(scatter.randf_range(6, s.y * 0.5))};
        const auto r = static_cast<float>(scatter.randf_range(0.7, 1.6));
        const auto a = static_cast<float>(scatter.randf_range(0.2, 0.7));
        canvas.draw_circle(at, r, STAR.with_alpha(a));
    }
    const Vec2 moon{s.x - 56, 40};
    canvas.draw_circle(moon, 15, MOON);
    // A second disc in the colour of the night covers part of the first and leaves a crescent.
    canvas.draw_circle(moon + Vec2{6, -5}, 13, NIGHT);
    const float top = s.y - COUNTER_HEIGHT;
    canvas.draw_rounded_box({{2, top}, {s.x - 4, COUNTER_HEIGHT - 2}}, 8, WOOD);
    canvas.draw_rect({{2, top}, {s.x - 4, 6}}, WOOD_TOP);
}

void BarStage::draw_chips(Canvas& canvas) const {
    // The chips begin 22 px left of the shaker's widest part and grow away from it.
    const float right = shaker_x() - SHAKER_TOP_HALF - 22;
    for (size_t i = 0; i < view_.chips.size(); ++i) {
        // Four to a column from the bottom up, then on to the left: chip 5 is the second one up in
        // the second column.
        const auto column = static_cast<float>(i / CHIPS_PER_COLUMN);
        const auto row = static_cast<float>(i % CHIPS_PER_COLUMN);
        const Vec2 at{right - column * CHIP_ACROSS, counter_top() - 12 - row * CHIP_UP};
        canvas.draw_circle(at, CHIP_RADIUS, view_.chips[i].colour);
        canvas.draw_ring(at, CHIP_RADIUS, CHIP_RADIUS + 2,
                         view_.chips[i].counts ? RING_YES : RING_NO);
    }
}

void BarStage::draw_shaker(Canvas& canvas) const {
    // These are coordinates within the shaker's box, with the foot at its bottom middle. New parts
    // must fit the box, as a kept picture is no larger than that.
    const Vec2 foot{SHAKER_BOX_W * 0.5f, SHAKER_BOX_H};
    const float top = foot.y - SHAKER_BODY;
    {
        const std::vector<Vec2> body{{foot.x - SHAKER_TOP_HALF, top},
                                     {foot.x + SHAKER_TOP_HALF, top},
                                     {foot.x + SHAKER_BOTTOM_HALF, foot.y},
                                     {foot.x - SHAKER_BOTTOM_HALF, foot.y}};
        canvas.draw_polygon(body, METAL);
        // The pour shows through as layers, the first at the bottom.
        const size_t n = view_.chips.size();
        // The layers share the filled height equally. Two of three pours give about 51 px, 25
        // each; a fourth pour leaves the fill at 1, and the four layers thin to 19 px each. With
        // no pours the loop, and its division, never runs.
        const float span = LAYER_SPAN * view_.fill;
        for (size_t i = 0; i < n; ++i) {
            const float h0 = 4 + span * static_cast<float>(i) / static_cast<float>(n);
            const float h1 = 4 + span * static_cast<float>(i + 1) / static_cast<float>(n);
            // Follows the slant of the wall, 4 px inside it.
            auto half = [](float h) {
                return SHAKER_BOTTOM_HALF - 4 +
                       (SHAKER_TOP_HALF - SHAKER_BOTTOM_HALF) * h / SHAKER_BODY;
            };
            const Color c = view_.chips[i].counts ? view_.chips[i].colour
                                                  : darker(view_.chips[i].colour, DARKEN_SPILL);
            canvas.draw_polygon({{foot.x - half(h1), foot.y - h1},
                                 {foot.x + half(h1), foot.y - h1},
                                 {foot.x + half(h0), foot.y - h0},
                                 {foot.x - half(h0), foot.y - h0}},
                                c);
        }
        // Drawn after the layers, so the outline and the cap stay clear of their colour.
        canvas.draw_polyline(body, METAL_DARK, 2, true, true);
        canvas.draw_rounded_box({{foot.x - 32, top - 10}, {64, 10}}, 3, METAL_DARK);
        canvas.draw_rounded_box({{foot.x - 20, top - 26}, {40, 17}}, 6, METAL);
        canvas.draw_circle({foot.x, top - 29}, 5, METAL_DARK);
    }
}

void BarStage::draw_spoon(Canvas& canvas) const {
    {
        const Vec2 mid{SHAKER_BOX_W * 0.5f, SHAKER_BOX_H - SHAKER_BODY * 0.5f};
        // Sways up to 14 px at the top but only 0.3 of that at the bottom, as if the spoon pivoted
        // low in the shaker.
        const float sway = std::sin(view_.spoon_turn) * 14;
        canvas.draw_line(mid + Vec2{sway * 0.3f, 30}, mid + Vec2{sway, -SHAKER_BODY * 0.5f - 30},
                         METAL_DARK, 3, true);
        canvas.draw_circle(mid + Vec2{sway, -SHAKER_BODY * 0.5f - 32}, 4, METAL);
    }
}

void BarStage::draw_glass(Canvas& canvas) const {
    // Layers run from back to front: body, ice, drink, outline, rim, garnishes. With a picture the
    // body and the outline are skipped, while the rest is still placed by the shape's measures.
    const GlassShape& g = glass_shape(view_.glass);
    const Vec2 foot{glass_x(), counter_top()};
    const engine::TextureRegion art = picture("glass_" + view_.glass);
    if (art.valid()) {
        // The picture stands 8 px taller than the rim height, so what is drawn on the rim lands a
        // little below its top edge.
        const Vec2 drawn = art.size() * ((g.rim_height + GLASS_HEADROOM) / art.size().y);
        canvas.draw_texture_rect(art, {foot - Vec2{drawn.x * 0.5f, drawn.y}, drawn});
    } else {
        canvas.draw_polygon(bowl_between(g, g.bowl_bottom, g.rim_height, foot), GLASS_BODY);
    }
    if (view_.ice) {
        const float floor = g.bowl_bottom + 9;
        for (const auto& [dx, turn] : {std::pair{-7.0f, 0.3f}, std::pair{7.0f, -0.35f}}) {
            // The cubes move closer together in a narrow bowl: a bottom half-width of 3 scales the
            // 7 px offset by 0.55, to about 3.9 px. From 8.4 up the full offset holds.
            const Vec2 c = foot + Vec2{dx * std::min(1.0f, g.bottom_half / 12 + 0.3f), -floor - 2};
            const float a = turn + 0.7853982f;
            std::vector<Vec2> cube;
            for (int k = 0; k < 4; ++k)
                cube.push_back(
                    c + Vec2{std::cos(a + k * 1.5707963f), std::sin(a + k * 1.5707963f)} * 8.5f);
            canvas.draw_polygon(cube, ICE);
            canvas.draw_polyline(cube, GLASS_LINE, 1, true, true);
        }
    }
    if (view_.served) {
        // The drink fills 72 percent of the bowl's height and goes over the ice, which shows
        // faintly through.
        const float top = g.bowl_bottom + (g.rim_height - g.bowl_bottom) * DRINK_SHARE;
        canvas.draw_polygon(bowl_between(g, g.bowl_bottom + 1, top, foot),
                            view_.mix.with_alpha(0.85f));
    }
    if (!art.valid()) {
        const std::vector<Vec2> left = bowl_side(g, g.bowl_bottom, g.rim_height, -1, foot);
        const std::vector<Vec2> right = bowl_side(g, g.bowl_bottom, g.rim_height, 1, foot);
        std::vector<Vec2> outline(left.rbegin(), left.rend());
        outline.insert(outline.end(), right.begin(), right.end());
        // Left open, so no line runs across the rim.
        canvas.draw_polyline(outline, GLASS_LINE, 2, false, true);
        // A foot width above 0 marks a stemmed glass, with a stem and a foot; the others get a
        // thick base line.
        if (g.foot_width > 0) {
            canvas.draw_line(foot + Vec2{0, -g.bowl_bottom}, foot + Vec2{0, -g.stem_bottom},
                             GLASS_LINE, 2, true);
            canvas.draw_ellipse(foot + Vec2{0, -4}, {g.foot_width * 0.5f, 2.5f}, GLASS_LINE);
        } else {
            canvas.draw_line(foot + Vec2{-g.bottom_half, -1}, foot + Vec2{g.bottom_half, -1},
                             GLASS_LINE, 3, true);
        }
    }
    const Vec2 rim_left = foot + Vec2{-g.rim_half, -g.rim_height};
    const Vec2 rim_right = foot + Vec2{g.rim_half, -g.rim_height};
    // Salt or sugar hides the citrus line: when both steps are done, only the dots are drawn, one
    // every 4 px.
    if (view_.dipped) {
        for (float x = rim_left.x; x <= rim_right.x; x += 4)
            canvas.draw_circle({x, rim_left.y}, 1.8f, view_.dip_colour);
    } else if (view_.rubbed) {
        canvas.draw_line(rim_left, rim_right, RUBBED, 3, true);
    }
    // Laid from the right end of the rim inwards, the first at 4 px and the second at 16.
    for (size_t i = 0; i < view_.garnishes.size(); ++i) {
        const BarGarnish& garnish = view_.garnishes[i];
        draw_bar_garnish(canvas, garnish.shape, garnish.colour,
                         rim_right + Vec2{-4 - 12 * static_cast<float>(i), 0});
    }
    if (view_.stars >= 3) {
        sparkle(canvas, rim_left + Vec2{-12, -8}, 6);
        sparkle(canvas, rim_right + Vec2{14, -20}, 5);
    }
}

void BarStage::draw_meter(Canvas& canvas) const {
    const Rect2 bar = meter_rect();
    // The same scale as marker_x, so the marker and the bands agree: on a bar 220 px wide a power
    // of 64 lies 128 px in.
    const auto at = [&bar](double power) {
        return bar.position.x + bar.size.x * static_cast<float>(power / BarSession::POWER_MAX);
    };
    canvas.draw_rect(bar, METER);
    canvas.draw_rect({{at(view_.good.low), bar.position.y},
                      {at(view_.good.high) - at(view_.good.low), bar.size.y}},
                     GOOD_GOLD);
    // Painted over the good band, inside which it lies; the marker follows last so that neither
    // hides it.
    canvas.draw_rect({{at(view_.perfect.low), bar.position.y},
                      {at(view_.perfect.high) - at(view_.perfect.low), bar.size.y}},
                     PERFECT_GOLD);
    canvas.draw_rect(bar, Color{1, 1, 1, 0.6f}, false, 1);
    const float x = marker_x();
    canvas.draw_rect(
        {{x - 1.5f, bar.position.y - MARKER_REACH}, {3, bar.size.y + 2 * MARKER_REACH}},
        Color{1, 1, 1, 1});
}

}  // namespace game
