/*
 * Makes a charred copy of a dish picture by resampling it and then mapping each pixel to one of
 * three opaque tones or to nothing.
 */
#include "game/ui/burnt_dish.h"

#include <algorithm>

namespace game {
namespace {

constexpr uint32_t CHAR_LIGHT = 0x4A3B30FF;
constexpr uint32_t CHAR_MID = 0x33291FFF;
constexpr uint32_t CHAR_DARK = 0x1F1813FF;
constexpr float LIGHT_ABOVE = 0.72f, MID_ABOVE = 0.4f;

int cut_side(int side, int longer) {
    // A 64 by 48 picture becomes 20 by 15. Integer division would take 100 by 3 down to a height
    // of 0, so a side is at least 1.
    return std::max(1, side * BURNT_PX / longer);
}

}  // namespace

engine::Image burnt_dish_image(const engine::Image& dish) {
    if (dish.empty()) return {};
    const int longer = std::max(dish.width(), dish.height());
    engine::Image out =
        dish.resized_nearest(cut_side(dish.width(), longer), cut_side(dish.height(), longer));
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const engine::Color c = out.get_pixel(x, y);
            // A hard cut: what passes becomes fully opaque, leaving no soft edge.
            if (c.a < BURNT_ALPHA_CUT) {
                out.set_rgba8(x, y, 0);
                continue;
            }
            const float light = c.luminance();
            out.set_rgba8(x, y,
                          light > LIGHT_ABOVE ? CHAR_LIGHT
                          : light > MID_ABOVE ? CHAR_MID
                                              : CHAR_DARK);
        }
    }
    return out;
}

}  // namespace game
