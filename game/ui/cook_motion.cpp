/*
 * Computes the position, size, turn and opacity of a moving picture from its progress or a clock
 * alone. Several poses pass k through a timing curve first and read all their tracks at the eased
 * value e, so that height, squash and turn meet at shared keys. Values taken from k itself run
 * evenly in time beside the eased ones. No state is kept between calls, and the caller multiplies
 * the offsets by its own unit.
 */
#include "game/ui/cook_motion.h"

#include "engine/core/easing.h"
#include "engine/core/key_track.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::CubicBezier;
using engine::track_value;

const CubicBezier DROP_EASE{0.45, 0.05, 0.35, 1.0};
const CubicBezier TOSS_EASE{0.3, 0.1, 0.4, 1.0};
const CubicBezier ICE_EASE{0.45, 0.05, 0.5, 1.0};
const CubicBezier DISH_EASE{0.34, 1.56, 0.64, 1.0};
const CubicBezier SOFT_OUT = CubicBezier::css_ease_out();

constexpr float ICE_SINK_FROM = 0.8f;  // of k
constexpr double SHAKE_CYCLE = 0.11;   // seconds of the cook clock

// Only the input is limited to 0 to 1. The result can still pass 1 where the curve does, as
// DISH_EASE may with its control value of 1.56.
float eased(const CubicBezier& curve, float k) {
    return static_cast<float>(curve(std::clamp(k, 0.0f, 1.0f)));
}

}  // namespace

// The y track holds heights above the landing point, hence the minus sign: 26 becomes -26, and the
// closing -1.6 lies below it. At key 0.66 the scale is 1.3 by 0.66, the squash of the impact.
CookPose drop_entry(float k) {
    const float e = eased(DROP_EASE, k);
    CookPose p;
    p.offset.y = -track_value(
        {{0, 26}, {0.58f, 0}, {0.66f, -0.4f}, {0.76f, 2.4f}, {0.88f, -0.2f}, {1, -1.6f}}, e);
    p.scale.x = track_value(
        {{0, 0.85f}, {0.58f, 1}, {0.66f, 1.3f}, {0.76f, 1}, {0.88f, 1.12f}, {1, 0.35f}}, e);
    p.scale.y = track_value(
        {{0, 0.85f}, {0.58f, 1}, {0.66f, 0.66f}, {0.76f, 1}, {0.88f, 0.9f}, {1, 0.35f}}, e);
    p.turn = track_value({{0, -8}, {0.58f, 2}, {0.66f, 0}}, e);
    p.opacity = track_value({{0, 0}, {0.12f, 1}, {0.88f, 1}, {1, 0}}, e);
    return p;
}

CookPose toss_entry(float k) {
    const float e = eased(TOSS_EASE, k);
    CookPose p;
    // Uses k rather than e, so the sideways speed is constant while height and turn are eased: at
    // k = 0.5 the picture is 9.5 units left of the landing point.
    p.offset.x = -TOSS_FROM_LEFT * (1.0f - std::clamp(k, 0.0f, 1.0f));
    p.offset.y = -track_value({{0, -4}, {0.45f, 13}, {0.88f, -0.4f}, {1, -2}}, e);
    p.turn = track_value({{0, 0}, {0.45f, 200}, {0.88f, 380}, {1, 410}}, e);
    const float s = track_value({{0, 0.8f}, {0.45f, 1}, {0.88f, 1}, {1, 0.35f}}, e);
    p.scale = {s, s};
    p.opacity = track_value({{0, 0}, {0.1f, 1}, {0.88f, 1}, {1, 0}}, e);
    return p;
}

CookPose ice_fall(float k) {
    CookPose p;
    p.offset.y = -ICE_FROM_ABOVE * (1.0f - eased(ICE_EASE, k));
    // Stays 0 until k passes ICE_SINK_FROM. At k = 0.9 it is 0.5, which gives a scale of 0.875 by
    // 0.7 and half opacity.
    const float sink = std::clamp((k - ICE_SINK_FROM) / (1.0f - ICE_SINK_FROM), 0.0f, 1.0f);
    const float size = 1.0f - 0.25f * sink;
    p.scale = {size, size * (1.0f - 0.4f * sink)};
    p.opacity = 1.0f - sink;
    return p;
}

CookPose dish_pop(float k) {
    // The dish clock runs on after the pop, so k grows past 1; the limit in eased then holds the
    // final pose.
    const float e = eased(DISH_EASE, k);
    CookPose p;
    p.offset.y = track_value({{0, 3}, {0.45f, -1.6f}, {0.68f, 0.4f}, {1, 0}}, e);
    const float s = track_value({{0, 0.2f}, {0.45f, 1.14f}, {0.68f, 0.96f}, {1, 1}}, e);
    p.scale = {s, s};
    p.turn = track_value({{0, -12}, {0.45f, 5}, {0.68f, -2}, {1, 0}}, e);
    p.opacity = std::clamp(k / 0.1f, 0.0f, 1.0f);
    return p;
}

CookPose word_pop(float k) {
    const float e = eased(SOFT_OUT, k);
    CookPose p;
    p.offset.y = track_value({{0, 0}, {0.22f, -1}, {0.4f, -1.4f}, {1, -5}}, e);
    const float s = track_value({{0, 0.3f}, {0.22f, 1.18f}, {0.4f, 1}, {1, 0.92f}}, e);
    p.scale = {s, s};
    p.turn = track_value({{0, -14}, {0.22f, 4}, {0.4f, -2}, {1, -2}}, e);
    p.opacity = track_value({{0, 0}, {0.22f, 1}, {0.78f, 1}, {1, 0}}, e);
    return p;
}

CookPose splash_ring(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    CookPose p;
    const float s = 0.2f + 2.0f * k;
    p.scale = {s, s};
    p.opacity = 0.9f * (1.0f - k);
    return p;
}

// Drift and growth follow the eased value, quick at first, while the fade follows k and so spreads
// evenly over the puff's life.
PuffPose puff_motion(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    const float e = eased(SOFT_OUT, k);
    return {e, 0.25f + 1.25f * e, track_value({{0, 0}, {0.18f, 1}, {1, 0}}, k)};
}

WispPose wisp_motion(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    // The top climbs from 11 to 17 units and the width grows from 0.9 to 1.44.
    return {11.0f + 6.0f * eased(SOFT_OUT, k), WISP_SIZE.x * (1.0f + 0.6f * k),
            track_value({{0, 0}, {0.25f, 0.55f}, {1, 0}}, k)};
}

// Repeats every SHAKE_CYCLE: a clock of 0.275 is 0.055 into its cycle, so q is 0.5. The tracks
// start and end at 0, which joins the cycles without a jump. Negative clocks count as 0, as fmod
// would keep their sign.
CookPose cooking_shake(double cook_clock) {
    const float q =
        static_cast<float>(std::fmod(std::max(cook_clock, 0.0), SHAKE_CYCLE) / SHAKE_CYCLE);
    CookPose p;
    p.offset = {track_value({{0, 0}, {0.25f, -0.35f}, {0.5f, 0.3f}, {0.75f, -0.2f}, {1, 0}}, q),
                track_value({{0, 0}, {0.25f, 0.2f}, {0.5f, -0.25f}, {0.75f, -0.1f}, {1, 0}}, q)};
    p.turn = track_value({{0, 0}, {0.25f, -1.2f}, {0.5f, 1}, {0.75f, 0.6f}, {1, 0}}, q);
    return p;
}

}  // namespace game
