/*
 * Climbs from the given node to the top of its tree, then searches downwards depth first, so the
 * registry can sit in any branch and need not be an ancestor of the asker.
 */
#include "game/world/service_lookup.h"

#include "engine/core/node.h"
#include "game/state/services.h"

namespace game {

namespace {

Services* search(const engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* services = dynamic_cast<Services*>(child.get())) return services;
        if (Services* found = search(*child)) return found;
    }
    return nullptr;
}

}  // namespace

Services* find_services(engine::Node& from) {
    engine::Node* top = &from;
    while (top->get_parent()) top = top->get_parent();
    // `search` looks only below the node it is given, so the top itself is tested here.
    if (auto* services = dynamic_cast<Services*>(top)) return services;
    return search(*top);
}

}  // namespace game
