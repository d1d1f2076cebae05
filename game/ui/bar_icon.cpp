/*
 * Draws one bar item fitted to its control: its picture when a valid one is set, otherwise its
 * shape in the item's colour, with the stock count on top. Setters store the new value and ask for
 * a redraw.
 */
#include "game/ui/bar_icon.h"

#include "engine/render/canvas.h"
#include "game/ui/bar_shapes.h"
#include "game/ui/transform_scope.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

const engine::Color BADGE_CREAM = engine::Color::rgba8(0xfb, 0xef, 0xd9);
const engine::Color BADGE_RED = engine::Color::rgba8(0xe8, 0x4a, 0x4a);

}  // namespace

BarIcon::BarIcon(std::string name, BarItem item)
    : Control(std::move(name)), item_(std::move(item)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void BarIcon::set_picture(engine::TextureRegion picture) {
    picture_ = std::move(picture);
    queue_redraw();
}

void BarIcon::set_stock(int count) {
    // An item without stock never gets a count, so its badge stays empty.
    if (!item_.has_stock()) return;
    stock_ = count;
    queue_redraw();
}

std::string BarIcon::badge() const {
    if (!stock_) return {};
    // A count below zero also reads "0".
    return *stock_ > 0 ? "×" + std::to_string(*stock_) : "0";
}

void BarIcon::draw_control(engine::Canvas& canvas) {
    const engine::Vec2 box = size();
    if (box.x <= 0 || box.y <= 0) return;
    if (picture_.valid()) {
        const engine::Vec2 p = picture_.size();
        // The smaller ratio fits the whole picture without distortion: 64 by 32 in a 32 by 32 box
        // is drawn 32 by 16, 8 down from the top.
        const float scale = std::min(box.x / p.x, box.y / p.y);
        const engine::Vec2 drawn = p * scale;
        canvas.draw_texture_rect(picture_, {(box - drawn) * 0.5f, drawn});
    } else {
        // The box size is part of the key, so a resized icon is drawn afresh instead of stretched.
        const engine::TextureRegion kept =
            drawn_.get(canvas, item_.shape + engine::KeptDrawing::key_of({box.x, box.y}), box, [&] {
                draw_bar_icon(canvas, item_.shape, item_.colour, {{0, 0}, box});
            });
        if (kept.valid())
            canvas.draw_texture_rect(kept, {{0, 0}, kept.size()});
        else
            draw_bar_icon(canvas, item_.shape, item_.colour, {{0, 0}, box});
    }
    const std::string text = badge();
    if (text.empty()) return;
    engine::TextStyle style;
    style.size = BADGE_FONT_SIZE;
    // The stock has a value here, because badge() returns text only then.
    style.color = *stock_ > 0 ? BADGE_CREAM : BADGE_RED;
    style.outline_size = 2;
    const engine::Vec2 measured = canvas.measure_string(text, style);
    canvas.draw_string({1, box.y - measured.y}, text, style);
}

}  // namespace game
