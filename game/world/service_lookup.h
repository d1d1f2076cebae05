#pragma once
// How a node placed by a scene file reaches the global services: the registry is a
// node of the same tree, found once when the node becomes ready.

namespace engine {
class Node;
}

namespace game {

class Services;

// The first service registry in the tree that holds `from`, or null when there is none.
Services* find_services(engine::Node& from);

}  // namespace game
