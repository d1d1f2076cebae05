#include "game/state/global_service.h"

#include "game/state/services.h"

namespace game {

GlobalService::GlobalService(Services& services, std::string name)
    : engine::Node(std::move(name)), services_(services) {}

void GlobalService::start_service() {
    if (started_) return;
    started_ = true;
    services_.record_started(name());
    start();
}

}  // namespace game
