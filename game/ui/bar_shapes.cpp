/*
 * Draws bar items from simple shapes chosen by a shape name, at two scales. draw_bar_icon maps a
 * fixed 40 × 40 design onto the caller's box through a scoped transform, while draw_bar_garnish
 * works directly in pixels around a point on the rim. Both paint from back to front, so the order
 * of the calls within a shape decides what covers what. A name without its own branch ends as a
 * plain dot in the item's colour, so a new shape still shows something.
 */
#include "game/ui/bar_shapes.h"

#include "engine/render/canvas.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color INK{0.16f, 0.12f, 0.14f, 0.9f};
const Color CAP{0.22f, 0.18f, 0.2f};
const Color LABEL{0.98f, 0.95f, 0.86f};
const Color CREAM{0.97f, 0.92f, 0.8f};
const Color STEM{0.35f, 0.6f, 0.3f};
const Color LEAF{0.4f, 0.7f, 0.38f};
const Color PIMENTO{0.85f, 0.2f, 0.2f};
const Color PICK{0.85f, 0.75f, 0.55f};
const Color HIGHLIGHT{1, 1, 1, 0.7f};

// The corners lie at half the side times √2 from the middle, beginning at 45°, so a turn of 0
// gives a square with level sides. The turn is in radians.
std::vector<Vec2> square(Vec2 c, float half, float turn) {
    std::vector<Vec2> points;
    for (int k = 0; k < 4; ++k) {
        const float a = turn + static_cast<float>(k) * 1.5707963f + 0.7853982f;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * (half * 1.4142f));
    }
    return points;
}

// The ellipse is shifted by half its length so that one tip sits at `at`, and the leaf turns about
// that tip, where it joins the stem.
void leaf(Canvas& canvas, Vec2 at, float angle, float length) {
    TransformScope turned(canvas, engine::Transform2D::make(at, angle, {1, 1}));
    canvas.draw_ellipse({length * 0.5f, 0}, {length * 0.5f, length * 0.22f}, LEAF);
}

// The icon in a 40 × 40 box.
void icon(Canvas& canvas, std::string_view shape, Color c) {
    // The neck follows the body to cover the outline where they meet; the cap and the label go on
    // top of both.
    if (shape == "bottle" || shape.empty()) {
        canvas.draw_rounded_box({{11, 14}, {18, 24}}, 5, c, 1.5f, INK);
        canvas.draw_rect({{17, 6}, {6, 9}}, c);
        canvas.draw_rect({{16, 3}, {8, 5}}, CAP);
        canvas.draw_rect({{13, 22}, {14, 8}}, LABEL);
    } else if (shape == "jar") {
        canvas.draw_rounded_box({{9, 12}, {22, 24}}, 7, c, 1.5f, INK);
        canvas.draw_rounded_box({{10, 7}, {20, 6}}, 2, CAP);
    } else if (shape == "dasher") {
        canvas.draw_rounded_box({{14, 20}, {12, 16}}, 4, c, 1.5f, INK);
        canvas.draw_rect({{18, 7}, {4, 14}}, c);
        canvas.draw_rect({{17, 4}, {6, 4}}, CAP);
    } else if (shape == "wedge") {
        const std::vector<Vec2> tri{{8, 30}, {32, 30}, {20, 9}};
        canvas.draw_polygon(tri, c);
        canvas.draw_polyline(tri, INK, 1.5f, true, true);
    } else if (shape == "bowl") {
        // The contents come first: the bowl then hides their lower half and leaves a heap above
        // the edge at y = 21.
        canvas.draw_ellipse({20, 21}, {13, 5}, c);
        std::vector<Vec2> bowl{{6, 21}};
        // Half a turn in 12 parts, from the left edge (6, 21) through the lowest point (20, 32) to
        // the right edge (34, 21).
        for (int k = 0; k <= 12; ++k) {
            const float a = 3.14159f * static_cast<float>(k) / 12.0f;
            bowl.push_back({20 - 14 * std::cos(a), 21 + 11 * std::sin(a)});
        }
        canvas.draw_polygon(bowl, CREAM);
        canvas.draw_polyline(bowl, INK, 1.2f, true, true);
    } else if (shape == "cube") {
        const std::vector<Vec2> cube = square({20, 21}, 10, 0.3f);
        canvas.draw_polygon(cube, c);
        canvas.draw_polyline(cube, INK, 1.5f, true, true);
    } else if (shape == "olive") {
        // The pick goes first, so the olive covers its middle and it seems to run through.
        canvas.draw_line({8, 32}, {32, 8}, PICK, 2.0f, true);
        canvas.draw_ellipse({20, 20}, {8, 6}, c);
        canvas.draw_circle({24, 17}, 2.5f, PIMENTO);
    } else if (shape == "cherry") {
        canvas.draw_line({20, 22}, {26, 6}, STEM, 2.0f, true);
        canvas.draw_circle({18, 26}, 9, c);
        canvas.draw_circle({15, 23}, 2.5f, HIGHLIGHT);
    } else if (shape == "peel") {
        // The second arc begins at the angle where the first ends, but on a smaller radius, which
        // makes the peel curl inwards.
        canvas.draw_arc({20, 20}, 11, 0.4f, 3.6f, 4.0f, c);
        canvas.draw_arc({20, 20}, 5, 3.6f, 6.4f, 3.0f, c);
    } else if (shape == "sprig") {
        canvas.draw_line({20, 34}, {20, 6}, STEM, 2.0f, true);
        leaf(canvas, {20, 12}, -2.4f, 10);
        leaf(canvas, {20, 15}, -0.7f, 10);
        leaf(canvas, {20, 22}, -2.5f, 11);
        leaf(canvas, {20, 25}, -0.6f, 11);
    } else {
        canvas.draw_circle({20, 20}, 13, c);
    }
}

}  // namespace

// Scales each channel by what is left: 0.8 darkened by 0.35 becomes 0.52. Nothing is clamped, so
// `by` has to stay within 0 to 1.
Color darker(Color c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

void draw_bar_icon(Canvas& canvas, std::string_view shape, Color colour, Rect2 box) {
    const float side = std::min(box.size.x, box.size.y);
    // An empty box would otherwise give a scale of zero or less.
    if (side <= 0.0f) return;
    // Centres the square on the longer side: a 60 × 40 box gets a side of 40, starts 10 px in and
    // draws at scale 1. Line widths scale along with the shape.
    const Vec2 corner = box.position + (box.size - Vec2{side, side}) * 0.5f;
    TransformScope at(canvas, engine::Transform2D::make(corner, 0.0f, {side / 40, side / 40}));
    icon(canvas, shape, colour);
}

void draw_bar_garnish(Canvas& canvas, std::string_view shape, Color c, Vec2 at) {
    // Offsets are in pixels with negative y upwards, so the wedge stands 10 px above the rim and
    // dips 2 px below it.
    if (shape == "wedge") {
        const std::vector<Vec2> tri{at + Vec2{-7, 2}, at + Vec2{7, 2}, at + Vec2{0, -10}};
        canvas.draw_polygon(tri, c);
        canvas.draw_polyline(tri, INK, 1.0f, true, true);
    } else if (shape == "olive") {
        canvas.draw_line(at + Vec2{-4, 6}, at + Vec2{6, -16}, PICK, 1.5f, true);
        canvas.draw_ellipse(at + Vec2{2, -7}, {5, 4}, c);
        canvas.draw_circle(at + Vec2{4, -8}, 1.5f, PIMENTO);
    } else if (shape == "cherry") {
        canvas.draw_line(at + Vec2{0, -4}, at + Vec2{4, -16}, STEM, 1.5f, true);
        canvas.draw_circle(at + Vec2{0, -3}, 5, c);
        canvas.draw_circle(at + Vec2{-2, -5}, 1.5f, HIGHLIGHT);
    } else if (shape == "peel") {
        canvas.draw_arc(at + Vec2{0, -6}, 6, 0.2f, 4.2f, 2.5f, c);
    } else if (shape == "sprig") {
        canvas.draw_line(at + Vec2{0, 2}, at + Vec2{0, -16}, STEM, 1.5f, true);
        leaf(canvas, at + Vec2{0, -12}, -2.3f, 8);
        leaf(canvas, at + Vec2{0, -8}, -0.8f, 8);
        leaf(canvas, at + Vec2{0, -16}, -1.57f, 7);
    } else {
        // Shapes that are only icons, such as a bottle or a cube, also end here.
        canvas.draw_circle(at + Vec2{0, -2}, 3, c);
    }
}

}  // namespace game
