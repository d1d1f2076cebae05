#pragma once
// The head of a foldable section on a board: the arrow ("▾" open, "▸" folded), the label
// and the number of cards, tapped to fold or unfold.

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace game {

class TouchScroll;

void add_fold_head(engine::Node& parent, const std::string& key, const std::string& label,
                   std::size_t count, bool folded, const TouchScroll& taps, const char* style,
                   std::function<void()> fold);

}  // namespace game
