#pragma once
// The signals that the root hands to a service which listens to a service above it,
// so that the listener includes none of the sender's headers: skills, magic, quests,
// favours and the day loop hear serves, harvests, placed pieces, comfort and day ends
// this way.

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
// DecorationSystem::decor_placed: (item_id, area).
using DecorPlacedSignal = engine::Signal<const std::string&, const std::string&>;
// CharacterManager::comfort_changed: (character_id, new_comfort, old_comfort).
using ComfortChangedSignal = engine::Signal<const std::string&, double, double>;

}  // namespace game
