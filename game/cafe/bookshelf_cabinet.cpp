/*
 * Fills three boards with books from a seeded random run, then paints the case, the books and the
 * boards. for_mess() does the random work once and stores plain boxes, so draw() can repeat
 * without changing the shelf. More mess turns upright books into leaning ones, flat ones and gaps.
 */
#include "game/cafe/bookshelf_cabinet.h"

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "game/cafe/book_pictures.h"

namespace game {

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

const Color WOOD{0.6f, 0.4f, 0.24f};
const Color WOOD_DARK{0.42f, 0.27f, 0.16f};
const Color OUTLINE{0.23f, 0.14f, 0.1f};
constexpr uint64_t CABINET_SEED = 91;
constexpr float TOP_BOARD_HEIGHT = 8.0f;
constexpr float BOARD_HEIGHT = 5.0f;
constexpr float ROW_START = -62.0f;
constexpr float ROW_END = 46.0f;
constexpr Vec2 UPRIGHT{12.0f, 0.0f};
constexpr Vec2 FLAT{26.0f, 11.0f};
constexpr float LEAN = 0.28f;

Color spine(engine::Rng& rng) {
    return SPINE_PALETTE[static_cast<size_t>(rng.randi_range(0, SPINE_PALETTE.size() - 1))];
}

float book_height(engine::Rng& rng) {
    return static_cast<float>(rng.randf_range(30.0, 44.0));
}

}  // namespace

// With y downwards a positive lean tips the top to the right: at 0.28 a 40-pixel book's top right
// corner moves about 11 pixels right and 1.6 down. The bottom right corner stays put.
std::vector<Vec2> ShelfBook::corners() const {
    const Vec2 pivot = box.end();
    std::vector<Vec2> out;
    for (Vec2 c : {box.position, Vec2{box.end().x, box.position.y}, box.end(),
                   Vec2{box.position.x, box.end().y}})
        out.push_back(pivot + (c - pivot).rotated(lean));
    return out;
}

// Results depend on the order of random draws, so an extra draw in a branch changes the books
// after it. With no mess, no roll falls below a threshold and each board gets eight upright books,
// at x -62 to 43 in steps of 15.
DrawnCabinet DrawnCabinet::for_mess(int mess, int mess_max) {
    // Guards the division. A mess above mess_max gives m over 1, which leaves no upright books and
    // makes gaps likelier.
    const float m = mess_max > 0 ? static_cast<float>(mess) / static_cast<float>(mess_max) : 0.0f;
    engine::Rng rng(CABINET_SEED + static_cast<uint64_t>(mess));
    DrawnCabinet cabinet;
    for (float board : BOARDS) {
        for (float x = ROW_START; x < ROW_END;) {
            // One roll picks the kind. At m = 0.5, below 0.175 is a gap, below 0.35 a flat book,
            // below 0.5 a leaning one, and the rest stand upright.
            const float roll = static_cast<float>(rng.randf());
            if (roll < 0.35f * m) {
                ++cabinet.gaps;
                x += 14.0f;
            } else if (roll < 0.7f * m) {
                cabinet.books.push_back({ShelfBook::Pose::Flat,
                                         Rect2(x, board - FLAT.y, FLAT.x, FLAT.y), 0.0f,
                                         spine(rng)});
                x += 29.0f;
            } else if (roll < m) {
                const float h = book_height(rng);
                cabinet.books.push_back({ShelfBook::Pose::Leaning,
                                         Rect2(x, board - h, UPRIGHT.x, h), LEAN, spine(rng)});
                // Leaning books take 6 pixels beyond their width rather than 3, as room for the
                // tilt.
                x += 18.0f;
            } else {
                const float h = book_height(rng);
                cabinet.books.push_back({ShelfBook::Pose::Upright,
                                         Rect2(x, board - h, UPRIGHT.x, h), 0.0f, spine(rng)});
                x += 15.0f;
            }
        }
    }
    return cabinet;
}

void DrawnCabinet::draw(engine::Canvas& canvas) const {
    const Rect2 body(-CASE_SIZE.x * 0.5f, -CASE_SIZE.y, CASE_SIZE.x, CASE_SIZE.y);
    canvas.draw_rect(body, WOOD);
    canvas.draw_rect(body, OUTLINE, false, OUTLINE_WIDTH);
    // The top board is wider than the case, so it juts out 8 pixels on each side.
    const Rect2 top(-TOP_BOARD_WIDTH * 0.5f, -CASE_SIZE.y, TOP_BOARD_WIDTH, TOP_BOARD_HEIGHT);
    canvas.draw_rect(top, WOOD_DARK);
    canvas.draw_rect(top, OUTLINE, false, OUTLINE_WIDTH);
    for (const ShelfBook& book : books) {
        std::vector<Vec2> ring = book.corners();
        canvas.draw_polygon(ring, book.spine);
        ring.push_back(ring.front());
        canvas.draw_polyline(ring, OUTLINE, 1.0f);
    }
    // Books rest with their feet at a board's top edge, so painting the boards last covers the
    // part of the outlines that reaches below it.
    for (float board : BOARDS)
        canvas.draw_rect(Rect2(body.position.x, board, body.size.x, BOARD_HEIGHT), WOOD_DARK);
}

}  // namespace game
