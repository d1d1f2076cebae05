/*
 * Draws a control as a picture standing on its bottom edge, or as one of three drawn boxes when no
 * picture resolves. The setters only store their value and ask for a redraw; the lookup by path
 * waits until resolve_texture is called, as draw_control does. The drawn boxes take their measures
 * from the control's size, so they scale with it.
 */
#include "game/ui/station_prop.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/ui/stage_palette.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Canvas;
using engine::Rect2;
using engine::Vec2;
namespace pal = stage_palette;

constexpr engine::Color BEAN_BOX_WOOD = pal::COCOA;
constexpr engine::Color MILK_BLUE = pal::BLUE;
constexpr engine::Color ICE_BLUE = engine::Color::rgba8(0xcf, 0xe8, 0xf0);
constexpr engine::Color ICE_LID = pal::SKY;

float outline(Vec2 size) {
    return std::max(1.0f, std::min(size.x, size.y) * 0.04f);
}

void draw_bean_box(Canvas& canvas, Vec2 size) {
    const float line = outline(size);
    const float radius = std::min(size.x, size.y) * 0.12f;
    canvas.draw_rounded_box({{0, 0}, size}, radius, BEAN_BOX_WOOD, line, pal::INK);
    // The lid sits one outline inside the body, and its radius shrinks by the same amount so the
    // corners nest. The clamp matters for tiny boxes: a shorter side of 5 gives a radius of 0.6
    // but a line of 1.
    canvas.draw_rounded_box({{line, line}, {size.x - 2 * line, size.y * 0.3f - line}},
                            std::max(0.0f, radius - line), pal::PINE);
    const float r = std::min(size.x / 16.0f, size.y * 0.1f);
    // The centres run from 0.17 to 0.83 of the width, alternating 0.7 r above and below one line.
    for (int i = 0; i < 6; ++i) {
        const float x = size.x * (0.17f + 0.132f * static_cast<float>(i));
        const float y = size.y * 0.62f + (i % 2 == 0 ? -r * 0.7f : r * 0.7f);
        canvas.draw_ellipse({x, y}, {r, r * 0.72f}, pal::COFFEE);
    }
}

void draw_milk_carton(Canvas& canvas, Vec2 size) {
    const float line = outline(size);
    const float top = size.y * 0.18f;
    canvas.draw_polygon({{size.x * 0.5f, 0}, {size.x, top}, {0, top}}, MILK_BLUE);
    canvas.draw_rounded_box({{0, top}, {size.x, size.y - top}}, line * 2, pal::WHITE, line,
                            pal::INK);
    canvas.draw_rect({line, size.y * 0.5f, size.x - 2 * line, size.y * 0.2f}, MILK_BLUE);
}

void draw_ice_box(Canvas& canvas, Vec2 size) {
    const float line = outline(size);
    const float top = size.y * 0.22f;
    canvas.draw_rounded_box({{size.x * 0.04f, top}, {size.x * 0.92f, size.y - top}}, line * 2,
                            ICE_BLUE, line, pal::INK);
    canvas.draw_rounded_box({{0, top - line}, {size.x, size.y * 0.14f}}, line, ICE_LID, line,
                            pal::INK);
    // A cube is at most 0.22 of the width and the centres are 0.28 apart, so gaps remain. The
    // middle cube hangs 0.3 of a cube lower and covers part of the lid, which must therefore be
    // drawn first.
    const float cube = std::min(size.x * 0.22f, top);
    for (int i = 0; i < 3; ++i) {
        const float x = size.x * (0.22f + 0.28f * static_cast<float>(i)) - cube * 0.5f;
        const float y = top - cube + (i == 1 ? cube * 0.3f : 0.0f) - line;
        canvas.draw_rounded_box({x, y, cube, cube}, cube * 0.2f, pal::WHITE, line * 0.75f,
                                pal::INK);
    }
}

}  // namespace

StationProp::StationProp(std::string name) : Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void StationProp::set_texture(engine::TextureRegion texture) {
    texture_ = std::move(texture);
    queue_redraw();
}

void StationProp::set_texture_path(std::string path) {
    // Setting the same path again keeps the loaded picture, or the remembered miss, and causes no
    // new lookup.
    if (path != path_) loaded_.reset();
    path_ = std::move(path);
    queue_redraw();
}

void StationProp::set_placeholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    queue_redraw();
}

Vec2 StationProp::anchor() const {
    return position() + Vec2{size().x * 0.5f, size().y};
}

engine::TextureRegion StationProp::resolve_texture() {
    if (texture_.valid()) return texture_;
    if (loaded_) return *loaded_;
    if (path_.empty()) return {};
    // Without the Gui's pictures nothing is remembered, so a later call can still find it.
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    if (!textures) return {};
    // A missing file is stored as an invalid region, so later draws do not ask the cache again
    // until the path changes.
    loaded_ = textures->exists(path_) ? textures->get(path_) : engine::TextureRegion{};
    return *loaded_;
}

Rect2 StationProp::fit_rect(Vec2 picture, Rect2 box) {
    if (picture.x <= 0.0f || picture.y <= 0.0f) return box;
    // The tighter side decides: a 200x100 picture in a 90x60 box at the origin gets min(0.45,
    // 0.6), so it is drawn 90x45 from (0, 15).
    const float scale = std::min(box.size.x / picture.x, box.size.y / picture.y);
    const Vec2 drawn = picture * scale;
    return {{box.position.x + (box.size.x - drawn.x) * 0.5f, box.end().y - drawn.y}, drawn};
}

void StationProp::draw_control(Canvas& canvas) {
    const Vec2 box = size();
    if (box.x <= 0.0f || box.y <= 0.0f) return;
    if (engine::TextureRegion picture = resolve_texture(); picture.valid()) {
        canvas.draw_texture_rect(picture, fit_rect(picture.size(), {{0, 0}, box}));
        return;
    }
    if (placeholder_ == BEAN_BOX) draw_bean_box(canvas, box);
    if (placeholder_ == MILK_CARTON) draw_milk_carton(canvas, box);
    if (placeholder_ == ICE_BOX) draw_ice_box(canvas, box);
}

}  // namespace game
