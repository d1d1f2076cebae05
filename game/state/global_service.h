#pragma once
// Base of the global services: a node created before any scene and started once, in
// the registry's fixed order, when the registry joins the tree (or is started by hand).

#include "engine/core/node.h"

#include <string>

namespace game {

class Services;

class GlobalService : public engine::Node {
  public:
    // A service that reads its siblings through the registry.
    GlobalService(Services& services, std::string name);
    // A service that is handed all it needs and never reads the registry, so that a
    // test can build it alone.
    explicit GlobalService(std::string name);

    // Runs start() the first time only.
    void start_service();
    bool started() const { return started_; }

  protected:
    // Every service exists as an object before the first of them starts.
    virtual void start() {}
    Services& services() const { return *services_; }

  private:
    void ready() final { start_service(); }

    Services* services_ = nullptr;
    bool started_ = false;
};

}  // namespace game
