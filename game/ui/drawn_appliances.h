#pragma once
// The eleven appliances drawn from rounded boxes and ellipses with ink borders, for a
// station without a picture. They are drawn in box units (the canvas's transform maps
// the appliance box to pixels) and leave room where the stage draws into them: the
// oven's window, the espresso machine's spout and cup, the blender's jar.

#include <string_view>

namespace engine {
class Canvas;
}

namespace game {

void draw_appliance_parts(engine::Canvas& canvas, std::string_view station);

}  // namespace game
