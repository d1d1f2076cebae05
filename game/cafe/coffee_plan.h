#pragma once
// What the order board hands the coffee machine when a coffee order starts: the beans'
// pictures, what the recipe and the order add, the shot's band and speed, the stir-in's
// difficulty and the ice.

#include "engine/render/texture.h"
#include "game/cafe/prep_params.h"

#include <vector>

namespace game {

struct CoffeePlan {
    // One per id of the coffee base, in order; an id without a picture gives an empty one.
    std::vector<engine::TextureRegion> bean_icons;
    bool has_extras = false;
    bool has_milk = false;
    bool iced = false;
    double lo = 60.0;
    double hi = 84.0;
    // Gauge points per second.
    double speed = 45.0;
    double start = 6.0;
    PrepParams stir;
    bool countdown = false;
    bool needs_ice = false;
    engine::TextureRegion ice_icon;
};

}  // namespace game
