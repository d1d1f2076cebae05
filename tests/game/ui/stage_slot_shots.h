#pragma once
// The sizes of the board's stage slot that the stage pictures are drawn at: beside the
// controls on a wide screen and above them on a tall one (the 720-pixel canvas less the
// plate's margins), each in English and Chinese.

#include "engine/core/math.h"
#include "game/ui/order_panel.h"

#include <ostream>

namespace game::test {

struct StageShot {
    const char* name;
    engine::Vec2 panel;  // the stage's size on the board
    bool zh;
};

inline void PrintTo(const StageShot& shot, std::ostream* os) {
    *os << shot.name;
}

// Between the stages on a sheet.
inline constexpr float STAGE_GAP = 8.0f;
inline constexpr engine::Vec2 STAGE_LANDSCAPE{OrderPanel::STAGE_WIDTH, OrderPanel::STAGE_HEIGHT};
inline constexpr engine::Vec2 STAGE_PORTRAIT{652.0f, OrderPanel::STAGE_HEIGHT_PORTRAIT};
inline constexpr StageShot STAGE_SHOTS[] = {{"landscape", STAGE_LANDSCAPE, false},
                                            {"portrait", STAGE_PORTRAIT, false},
                                            {"landscape_zh", STAGE_LANDSCAPE, true},
                                            {"portrait_zh", STAGE_PORTRAIT, true}};

}  // namespace game::test
