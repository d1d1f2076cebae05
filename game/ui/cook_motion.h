#pragma once
// How each of the station stage's animations moves: its progress k (age over length,
// 0 to 1) eased by a cubic Bézier timing curve and read off keyframe tracks. Pure
// functions; the stage turns the poses into pixels.

#include "engine/core/math.h"

namespace game {

// Offsets are in the animation's own units (box or stage units), y downwards; turns are
// in degrees, clockwise on screen.
struct CookPose {
    engine::Vec2 offset;
    engine::Vec2 scale{1.0f, 1.0f};
    float turn = 0.0f;
    float opacity = 1.0f;
};

// Ingredients, the ice and the splash in box units from the landing point; the offset
// is where the picture's bottom centre stands.
inline constexpr float ENTRY_SIZE = 4.8f;
inline constexpr float TOSS_FROM_LEFT = 19.0f;
inline constexpr float ICE_FROM_ABOVE = 24.0f;
inline constexpr engine::Vec2 SPLASH_SIZE{6.0f, 2.4f};
inline constexpr float PUFF_START_ABOVE = 1.4f;
// The dish, the steam and the word in stage units.
inline constexpr float DISH_SIZE = 11.0f;
inline constexpr float DISH_X_FRAC = 0.25f, DISH_BASE_FRAC = 0.86f;
inline constexpr engine::Vec2 WISP_SIZE{0.9f, 4.4f};
inline constexpr float WORD_SIZE = 5.2f, WORD_OUTLINE = 0.8f, WORD_TOP_FRAC = 0.05f;

CookPose drop_entry(float k);
CookPose toss_entry(float k);
CookPose ice_fall(float k);
CookPose dish_pop(float k);
CookPose word_pop(float k);
// Its scale times SPLASH_SIZE is the ring's size.
CookPose splash_ring(float k);
// The offset is the drift's share so far (times the puff's drift), plus the start.
struct PuffPose {
    float drift_share;
    float scale;
    float opacity;
};
PuffPose puff_motion(float k);
// The wisp's top above the dish's base and its width, in stage units.
struct WispPose {
    float top;
    float width;
    float opacity;
};
WispPose wisp_motion(float k);
// The appliance's shake while cooking, in box units and degrees, at a cook clock.
CookPose cooking_shake(double cook_clock);

}  // namespace game
