#pragma once
// The outline that casts a shadow from point lights, in the node's own space.
// Data only, with the property names of the renderer's LightOccluder, which can
// take over its scene type name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node_2d.h"

namespace engine {

class LightOccluder2D : public Node2D {
  public:
    explicit LightOccluder2D(std::string name = "LightOccluder2D");

    // Empty, or 3 points and more; anything else is refused and the outline stays.
    bool set_polygon(std::vector<Vec2> points);
    const std::vector<Vec2>& polygon() const { return polygon_; }
    void set_closed(bool on) { closed_ = on; }
    bool is_closed() const { return closed_; }
    // Lights whose shadow mask shares a bit with this cast its shadow.
    void set_occluder_light_mask(uint32_t mask) { occluder_light_mask_ = mask; }
    uint32_t occluder_light_mask() const { return occluder_light_mask_; }

  private:
    std::vector<Vec2> polygon_;
    uint32_t occluder_light_mask_ = 1;
    bool closed_ = true;
};

}  // namespace engine
