/*
 * Paints a still room from plain shapes, placed as shares of the canvas size with many details at
 * fixed pixel offsets. A new size is stored, moves the lantern child and asks for a redraw; the
 * draw pass then reads that size again, so no layout is kept between frames. Painting runs back to
 * front: backdrop, plant, table, title, each covering what came before.
 */
#include "app/first_screen.h"

#include <algorithm>
#include <iterator>

#include "app/lantern.h"
#include "engine/render/canvas.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color WALL_TOP(0.99f, 0.89f, 0.74f);
const Color WALL_BOTTOM(0.95f, 0.74f, 0.58f);
const Color FLOOR(0.58f, 0.38f, 0.26f);
const Color FLOOR_EDGE(0.45f, 0.28f, 0.19f);
const Color SKY(0.70f, 0.86f, 0.93f);
const Color WINDOW_FRAME(0.98f, 0.96f, 0.90f);
const Color TABLE(0.72f, 0.49f, 0.32f);
const Color TABLE_SHADE(0.52f, 0.33f, 0.22f);
const Color CUP(0.97f, 0.95f, 0.91f);
const Color COFFEE(0.42f, 0.26f, 0.17f);
const Color STEAM(1.0f, 1.0f, 1.0f, 0.6f);
const Color POT(0.80f, 0.45f, 0.32f);
const Color LEAF(0.42f, 0.62f, 0.36f);
const Color LEAF_DARK(0.32f, 0.50f, 0.29f);
const Color TITLE_COLOR(0.36f, 0.22f, 0.16f);
const Color TITLE_OUTLINE(1.0f, 0.97f, 0.90f);
constexpr int TITLE_SIZE = 72;
// Shared by the backdrop and the plant, so the pot keeps standing on the floor when this changes.
constexpr float FLOOR_SHARE = 0.3f;

}  // namespace

FirstScreen::FirstScreen() : Node2D("FirstScreen") {
    // The child must exist before the size is set, because set_canvas_size moves it through
    // lantern_ without a null check.
    lantern_ = make_child<Lantern>();
    set_canvas_size(size_);
}

void FirstScreen::set_canvas_size(Vec2 size) {
    size_ = size;
    // Upright, the title takes more of the top, so the lantern hangs lower.
    lantern_->set_position({size.x * 0.74f, size.y * (upright() ? 0.26f : 0.2f)});
    queue_redraw();
}

void FirstScreen::draw(engine::Canvas& canvas) {
    draw_backdrop(canvas);
    draw_plant(canvas);
    draw_table(canvas);
    draw_title(canvas);
}

void FirstScreen::draw_backdrop(engine::Canvas& canvas) const {
    // At 1280 x 720 the floor starts at y = 504 and fills the lower 216 pixels.
    float floor_y = size_.y * (1.0f - FLOOR_SHARE);
    canvas.draw_polygon({{0, 0}, {size_.x, 0}, {size_.x, floor_y}, {0, floor_y}},
                        {WALL_TOP, WALL_TOP, WALL_BOTTOM, WALL_BOTTOM}, false);
    canvas.draw_rect({0, floor_y, size_.x, size_.y - floor_y}, FLOOR);
    canvas.draw_rect({0, floor_y, size_.x, 10}, FLOOR_EDGE);
    // Floorboard seams start under the 10-pixel edge strip and lean 60 pixels left on the way
    // down. A canvas 1280 wide gets eight, from x = 0 to 1120.
    for (float x = 0; x < size_.x; x += 160) {
        canvas.draw_line({x, floor_y + 10}, {x - 60, size_.y}, FLOOR_EDGE, 2.0f);
    }
    // Sizing by the shorter side keeps the window the same when the canvas turns: 1280 x 720 and
    // 720 x 1280 both give about 302 x 245.
    float unit = std::min(size_.x, size_.y);
    Rect2 window(size_.x * 0.1f, size_.y * (upright() ? 0.16f : 0.12f), unit * 0.42f, unit * 0.34f);
    canvas.draw_rounded_box(window, 18, SKY, 10, WINDOW_FRAME);
    canvas.draw_line({window.center().x, window.position.y}, {window.center().x, window.end().y},
                     WINDOW_FRAME, 8);
    canvas.draw_line({window.position.x, window.center().y}, {window.end().x, window.center().y},
                     WINDOW_FRAME, 8);
}

void FirstScreen::draw_table(engine::Canvas& canvas) const {
    Vec2 top(size_.x * 0.5f, size_.y * 0.72f);
    float r = std::min(size_.x, size_.y) * 0.22f;
    float leg = size_.y * 0.18f;
    canvas.draw_rect({top.x - 14, top.y, 28, leg}, TABLE_SHADE);
    canvas.draw_ellipse({top.x, top.y + leg}, {r * 0.35f, r * 0.08f}, TABLE_SHADE);
    // The same ellipse, 10 pixels lower and darker, shows below the top as the thickness of its
    // edge, so it has to be drawn first.
    canvas.draw_ellipse(top + Vec2(0, 10), {r, r * 0.3f}, TABLE_SHADE);
    canvas.draw_ellipse(top, {r, r * 0.3f}, TABLE);
    Rect2 cup(top.x - 26, top.y - 58, 52, 50);
    // The handle goes before the cup, whose body then covers the ring's inner side.
    canvas.draw_ring({cup.end().x + 2, cup.center().y}, 10, 17, CUP);
    canvas.draw_rounded_box(cup, 12, CUP);
    canvas.draw_ellipse({cup.center().x, cup.position.y + 6}, {22, 6}, COFFEE);
    for (int i = 0; i < 2; ++i) {
        float x = cup.center().x - 10 + 20.0f * float(i);
        canvas.draw_arc({x, cup.position.y - 22}, 12, 1.6f, 4.7f, 4, STEAM);
    }
}

void FirstScreen::draw_plant(engine::Canvas& canvas) const {
    // The pot's foot sits 30 pixels below the wall's lower edge, so it stands on the floor and not
    // against the seam.
    Vec2 base(size_.x * 0.14f, size_.y * (1.0f - FLOOR_SHARE) + 30);
    canvas.draw_polygon({{base.x - 40, base.y - 70},
                         {base.x + 40, base.y - 70},
                         {base.x + 30, base.y},
                         {base.x - 30, base.y}},
                        POT);
    const Vec2 leaves[] = {{-30, -110}, {0, -140}, {32, -112}, {-14, -90}, {18, -88}};
    for (size_t i = 0; i < std::size(leaves); ++i) {
        canvas.draw_ellipse(base + leaves[i], {26, 16}, i % 2 ? LEAF_DARK : LEAF);
    }
}

// Nothing shows while no text engine is installed; the rest of the picture stands alone.
void FirstScreen::draw_title(engine::Canvas& canvas) const {
    if (!canvas.text_backend()) return;
    engine::TextStyle style;
    style.font_role = "display";
    style.size = TITLE_SIZE;
    style.color = TITLE_COLOR;
    style.outline_size = 4;
    style.outline_color = TITLE_OUTLINE;
    // Centring needs the measured width: a title 400 wide on a 1280 canvas starts at x = 440.
    Vec2 extent = canvas.measure_string(TITLE, style);
    canvas.draw_string({(size_.x - extent.x) * 0.5f, size_.y * 0.06f}, TITLE, style);
}

}  // namespace game
