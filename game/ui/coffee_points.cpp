/*
 * Turns the layout's prop rectangles into the stage pixels at which the coffee pieces stand, start
 * flying from and take presses. Standing points are the bottom centre of a rectangle, with y
 * growing downwards, and the helper methods build on that anchor. Distances are written in box
 * units and multiplied by the current unit, so the arrangement scales with the stage.
 */
#include "game/ui/coffee_points.h"

#include "game/ui/station_layout.h"

namespace game {

namespace {
// The pieces' sizes at a box unit of 11, for a layout that lacks them.
constexpr float DEFAULT_UNIT = 11.0f;
// Pixels at unit 11; at unit 22 the grinder's fallback becomes 124 by 162.
constexpr engine::Vec2 GRINDER_SIZE{62, 81}, HANDLE_SIZE{60, 30}, CONTAINER_SIZE{62, 58},
    CUP_SIZE{57, 37}, JUG_SIZE{42, 40};
constexpr float HIT_GROW = 1.5f;
constexpr float ART_RAISE = 1.9f;  // cup heights, besides the hover
constexpr float ART_HOVER = 6.0f;
}  // namespace

// Rebuilds the whole grinder's rectangle from its bottom-centre anchor: an anchor of (100, 200)
// with size 62 by 81 starts at (69, 119).
engine::Rect2 CoffeePoints::hopper() const {
    return {{grinder.x - grinder_size.x / 2, grinder.y - grinder_size.y}, grinder_size};
}

// The container is anchored at its base, so dropping 0.95 of its height leaves its rim slightly
// above the spout: 2.9 pixels for a height of 58.
engine::Vec2 CoffeePoints::under_spout() const {
    return {spout.x, spout.y + 0.95f * container_size.y};
}

// With a cup 37 high at unit 11 this lies 70.3 + 66 = 136.3 pixels above the cup's base.
engine::Vec2 CoffeePoints::art_home() const {
    return {cup.x, cup.y - ART_RAISE * cup_size.y - ART_HOVER * unit};
}

// A missing prop is never hit.
bool CoffeePoints::hits(const std::optional<engine::Rect2>& prop, engine::Vec2 point) const {
    return prop && prop->grown(HIT_GROW * unit).has_point(point);
}

CoffeePoints coffee_points(float unit, engine::Rect2 stage,
                           const std::map<std::string, engine::Rect2>& props) {
    CoffeePoints p;
    p.unit = unit;
    p.stage = stage;
    const DesignFit fit = fit_design_frame(stage);
    // Design frame to screen: with fit 2 and offset (10, 0), a prop at (30, 40) lands at (70, 80)
    // and doubles in size.
    auto screen = [&](const char* name) -> std::optional<engine::Rect2> {
        const auto it = props.find(name);
        if (it == props.end()) return std::nullopt;
        return engine::Rect2{fit.offset + it->second.position * fit.fit, it->second.size * fit.fit};
    };
    auto anchor = [](engine::Rect2 r) {
        return engine::Vec2{r.position.x + r.size.x / 2, r.end().y};
    };
    auto point = [&](const char* name, engine::Vec2 fallback) {
        const auto r = screen(name);
        return r ? anchor(*r) : fallback;
    };
    const float k = unit / DEFAULT_UNIT;
    auto size = [&](const char* name, engine::Vec2 fallback) {
        const auto r = screen(name);
        return r ? r->size : fallback * k;
    };
    auto at = [&](float x, float y) { return engine::Vec2{x * unit, y * unit}; };
    auto across = [&](float share) {
        return engine::Vec2{stage.position.x + share * stage.size.x, stage.end().y - 3 * unit};
    };

    // Order matters from here on: the fallbacks for the catch point and handle read the grinder,
    // the lock point and wand read the spout, and the steam spot reads the wand.
    p.grinder =
        point("Grinder", {stage.position.x + 12 * unit, stage.position.y + 0.85f * stage.size.y});
    p.grinder_size = size("Grinder", GRINDER_SIZE);
    p.catch_point = point("CatchPoint", p.grinder + at(1.6f, 0));
    p.handle = point("Handle", p.grinder + at(9, 2));
    p.handle_size = size("Handle", HANDLE_SIZE);
    p.spout = point("SpoutPoint", stage.position + stage.size / 2);
    p.lock_point = point("LockPoint", p.spout + at(0, 0.5f));
    p.wand = point("WandPoint", p.spout + at(12, -4));
    p.steam_spot = point("SteamSpot", p.wand + at(0, 10));
    p.container = point("Container", across(0.46f));
    p.container_size = size("Container", CONTAINER_SIZE);
    p.cup = point("Cup", across(0.26f));
    p.cup_size = size("Cup", CUP_SIZE);
    p.jug = point("MilkJug", across(0.62f));
    p.jug_size = size("MilkJug", JUG_SIZE);

    p.bean_box = screen("BeanBox");
    p.milk_carton = screen("MilkCarton");
    p.ice_box = screen("IceBox");
    // Needs the grinder's point and size set above; it stays empty without the prop, so the
    // fallback grinder takes no presses.
    p.grinder_rect = screen("Grinder") ? std::optional(p.hopper()) : std::nullopt;
    p.handle_rect = screen("Handle");
    const engine::Rect2 hop = p.hopper();
    p.bean_start = p.bean_box ? anchor(*p.bean_box) - at(0, 3) : hop.position - at(8, 3);
    p.milk_start = (p.milk_carton ? anchor(*p.milk_carton) : p.jug + at(6, -4)) - at(0, 4);
    p.ice_start = (p.ice_box ? anchor(*p.ice_box) : p.cup + at(12, -4)) - at(0, 4);
    return p;
}

}  // namespace game
