/*
 * Starts the registry's services by walking its child nodes in child order, passing over any child
 * that is not a GlobalService.
 */
#include "game/state/services.h"

#include "game/state/global_service.h"

namespace game {

Services::Services(ServiceContext context)
    : engine::Node("Services"), context_(std::move(context)) {}

Services::~Services() = default;

void Services::start_all() {
    for (const auto& child : children()) {
        if (auto* service = dynamic_cast<GlobalService*>(child.get())) service->start_service();
    }
}

}  // namespace game
