#pragma once
// Where the station stage and its appliance stand in the board's picture area, as plain
// arithmetic over the panel's size, the pictures' native sizes and the station layout
// scene's anchor. Pictures are drawn only at whole fractions of their size (1/1 to 1/8),
// so pixel art stays crisp and the box unit steps with the panel rather than following
// it. Everything drawn on the stage measures itself in this layout's units.

#include "engine/core/math.h"

#include <optional>

namespace game {

inline constexpr float BOX_W = 30.0f;  // the appliance box, in box units
inline constexpr float BOX_H = 21.0f;
inline constexpr float STAGE_CQW = 60.0f;  // stage widths and heights per stage unit
inline constexpr float STAGE_TALL_CQW = 22.8f;
inline constexpr float BOX_SCALE = 0.88f;  // box units per stage unit without an appliance picture
inline constexpr float BOX_BOTTOM_FRAC = 0.12f;
inline constexpr int MAX_ART_DIVISOR = 8;
inline constexpr float STAGE_ART_OVERFLOW = 0.06f;
// The frame station layout scenes are authored in.
inline constexpr engine::Vec2 LAYOUT_DESIGN{749.0f, 396.0f};

// What shapes the layout besides the panel.
struct StationLayoutArt {
    engine::Vec2 backdrop;   // native size; zero without a picture
    engine::Vec2 appliance;  // native size; zero without a picture
    // The layout scene's "Appliance" anchor in the design frame, when it has one.
    std::optional<engine::Vec2> anchor;
};

struct StationLayout {
    engine::Rect2 stage;  // in the panel's pixels
    float stage_unit = 0.0f;
    float box_unit = 0.0f;   // pixels per box unit
    float art_scale = 1.0f;  // of the appliance picture
    engine::Vec2 box_origin;

    engine::Rect2 box_rect() const { return {box_origin, {BOX_W * box_unit, BOX_H * box_unit}}; }
    // A point given in box units, in the panel's pixels.
    engine::Vec2 at(engine::Vec2 box_point) const { return box_origin + box_point * box_unit; }
};

// The design frame placed in the stage: centred across, standing on its bottom.
struct DesignFit {
    float fit = 0.0f;
    engine::Vec2 offset;
};

StationLayout layout_station(engine::Vec2 panel, const StationLayoutArt& art);
DesignFit fit_design_frame(engine::Rect2 stage);
// The smallest whole d from 1 to MAX_ART_DIVISOR that fits the picture, divided by d,
// into `room`; MAX_ART_DIVISOR when none does.
int art_divisor(engine::Vec2 picture, engine::Vec2 room);

}  // namespace game
