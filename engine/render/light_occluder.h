#pragma once
// The outline under an object that would cast a point light's shadow. The
// rooms build contact shadows from it; cast shadows themselves are not drawn.

#include <string>
#include <vector>

#include "engine/core/node_2d.h"

namespace engine {

class LightOccluder : public Node2D {
  public:
    explicit LightOccluder(std::string name = "LightOccluder") : Node2D(std::move(name)) {}

    // Empty, or 3 points and more; anything else is refused and the outline stays.
    bool set_polygon(std::vector<Vec2> points) {
        if (!points.empty() && points.size() < 3) return false;
        polygon_ = std::move(points);
        return true;
    }
    const std::vector<Vec2>& polygon() const { return polygon_; }
    void set_closed(bool on) { closed_ = on; }
    bool is_closed() const { return closed_; }
    // Lights whose shadow mask shares a bit with this would cast its shadow.
    void set_occluder_light_mask(uint32_t mask) { occluder_light_mask_ = mask; }
    uint32_t occluder_light_mask() const { return occluder_light_mask_; }

    // The outline placed by the global transform.
    std::vector<Vec2> global_polygon() const {
        std::vector<Vec2> out;
        out.reserve(polygon_.size());
        for (Vec2 p : polygon_) out.push_back(to_global(p));
        return out;
    }

  private:
    std::vector<Vec2> polygon_;
    uint32_t occluder_light_mask_ = 1;
    bool closed_ = true;
};

}  // namespace engine
