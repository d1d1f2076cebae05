/*
 * Paints the backdrop in plain shapes, from the back forward: wall gradient, shelf and ring,
 * shadow strip, then the counter and its ink edge. Positions that should follow the stage are
 * fractions of its size, while thicknesses and jars are multiples of the stage unit u. The panel
 * border is a separate call, since it frames the panel and not the stage.
 */
#include "game/ui/drawn_kitchen.h"

#include "engine/render/canvas.h"
#include "game/ui/stage_palette.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;
namespace pal = stage_palette;

constexpr Color WALL_TOP = pal::CREAM;
constexpr Color WALL_BOTTOM = pal::PAPER;
constexpr Color COUNTER = pal::PINE;
constexpr Color COUNTER_FRONT = pal::OAK;
constexpr float SHELF_Y = 0.22f;  // of the stage's height
constexpr float INK_W = 0.25f;    // stage units
constexpr float BORDER_RADIUS = 1.6f, BORDER_WIDTH = 0.3f;

struct Jar {
    float x, w, h;  // stage units from the shelf's left end
    Color stuff, lid;
};
constexpr Jar JARS[] = {{1.6f, 2.6f, 3.6f, pal::HONEY, pal::RED},
                        {5.0f, 2.2f, 2.8f, pal::LEAF, pal::OAK}};

void draw_shelf(engine::Canvas& canvas, Rect2 stage, float u) {
    // The shelf's left end and top edge; jars are measured up from here, so they stand on it. With
    // u = 10 the second jar starts 50 to the right and rises 28. The shelf is 22% of the stage's
    // width, but the jars with their lids reach 7.4 units, so a narrow stage could let them
    // overhang.
    const Vec2 left{stage.position.x + stage.size.x * 0.08f,
                    stage.position.y + stage.size.y * SHELF_Y};
    const float ink = INK_W * u;
    for (const Jar& jar : JARS) {
        const Rect2 body{left.x + jar.x * u, left.y - jar.h * u, jar.w * u, jar.h * u};
        canvas.draw_rounded_box(body, 0.5f * u, jar.stuff, ink, pal::INK);
        canvas.draw_rounded_box({body.position.x - 0.2f * u, body.position.y - 0.7f * u,
                                 body.size.x + 0.4f * u, 0.9f * u},
                                0.3f * u, jar.lid, ink, pal::INK);
    }
    canvas.draw_rounded_box({left.x, left.y, stage.size.x * 0.22f, 0.8f * u}, 0.3f * u, pal::OAK,
                            ink, pal::INK);
}

}  // namespace

void draw_kitchen_wall(engine::Canvas& canvas, Rect2 stage, float u, float counter_frac,
                       float shadow) {
    const float x0 = stage.position.x, x1 = stage.end().x;
    const float top = stage.position.y, bottom = stage.end().y;
    // A counter fraction of 0.3 on a stage 400 high puts this edge 280 below the top.
    const float counter = bottom - stage.size.y * counter_frac;
    canvas.draw_polygon({{x0, top}, {x1, top}, {x1, counter}, {x0, counter}},
                        {WALL_TOP, WALL_TOP, WALL_BOTTOM, WALL_BOTTOM}, false);
    draw_shelf(canvas, stage, u);
    canvas.draw_ring({x0 + stage.size.x * 0.8f, top + stage.size.y * 0.3f}, 2.6f * u, 3.2f * u,
                     pal::OAK);
    const float strip = shadow * u;
    // The shadow's own colour at zero alpha, so the strip fades in opacity without changing hue.
    const Color clear = pal::SHADOW.with_alpha(0.0f);
    canvas.draw_polygon(
        {{x0, counter - strip}, {x1, counter - strip}, {x1, counter}, {x0, counter}},
        {clear, clear, pal::SHADOW, pal::SHADOW}, false);
    canvas.draw_rect({x0, counter, stage.size.x, bottom - counter}, COUNTER);
    canvas.draw_rect({x0, bottom - 1.2f * u, stage.size.x, 1.2f * u}, COUNTER_FRONT);
    // Drawn last, so the edge line covers the seam between shadow and counter.
    canvas.draw_rect({x0, counter, stage.size.x, INK_W * u}, pal::INK);
}

void draw_panel_border(engine::Canvas& canvas, Vec2 panel, float u) {
    // The fill is fully transparent, leaving the picture visible inside the border. The rectangle
    // starts at (0, 0), so the canvas must be in the panel's own coordinates.
    canvas.draw_rounded_box({{0, 0}, panel}, BORDER_RADIUS * u, Color(0, 0, 0, 0), BORDER_WIDTH * u,
                            pal::INK);
}

}  // namespace game
