#pragma once
// game/boot, the top folder: the composition root that builds and links the services
// and registers the scene types; only the app and the tests include it.
//
// The composition root of the global services: builds the nineteen in their fixed
// start order (GameState first) and links each to the siblings it needs. Only the
// app and the tests build it; everything else reaches the services as `Services`.

#include "game/state/services.h"

#include <memory>

namespace game {

class DayGuests;
class RelationshipEvents;

class ServiceRoot : public Services {
  public:
    explicit ServiceRoot(ServiceContext context);
    ~ServiceRoot() override;

  private:
    template <class T>
    T* add_service();
    void link();
    void link_friendships();

    std::unique_ptr<DayGuests> day_guests_;
    std::unique_ptr<RelationshipEvents> relationships_;
};

}  // namespace game
