#pragma once
// The signals of services above game/progress that its services listen to. The root
// hands each listener the signal itself, so this folder includes none of theirs.

#include "engine/core/signal.h"
#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

// OrderSystem::order_served: (character_id, stars).
using OrderServedSignal = engine::Signal<const std::string&, int>;
// GardenSystem::plant_harvested: (seed_id, ingredient_id, amount).
using PlantHarvestedSignal = engine::Signal<const std::string&, const std::string&, int>;
// DayLoop::day_ended: the day's tally.
using DayEndedSignal = engine::Signal<const Record&>;

}  // namespace game
