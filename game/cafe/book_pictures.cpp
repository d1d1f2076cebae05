/*
 * Draws loose books and the carried stack around a bottom-centre origin, with y growing downwards.
 * A loose book fixes its colour and tilt when constructed, so redrawing it never changes its look.
 * Both pictures share the spine palette and the outlined box helper.
 */
#include "game/cafe/book_pictures.h"

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

const Color OUTLINE{0.23f, 0.14f, 0.1f};
const Color PAGE_EDGE{0.984f, 0.937f, 0.851f};
constexpr uint64_t LOOSE_BOOK_SEED = 733;

// Turns the corners about the origin, which is the book's bottom centre.
std::vector<Vec2> turned(const std::vector<Vec2>& corners, float radians) {
    std::vector<Vec2> out;
    for (Vec2 c : corners) out.push_back(c.rotated(radians));
    return out;
}

// The polyline doesn't close itself, so the first corner is repeated at the end. The corner list
// must not be empty.
void outlined_box(engine::Canvas& canvas, const std::vector<Vec2>& corners, Color fill) {
    canvas.draw_polygon(corners, fill);
    std::vector<Vec2> ring = corners;
    ring.push_back(corners.front());
    canvas.draw_polyline(ring, OUTLINE, 1.0f);
}

}  // namespace

LooseBookPicture::LooseBookPicture(int serial, engine::TextureRegion picture)
    : Node2D("Book" + std::to_string(serial)), picture_(std::move(picture)) {
    // The serial alone picks the seed, so a serial keeps its look. Colour is drawn before tilt,
    // and swapping the two would change existing books.
    engine::Rng rng(LOOSE_BOOK_SEED + static_cast<uint64_t>(serial));
    spine_ = SPINE_PALETTE[static_cast<size_t>(rng.randi_range(0, SPINE_PALETTE.size() - 1))];
    tilt_ = static_cast<float>(rng.randf_range(-MAX_TILT, MAX_TILT));
}

void LooseBookPicture::draw(engine::Canvas& canvas) {
    // A real picture is drawn upright, without the tilt.
    if (picture_.valid()) {
        const Vec2 size = picture_.size();
        canvas.draw_texture(picture_, {-size.x * 0.5f, -size.y});
        return;
    }
    const float w = DRAWN_SIZE.x * 0.5f;
    const float h = DRAWN_SIZE.y;
    outlined_box(canvas, turned({{-w, -h}, {w, -h}, {w, 0}, {-w, 0}}, tilt_), spine_);
    // The pages cover x -12 to 14 and y -8 to -3 inside the 30 by 10 cover, leaving a wider strip
    // of colour at the spine side.
    canvas.draw_polygon(
        turned({{-w + 3, -h + 2}, {w - 1, -h + 2}, {w - 1, -3}, {-w + 3, -3}}, tilt_), PAGE_EDGE);
}

// Maps two opposite corners of a fixed 24 by 16 box to the screen, whatever the picture's size.
// Taking minimum and absolute values keeps the size positive under a mirrored transform. Outside a
// tree there is no canvas transform, so the rectangle is empty.
engine::Rect2 LooseBookPicture::automation_rect() const {
    if (!tree()) return {};
    const engine::Transform2D to_screen = tree()->canvas_transform() * get_global_transform();
    const Vec2 a = to_screen.xform({-12.0f, -16.0f});
    const Vec2 b = to_screen.xform({12.0f, 0.0f});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

BookStackIcon::BookStackIcon(int count) : Node2D("BookStackIcon"), count_(count) {}

void BookStackIcon::draw(engine::Canvas& canvas) {
    // Larger counts draw the same six slabs, 30 pixels high, while count() keeps the real number.
    // Zero draws nothing.
    const int slabs = std::min(count_, MAX_SLABS);
    for (int i = 0; i < slabs; ++i) {
        // Widths alternate between 24 and 21, and the sine shifts each slab by up to 2.5 pixels so
        // the stack looks uneven.
        const float width = 24.0f - static_cast<float>((3 * i) % 6);
        const float x = std::sin(2.1f * static_cast<float>(i)) * 2.5f - width * 0.5f;
        const float bottom = -SLAB_HEIGHT * static_cast<float>(i);
        const float top = bottom - SLAB_HEIGHT;
        outlined_box(canvas, {{x, top}, {x + width, top}, {x + width, bottom}, {x, bottom}},
                     SPINE_PALETTE[static_cast<size_t>(i % 6)]);
    }
}

}  // namespace game
