#include <gtest/gtest.h>

#include "engine/nav/nav_debug_draw.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "tests/engine/nav/nav_world.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

using test::box;
using test::rect;

class NavDebugDraw : public test::NavWorld {};

uint8_t channel(uint32_t rgba, int shift) {
    return static_cast<uint8_t>(rgba >> shift);
}

TEST_F(NavDebugDraw, ShowsTheWalkableGroundPathsAndObstacles) {
    add_room("Room", rect(0, 0, 200, 120), {box({100, 60}, {20, 20})});
    auto* walker = tree.root()->make_child<Node2D>("Guest");
    walker->set_position({30, 60});
    auto* agent = walker->make_child<NavigationAgent2D>();
    agent->set_target_position({170, 60});
    agent->get_next_path_position();
    auto* obstacle = tree.root()->make_child<NavigationObstacle2D>("Other");
    obstacle->set_position({160, 100});
    obstacle->set_velocity({-40, 0});

    test::SoftCanvas soft(200, 120);
    NavDebugStyle style;
    style.walkable = {0, 1, 0, 1};
    style.path = {0, 0, 1, 1};
    style.obstacle = {1, 1, 0, 1};
    draw_nav_debug(soft.canvas(), *map, style);
    soft.canvas().flush();
    Image picture = soft.pixels();
    auto green = [&](int x, int y) { return channel(picture.get_rgba8(x, y), 16); };
    EXPECT_GT(green(20, 20), 200);  // open floor
    EXPECT_LT(green(100, 60), 10);  // the table
    EXPECT_LT(green(3, 3), 10);     // within the radius of the wall
    // The path passes above or below the table: some pixel of column 100 is blue.
    int blue = 0;
    for (int y = 0; y < 120; ++y) blue += channel(picture.get_rgba8(100, y), 8) > 200;
    EXPECT_GT(blue, 0);
    // The obstacle's velocity line runs left of it.
    EXPECT_GT(channel(picture.get_rgba8(150, 100), 24), 200);

    // A hidden room's obstacle is left out.
    obstacle->set_process_mode(ProcessMode::DISABLED);
    test::SoftCanvas again(200, 120);
    draw_nav_debug(again.canvas(), *map, style);
    again.canvas().flush();
    EXPECT_LT(channel(again.pixels().get_rgba8(150, 100), 24), 200);
}

}  // namespace
}  // namespace engine
