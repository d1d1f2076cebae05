#pragma once
// Builds the order a guest places on the service floor: an ordinary one chosen from
// today's menu (with the sold-out wish and milk noted, the tutorial's first order and
// the start-drink fallback), or a golden one for the item a serve resonance names.

#include "game/characters/brew_profile.h"
#include "game/orders/guest_order.h"

#include <optional>
#include <string>

namespace game {

class Behavior;
class GameState;
class GuestRecords;

class OrderBuilder {
  public:
    OrderBuilder(GameState& state, Behavior& behavior, const GuestRecords& guests)
        : state_(state), behavior_(behavior), guests_(guests) {}

    // Nothing when nothing can be made. The brew window comes from the guest's body, when
    // there is one.
    std::optional<GuestOrder> generate(const std::string& id, std::optional<BrewProfile> brew);
    // Nothing for an item the catalogue does not know; the pantry is not asked.
    std::optional<GuestOrder> golden(const std::string& id, const std::string& item_id,
                                     std::optional<BrewProfile> brew) const;

  private:
    GuestOrder build(const std::string& id, const Record& item,
                     std::optional<BrewProfile> brew) const;
    Record choose(const std::string& id, std::string& wanted_sold_out, bool& tutorial);

    GameState& state_;
    Behavior& behavior_;
    const GuestRecords& guests_;
};

// The guest's name, or its id when it has none.
std::string guest_name(const Record& guest, const std::string& id);

}  // namespace game
