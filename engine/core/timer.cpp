/*
 * Starts a countdown with its whole wait left, negative times becoming zero, and takes the owner's
 * life token if given.
 */
#include "engine/core/timer.h"

#include "engine/core/node.h"

namespace engine {

Timer::Timer(double seconds, const Node* owner, bool process_always, bool one_shot)
    : wait_time_(seconds > 0 ? seconds : 0),
      time_left_(wait_time_),
      owner_(owner),
      process_always_(process_always),
      one_shot_(one_shot) {
    if (owner) owner_life_ = owner->life_token();
}

}  // namespace engine
