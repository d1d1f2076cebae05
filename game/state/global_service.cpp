#include "game/state/global_service.h"

#include "game/state/services.h"

namespace game {

GlobalService::GlobalService(Services& services, std::string name)
    : engine::Node(std::move(name)), services_(&services) {}

GlobalService::GlobalService(std::string name) : engine::Node(std::move(name)) {}

void GlobalService::start_service() {
    if (started_) return;
    started_ = true;
    // The registry that holds the service keeps the order in which they start.
    if (auto* registry = dynamic_cast<Services*>(get_parent())) registry->record_started(name());
    start();
}

}  // namespace game
