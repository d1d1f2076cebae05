/*
 * Paints a box, a lid and a centred name from the colour and label given at construction.
 */
#include "game/world/placeholder_art.h"

#include "engine/render/canvas.h"

#include <utility>

namespace game {

PlaceholderArt::PlaceholderArt(engine::Color colour, std::string label)
    : Node2D("Placeholder"), colour_(colour), label_(std::move(label)) {}

void PlaceholderArt::draw(engine::Canvas& canvas) {
    using engine::Vec2;
    canvas.draw_rect({BOX_START, BOX_END - BOX_START}, colour_);
    // The white takes the item's own alpha, so the mix lightens the lid without making it more or
    // less opaque.
    const engine::Color lid = colour_.lerp(engine::Color(1, 1, 1, colour_.a), LID_WHITE);
    canvas.draw_polygon({LID.begin(), LID.end()}, lid);
    if (label_.empty()) return;
    engine::TextStyle style;
    style.size = LABEL_FONT_SIZE;
    style.color = engine::Color(1, 1, 1);
    style.outline_size = LABEL_OUTLINE;
    style.outline_color = engine::Color(0, 0, 0);
    const Vec2 size = canvas.measure_string(label_, style);
    // Half the spare room goes on each side: a 40 by 6 text starts at (-20, -32).
    canvas.draw_string(LABEL_CORNER + (LABEL_SIZE - size) * 0.5f, label_, style);
}

}  // namespace game
