#pragma once
// The panel the patio asks to choose among several fitting seeds: the screen provides it
// in the group "seed_picker", so the room need not know how it is drawn.

#include "engine/core/signal.h"
#include "game/state/seed_pouch_entry.h"

#include <string>
#include <vector>

namespace game {

class SeedChoice {
  public:
    static constexpr const char* GROUP = "seed_picker";

    virtual ~SeedChoice() = default;
    // Lists the pouch entries as given, for a plot of that habitat, and shows the panel.
    virtual void open(const std::vector<SeedPouchEntry>& seeds, const std::string& habitat) = 0;

    // A row was chosen; the panel has already closed.
    engine::Signal<const std::string&> seed_chosen;
};

}  // namespace game
