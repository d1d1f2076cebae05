/*
 * Works out the stage and the appliance box from the panel and picture sizes alone, keeping
 * nothing between calls. layout_station settles the stage first, takes the units from it or from
 * the appliance picture, and places the box last, because its origin needs the finished box size.
 * The stage and box origins are rounded to whole pixels, while their sizes stay exact.
 */
#include "game/ui/station_layout.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Rect2;
using engine::Vec2;

bool has_size(Vec2 picture) {
    return picture.x > 0.0f && picture.y > 0.0f;
}

Vec2 rounded(Vec2 p) {
    return {std::round(p.x), std::round(p.y)};
}

// The room is 6% larger than the panel, so a backdrop may spill a little over the edges rather
// than drop to the next fraction: in a 749x396 panel a 1580x830 picture is drawn at 1/2, 790x415,
// from (-21, -10).
int backdrop_divisor(Vec2 panel, Vec2 backdrop) {
    return art_divisor(backdrop, panel * (1.0f + STAGE_ART_OVERFLOW));
}

Rect2 stage_rect(Vec2 panel, Vec2 backdrop) {
    if (!has_size(backdrop)) return {{0, 0}, panel};
    const Vec2 size = backdrop / static_cast<float>(backdrop_divisor(panel, backdrop));
    return {rounded((panel - size) * 0.5f), size};
}

}  // namespace

int art_divisor(Vec2 picture, Vec2 room) {
    for (int d = 1; d <= MAX_ART_DIVISOR; ++d) {
        const float f = static_cast<float>(d);
        if (picture.x / f <= room.x && picture.y / f <= room.y) return d;
    }
    return MAX_ART_DIVISOR;
}

DesignFit fit_design_frame(Rect2 stage) {
    const float fit = std::min(stage.size.x / LAYOUT_DESIGN.x, stage.size.y / LAYOUT_DESIGN.y);
    return {fit,
            {stage.position.x + (stage.size.x - LAYOUT_DESIGN.x * fit) * 0.5f,
             stage.end().y - LAYOUT_DESIGN.y * fit}};
}

StationLayout layout_station(Vec2 panel, const StationLayoutArt& art) {
    StationLayout out;
    out.stage = stage_rect(panel, art.backdrop);
    const Rect2& stage = out.stage;
    out.stage_unit = std::min(stage.size.x / STAGE_CQW, stage.size.y / STAGE_TALL_CQW);
    if (has_size(art.appliance)) {
        int d = art_divisor(art.appliance, panel);
        // Never larger than its kitchen: over a backdrop drawn at 1/n, at 1/n at most.
        if (has_size(art.backdrop)) d = std::max(d, backdrop_divisor(panel, art.backdrop));
        out.art_scale = 1.0f / static_cast<float>(d);
        // Only the picture's width sets the unit: 600 pixels at 1/2 are 300 wide, so a unit is 10
        // and the box 210 tall.
        out.box_unit = out.art_scale * art.appliance.x / BOX_W;
    } else {
        out.box_unit = BOX_SCALE * out.stage_unit;
    }
    const Vec2 box{BOX_W * out.box_unit, BOX_H * out.box_unit};
    if (art.anchor) {
        // The box's bottom centre stands on the anchor.
        const DesignFit frame = fit_design_frame(stage);
        out.box_origin =
            rounded(frame.offset + *art.anchor * frame.fit - Vec2{box.x * 0.5f, box.y});
    } else {
        const float top = stage.position.y;
        // The floor line lies 12% above the stage's bottom; a box too tall to stand on it starts
        // at the stage's top instead.
        out.box_origin =
            rounded({stage.center().x - box.x * 0.5f,
                     std::max(top, top + (1.0f - BOX_BOTTOM_FRAC) * stage.size.y - box.y)});
    }
    return out;
}

}  // namespace game
