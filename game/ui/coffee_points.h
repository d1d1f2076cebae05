#pragma once
// Where the coffee machine's pieces stand on the stage, in the stage's pixels: the props
// of its layout placed by the design frame's fit, and for a prop the layout lacks the
// working arrangement around the spout and the stage's bottom edge.

#include "engine/core/math.h"

#include <map>
#include <optional>
#include <string>

namespace game {

struct CoffeePoints {
    float unit = 11.0f;  // pixels per box unit
    engine::Rect2 stage;

    engine::Vec2 grinder, catch_point, handle, lock_point, spout, wand, steam_spot;
    engine::Vec2 container, cup, jug;  // container: the stir spot
    engine::Vec2 grinder_size, handle_size, container_size, cup_size, jug_size;
    engine::Vec2 bean_start, milk_start, ice_start;
    // The props a press can land on, on screen; none when the layout lacks them.
    std::optional<engine::Rect2> bean_box, grinder_rect, handle_rect, milk_carton, ice_box;

    engine::Rect2 hopper() const;
    // The container standing under the spout.
    engine::Vec2 under_spout() const;
    engine::Vec2 art_home() const;
    // A prop's rectangle grown by 1.5 box units each way.
    bool hits(const std::optional<engine::Rect2>& prop, engine::Vec2 point) const;
};

// `props`: each prop of the layout by name, its rectangle in the design frame.
CoffeePoints coffee_points(float unit, engine::Rect2 stage,
                           const std::map<std::string, engine::Rect2>& props);

}  // namespace game
