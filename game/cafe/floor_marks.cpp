/*
 * Draws the small marks of the café floor: order cards, dishes, order icons and waiting bars. One
 * node class serves them all, and the kind given at construction selects both the box and the
 * drawing. The setters store state and ask for a redraw only when it really changed, so they can
 * be called every frame at little cost. Drawing and automation share the same local box, so a
 * scripted click lands on what is shown.
 */
#include "game/cafe/floor_marks.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr engine::Color CARD_PAPER{0.98f, 0.94f, 0.84f};
constexpr engine::Color CARD_EDGE{0.45f, 0.30f, 0.20f};
constexpr engine::Color CUP{0.55f, 0.36f, 0.24f};
constexpr engine::Color PLATE{0.92f, 0.92f, 0.95f};
constexpr engine::Color CRUMBS{0.70f, 0.55f, 0.35f};
constexpr engine::Color BAR_BACK{0.15f, 0.12f, 0.10f, 0.8f};

// Everything scales with r, measured from the cup's centre: at r = 6 the body is 7.2 wide and 6
// high, and the handle is a ring of radius 1.8 centred 4.5 to the right, partly over the body's
// edge.
void draw_cup(engine::Canvas& canvas, engine::Vec2 at, float r) {
    canvas.draw_rect({at + engine::Vec2(-r * 0.6f, -r * 0.5f), {r * 1.2f, r}}, CUP);
    canvas.draw_circle(at + engine::Vec2(r * 0.75f, 0.0f), r * 0.3f, CUP, false, 2.0f);
}

void draw_plate(engine::Canvas& canvas, engine::Vec2 at, float r) {
    canvas.draw_ellipse(at, {r, r * 0.45f}, PLATE);
    canvas.draw_ellipse(at, {r, r * 0.45f}, CARD_EDGE, false, 1.0f);
}

}  // namespace

// The bounds are strict, so exactly 0.5 is already amber and exactly 0.25 already red.
engine::Color patience_band(double fraction) {
    if (fraction > 0.5) return {0.36f, 0.72f, 0.36f};
    if (fraction > 0.25) return {0.93f, 0.68f, 0.20f};
    return {0.85f, 0.25f, 0.20f};
}

FloorMark::FloorMark(std::string name, Kind kind) : Node2D(std::move(name)), kind_(kind) {
    set_z_index(DEPTH);
}

void FloorMark::set_food(bool food) {
    if (food_ == food) return;
    food_ = food;
    queue_redraw();
}

void FloorMark::set_fill(double fraction) {
    // Clamped before the comparison, so 1.2 followed by 1.5 both count as 1 and cause no second
    // redraw; it also keeps the bar's filling inside its frame.
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fill_ == fraction) return;
    fill_ = fraction;
    queue_redraw();
}

void FloorMark::set_lit(bool lit) {
    if (lit_ == lit) return;
    lit_ = lit;
    queue_redraw();
}

engine::Rect2 FloorMark::local_box() const {
    switch (kind_) {
        case Kind::CARD:
            return {CARD_SIZE * -0.5f, CARD_SIZE};
        case Kind::DISH:
            return {{-16.0f, -10.0f}, {32.0f, 20.0f}};
        case Kind::ICON:
            // The lift is measured to the circle's centre, which the drawing takes back from this
            // box; for the bar below, the lift is to the top edge.
            return {{-ICON_RADIUS, -ICON_LIFT - ICON_RADIUS}, {ICON_RADIUS * 2, ICON_RADIUS * 2}};
        case Kind::BAR:
            return {{-BAR_SIZE.x * 0.5f, -BAR_LIFT}, BAR_SIZE};
    }
    return {};
}

void FloorMark::draw(engine::Canvas& canvas) {
    const engine::Rect2 box = local_box();
    switch (kind_) {
        case Kind::CARD: {
            const engine::Color paper = lit_ ? CARD_PAPER.lerp({1, 1, 1}, 0.5f) : CARD_PAPER;
            canvas.draw_rounded_box(box, 3.0f, paper, 1.5f, CARD_EDGE);
            if (food_)
                draw_plate(canvas, box.center(), 7.0f);
            else
                draw_cup(canvas, box.center(), 6.0f);
            break;
        }
        case Kind::DISH:
            // The lower plate goes first, so the smaller one, 4 units higher, covers part of it
            // and the two read as a stack.
            draw_plate(canvas, {0.0f, 2.0f}, 13.0f);
            draw_plate(canvas, {0.0f, -2.0f}, 11.0f);
            canvas.draw_circle({-3.0f, -3.0f}, 1.5f, CRUMBS);
            canvas.draw_circle({4.0f, -1.0f}, 1.2f, CRUMBS);
            break;
        case Kind::ICON:
            canvas.draw_circle(box.center(), ICON_RADIUS, CARD_PAPER);
            canvas.draw_circle(box.center(), ICON_RADIUS, CARD_EDGE, false, 1.5f);
            if (food_)
                draw_plate(canvas, box.center(), 6.0f);
            else
                draw_cup(canvas, box.center(), 5.0f);
            break;
        case Kind::BAR: {
            canvas.draw_rect(box, BAR_BACK);
            // Leaves a 1 unit rim of the backing all round and shrinks from the right: a bar 42
            // wide at half patience would get a filling 20 wide.
            const engine::Rect2 inner{
                box.position + engine::Vec2(1, 1),
                {(box.size.x - 2) * static_cast<float>(fill_), box.size.y - 2}};
            canvas.draw_rect(inner, patience_band(fill_));
            break;
        }
    }
}

engine::Rect2 FloorMark::automation_rect() const {
    return canvas_rect(local_box());
}

std::optional<std::string> FloorMark::automation_property(std::string_view name) const {
    if (name == "food") return food_ ? "true" : "false";
    // A whole percentage; adding 0.5 before the cast rounds to the nearest, so 0.666 reads as 67.
    if (name == "fill") return std::to_string(static_cast<int>(fill_ * 100 + 0.5));
    return std::nullopt;
}

}  // namespace game
