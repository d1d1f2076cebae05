#pragma once
// The small square a guest's picture sits in on the display's cards, kept to its aspect
// and centred; the frame stays empty without a picture.

#include <string>

namespace engine {
class Node;
class PanelContainer;
}  // namespace engine

namespace game {

engine::PanelContainer* add_portrait_frame(engine::Node& parent, const std::string& picture,
                                           float size);

}  // namespace game
