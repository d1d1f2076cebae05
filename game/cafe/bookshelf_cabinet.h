#pragma once
// The bookshelf drawn without any picture of its own: a wooden case with three boards of
// books that grow untidier with the mess, the same shelf every time for one mess count.

#include "engine/core/math.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace game {

struct ShelfBook {
    enum class Pose { Upright, Flat, Leaning };
    Pose pose = Pose::Upright;
    // Unturned, in the cabinet's space (bottom-centred); a leaning book tips right about
    // its bottom-right corner.
    engine::Rect2 box;
    float lean = 0.0f;
    engine::Color spine;

    // The corners as drawn, turned by the lean.
    std::vector<engine::Vec2> corners() const;
};

struct DrawnCabinet {
    static constexpr engine::Vec2 CASE_SIZE{140.0f, 190.0f};
    static constexpr float TOP_BOARD_WIDTH = 156.0f;
    static constexpr float OUTLINE_WIDTH = 2.0f;
    static constexpr float BOARDS[] = {-136.0f, -76.0f, -16.0f};

    std::vector<ShelfBook> books;
    int gaps = 0;

    // `mess_max` of 0 or less counts as a tidy shelf.
    static DrawnCabinet for_mess(int mess, int mess_max);
    void draw(engine::Canvas& canvas) const;
};

}  // namespace game
