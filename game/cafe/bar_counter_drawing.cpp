// The counter drawn when it has neither a sprite nor its picture: a dark wood body
// with a lighter top slab, a back shelf of four small bottles and a silver shaker.

#include "engine/render/canvas.h"
#include "game/cafe/bar_counter.h"

#include <array>

namespace game {

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

constexpr Rect2 BODY{-80.0f, -46.0f, 160.0f, 46.0f};
constexpr Rect2 SLAB{-86.0f, -54.0f, 172.0f, 9.0f};
constexpr Rect2 SHELF{-62.0f, -88.0f, 96.0f, 5.0f};
constexpr Color WOOD{0.29f, 0.18f, 0.12f};
constexpr Color WOOD_TOP{0.55f, 0.37f, 0.23f};
constexpr Color OUTLINE{0.13f, 0.08f, 0.06f};
constexpr Color CAP{0.16f, 0.14f, 0.16f};
constexpr Color SILVER{0.78f, 0.8f, 0.84f};
constexpr std::array<Color, 4> BOTTLES = {Color{0.86f, 0.68f, 0.2f}, Color{0.72f, 0.16f, 0.18f},
                                          Color{0.62f, 0.84f, 0.8f}, Color{0.8f, 0.5f, 0.16f}};

void draw_bottle(engine::Canvas& canvas, Vec2 foot, Color glass) {
    canvas.draw_rounded_box({foot + Vec2{-5.0f, -18.0f}, {10.0f, 18.0f}}, 3.0f, glass, 1.0f,
                            OUTLINE);
    canvas.draw_rect({foot + Vec2{-2.0f, -25.0f}, {4.0f, 7.0f}}, glass);
    canvas.draw_rect({foot + Vec2{-2.0f, -28.0f}, {4.0f, 3.0f}}, CAP);
}

}  // namespace

void BarCounter::draw_stand_in(engine::Canvas& canvas) const {
    canvas.draw_rect(SHELF, WOOD_TOP);
    canvas.draw_rect(SHELF, OUTLINE, false);
    for (size_t i = 0; i < BOTTLES.size(); ++i)
        draw_bottle(canvas,
                    {SHELF.position.x + 14.0f + 22.0f * static_cast<float>(i), SHELF.position.y},
                    BOTTLES[i]);
    canvas.draw_rect(BODY, WOOD);
    canvas.draw_rect(BODY, OUTLINE, false, 2.0f);
    canvas.draw_rect(SLAB, WOOD_TOP);
    canvas.draw_rect(SLAB, OUTLINE, false, 1.5f);
    // The shaker stands on the slab, right of the shelf.
    const Vec2 shaker{58.0f, SLAB.position.y};
    canvas.draw_polygon({shaker + Vec2{-7.0f, 0.0f}, shaker + Vec2{-5.0f, -20.0f},
                         shaker + Vec2{5.0f, -20.0f}, shaker + Vec2{7.0f, 0.0f}},
                        SILVER);
    canvas.draw_rounded_box({shaker + Vec2{-4.0f, -27.0f}, {8.0f, 7.0f}}, 2.0f, CAP);
}

}  // namespace game
