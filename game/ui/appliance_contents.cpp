/*
 * Draws the moving contents of three appliances from one ContentsState, with nothing kept between
 * frames: each position and brightness is worked out from the cook clock, the phase and the fill.
 * The entry point at the end compares the station name and hands over to one drawer; another name
 * draws nothing. Coordinates are box units with y growing downwards, so a rising liquid has a
 * falling y.
 */
#include "game/ui/appliance_contents.h"

#include "engine/render/canvas.h"
#include "game/ui/stage_palette.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
namespace pal = stage_palette;

constexpr Color GLOW = pal::ORANGE;
constexpr float GLOW_IDLE = 0.25f, GLOW_LOW = 0.35f, GLOW_HIGH = 0.85f;
constexpr double GLOW_PERIOD = 0.5;
constexpr Color COFFEE = Color::rgba8(0x5a, 0x34, 0x22);
constexpr Color CREMA = Color::rgba8(0xc8, 0x8a, 0x4e);
constexpr double STREAM_GROW = 0.3;
constexpr float SHORT_STREAM_FROM = 1.4f, SHORT_STREAM_TO = 4.0f;
constexpr float LIQUID_OPACITY = 0.62f;
constexpr double WHIRL_TURN = 0.12;  // seconds per turn
constexpr double TAU = 2.0 * static_cast<double>(engine::PI);
constexpr float WHIRL_RADIUS = 2.2f, WHIRL_WIDTH = 0.45f, WHIRL_ARC = 1.1f;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void draw_oven(engine::Canvas& canvas, const ContentsState& s) {
    float alpha = GLOW_IDLE;
    if (s.phase == CookPhase::COOKING) {
        // The wave starts at 0 when the clock does, so cooking opens at 0.35 opacity, peaks at
        // 0.85 after 0.25 s and is back at 0.35 after 0.5 s.
        const double wave = 0.5 - 0.5 * std::cos(TAU * s.cook_clock / GLOW_PERIOD);
        alpha = lerp(GLOW_LOW, GLOW_HIGH, static_cast<float>(wave));
    }
    canvas.draw_rounded_box(OVEN_WINDOW, 0.8f, GLOW.with_alpha(alpha));
}

void draw_espresso(engine::Canvas& canvas, const ContentsState& s) {
    if (s.phase != CookPhase::COOKING) return;
    const float grow = static_cast<float>(std::min(1.0, s.cook_clock / STREAM_GROW));
    float length = lerp(SHORT_STREAM_FROM, SHORT_STREAM_TO, grow);
    if (s.picture) {
        // The share stops at 1, so a clock that runs past the cooking time cannot lift the coffee
        // above its final level. Halfway through, the surface is at 16.9, between 18.4 and 15.4.
        const float share = static_cast<float>(std::min(1.0, s.cook_clock / s.cook_seconds));
        const float level = lerp(ESPRESSO_COFFEE_FROM, ESPRESSO_COFFEE_TO, share);
        const engine::Rect2& cup = ESPRESSO_CUP;
        canvas.draw_rect({cup.position.x, level, cup.size.x, cup.end().y - level}, COFFEE);
        canvas.draw_rect({cup.position.x, level, cup.size.x, 0.45f}, CREMA);
        // With a cup in the picture the streams end at the coffee's surface, so they shorten as it
        // rises: 4.3 long for a nearly empty cup once fully grown, 1.3 for a full one.
        length = (level - ESPRESSO_SPOUT_Y) * grow;
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = 15.0f + side * ESPRESSO_STREAM_GAP - ESPRESSO_STREAM_W * 0.5f;
        canvas.draw_rect({x, ESPRESSO_SPOUT_Y, ESPRESSO_STREAM_W, length}, COFFEE);
    }
}

void draw_blender(engine::Canvas& canvas, const ContentsState& s) {
    const JarSpan& top = BLENDER_JAR_TOP;
    const JarSpan& bottom = BLENDER_JAR_BOTTOM;
    if (s.picture && s.phase != CookPhase::DONE && s.fill > 0.0f) {
        const float y = lerp(bottom.y, top.y, std::clamp(s.fill, 0.0f, 1.0f));
        // The jar narrows downwards, so the surface's ends are found on the slanted walls at its
        // own height. A fill of 0.5 gives y 9.1 and t 0.5, and the liquid's top edge runs from
        // 11.5 to 17.85.
        const float t = (bottom.y - y) / (bottom.y - top.y);
        canvas.draw_polygon({{lerp(bottom.left, top.left, t), y},
                             {lerp(bottom.right, top.right, t), y},
                             {bottom.right, bottom.y},
                             {bottom.left, bottom.y}},
                            s.brew.with_alpha(LIQUID_OPACITY * s.brew.a));
    }
    if (s.phase != CookPhase::COOKING) return;
    const Vec2 centre{15.0f, (top.y + bottom.y) * 0.5f};
    // The remainder within one turn sets the angle: a clock of 0.15 s leaves 0.03 s of 0.12, a
    // quarter turn.
    const float turn = static_cast<float>(TAU * std::fmod(s.cook_clock, WHIRL_TURN) / WHIRL_TURN);
    const Color light = s.brew.lerp(pal::WHITE, 0.45f);
    for (int i = 0; i < 3; ++i) {
        const float start = turn + static_cast<float>(i) * static_cast<float>(TAU / 3.0);
        canvas.draw_arc(centre, WHIRL_RADIUS, start, start + WHIRL_ARC, WHIRL_WIDTH, light);
    }
}

}  // namespace

void draw_appliance_contents(engine::Canvas& canvas, const ContentsState& state) {
    if (state.station == "oven") draw_oven(canvas, state);
    if (state.station == "espresso") draw_espresso(canvas, state);
    if (state.station == "blender") draw_blender(canvas, state);
}

}  // namespace game
