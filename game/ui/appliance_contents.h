#pragma once
// What the stage draws into an appliance, over its picture or its drawn parts: the oven
// window's glow, the espresso machine's streams and the coffee rising in its cup, the
// blender's liquid and whirl. The places are in box units, where the station art puts
// its window, spout, cup and jar (tools/artgen's stations.py uses the same numbers).

#include "engine/core/math.h"
#include "game/ui/cook_timeline.h"

#include <string_view>

namespace engine {
class Canvas;
}

namespace game {

inline constexpr engine::Rect2 OVEN_WINDOW{7.8f, 6.9f, 14.4f, 5.7f};
inline constexpr float ESPRESSO_SPOUT_Y = 14.1f;
inline constexpr float ESPRESSO_STREAM_GAP = 0.95f;  // from the box's centre line
inline constexpr float ESPRESSO_STREAM_W = 0.7f;
inline constexpr engine::Rect2 ESPRESSO_CUP{13.0f, 15.0f, 4.0f, 3.4f};  // its inside
inline constexpr float ESPRESSO_COFFEE_FROM = 18.4f, ESPRESSO_COFFEE_TO = 15.4f;

// The jar's inner walls at one height.
struct JarSpan {
    float left, right, y;
};
inline constexpr JarSpan BLENDER_JAR_TOP{10.9f, 18.1f, 5.3f};
inline constexpr JarSpan BLENDER_JAR_BOTTOM{12.1f, 17.6f, 12.9f};

struct ContentsState {
    std::string_view station;
    bool picture = false;  // the appliance is its picture, not drawn parts
    CookPhase phase = CookPhase::IDLE;
    double cook_clock = 0.0;
    double cook_seconds = 1.0;
    float fill = 0.0f;
    engine::Color brew;
};

// The canvas's transform maps box units to pixels, as for the appliance itself.
void draw_appliance_contents(engine::Canvas& canvas, const ContentsState& state);

}  // namespace game
