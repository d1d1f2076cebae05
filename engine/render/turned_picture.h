#pragma once
// A picture shown turned by small, changing angles (a shaking appliance): each angle, to
// a step, is painted turned once and then drawn upright. The software renderer copies an
// upright picture in memory, where every turned draw goes through SDL's triangles and a
// hand-over of the frame between the two.

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;

class TurnedPicture {
  public:
    static constexpr float STEP_DEGREES = 0.1f;

    struct Turned {
        TextureRegion picture;  // invalid when none can be made
        Vec2 half;              // from the picture's top-left to its centre
    };

    // `source` drawn at `size`, turned clockwise by `degrees` about its centre. The kept
    // turns are dropped when the source or the size changes.
    const Turned& get(Canvas& canvas, const TextureRegion& source, Vec2 size, float degrees);

  private:
    std::shared_ptr<Texture> source_;
    Rect2 source_rect_;
    Vec2 size_;
    std::map<int, Turned> turns_;
};

}  // namespace engine
