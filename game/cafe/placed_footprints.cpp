/*
 * Draws placed pieces as small raised blocks, each made of a shadow, two side faces and a lid, and
 * then the seats as dots. show replaces both lists, sorts the pieces by depth and asks for a
 * redraw; draw relies on that order and does not sort again.
 */
#include "game/cafe/placed_footprints.h"

#include "engine/render/canvas.h"

#include <algorithm>

namespace game {

namespace {

struct PieceColours {
    engine::Color top;
    engine::Color side;
};

const PieceColours TABLE{{0.74f, 0.52f, 0.34f}, {0.55f, 0.37f, 0.24f}};
const PieceColours SEAT{{0.56f, 0.70f, 0.48f}, {0.40f, 0.53f, 0.35f}};
const PieceColours OTHER{{0.93f, 0.68f, 0.66f}, {0.76f, 0.50f, 0.50f}};
const engine::Color SHADOW(0.20f, 0.12f, 0.08f, 0.22f);
const engine::Color SEAT_DOT(1.0f, 0.97f, 0.86f, 0.9f);

// The table test comes first, so an item that passes both tests gets the table colours.
const PieceColours& colours_of(const std::string& item_id) {
    if (SeatBuilder::is_table_item(item_id)) return TABLE;
    if (SeatBuilder::is_seat_item(item_id)) return SEAT;
    return OTHER;
}

// Corners run top, right, bottom, left: centre (100, 50) with half (26, 13) gives (100, 37), (126,
// 50), (100, 63), (74, 50).
std::vector<engine::Vec2> diamond(engine::Vec2 c, engine::Vec2 half) {
    return {{c.x, c.y - half.y}, {c.x + half.x, c.y}, {c.x, c.y + half.y}, {c.x - half.x, c.y}};
}

}  // namespace

void PlacedFootprints::show(std::vector<PlacedDecor> pieces, std::vector<SeatDef> seats) {
    pieces_ = std::move(pieces);
    // Farther pieces first, so nearer ones stand in front.
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [](const PlacedDecor& a, const PlacedDecor& b) { return a.y < b.y; });
    seats_ = std::move(seats);
    queue_redraw();
}

void PlacedFootprints::draw(engine::Canvas& canvas) {
    using engine::Vec2;
    for (const PlacedDecor& piece : pieces_) {
        const PieceColours& c = colours_of(piece.item_id);
        Vec2 at = piece.position();
        // Canvas y grows downwards, so a negative offset raises the lid.
        Vec2 up{0.0f, -PIECE_HEIGHT};
        canvas.draw_polygon(diamond(at + Vec2{0, 3}, FOOT_HALF + Vec2{4, 2}), SHADOW);
        // The two faces towards the viewer, then the lid.
        Vec2 left{at.x - FOOT_HALF.x, at.y}, right{at.x + FOOT_HALF.x, at.y};
        Vec2 front{at.x, at.y + FOOT_HALF.y};
        canvas.draw_polygon({left + up, front + up, front, left}, c.side);
        // The right face is darkened by a tenth to set it off from the left.
        canvas.draw_polygon({front + up, right + up, right, front},
                            c.side * engine::Color(0.9f, 0.9f, 0.9f));
        canvas.draw_polygon(diamond(at + up, FOOT_HALF), c.top);
    }
    // Dots come after all the blocks, so no piece covers them.
    for (const SeatDef& seat : seats_) canvas.draw_circle(seat.position, SEAT_DOT_RADIUS, SEAT_DOT);
}

}  // namespace game
