#pragma once
// Turns the player's work into skill XP and stamina cost, and spends XP on skill nodes
// (upgrades of the catalogue that name a skill). XP and nodes live in GameState.

#include "engine/core/signal.h"
#include "game/systems/global_service.h"
#include "game/systems/upgrade_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class SkillSystem : public GlobalService {
  public:
    explicit SkillSystem(Services& services) : GlobalService(services, "SkillSystem") {}

    // The key's XP plus the bonus to the skill (nothing when that comes to 0 or less),
    // then the key's stamina cost.
    void award(std::string_view skill, std::string_view key, int bonus = 0);
    static int xp_for(std::string_view key);
    static double stamina_cost_for(std::string_view key);

    std::vector<UpgradeEntry> nodes_for(std::string_view skill) const;
    std::vector<std::string> missing_requirements(const UpgradeEntry& node) const;
    bool can_learn(const UpgradeEntry& node) const;
    // Refuses an upgrade that names no skill: it is sold in the shop, not learned.
    bool learn(std::string_view upgrade_id);

    engine::Signal<const std::string&> skill_learned;

  protected:
    // Serves, harvests and day ends earn XP here; the other actions award it themselves.
    void start() override;
};

}  // namespace game
