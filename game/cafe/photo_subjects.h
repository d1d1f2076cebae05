#pragma once
// What a photo catches of the scene: the guests standing in it and the room on screen.

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class SceneTree;
}

namespace game {

// Ids of the shown members of "photo_subject" whose origin (the feet) lies in `rect` on
// the canvas, in scene order, each once.
std::vector<std::string> guests_in_rect(engine::SceneTree& tree, engine::Rect2 rect);
// The area id of the first shown room of "customer_room"; empty when none is shown.
std::string shown_area(engine::SceneTree& tree);

}  // namespace game
