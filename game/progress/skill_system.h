#pragma once
// Turns the player's work into skill XP and stamina cost, and spends XP on skill nodes
// (upgrades of the catalogue that name a skill). XP and nodes live in GameState.

#include "engine/core/signal.h"
#include "game/progress/heard_signals.h"
#include "game/state/global_service.h"
#include "game/state/upgrade_entry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// How each skill of SKILLS shows to the player; the name is the source text to translate.
struct SkillLabel {
    std::string_view skill;
    std::string_view name;
    std::string_view glyph;
};
inline constexpr std::array<SkillLabel, 5> SKILL_LABELS = {{{"general", "General", "🌟"},
                                                            {"barista", "Barista", "☕"},
                                                            {"gardener", "Gardener", "🌱"},
                                                            {"bartender", "Bartender", "🍸"},
                                                            {"librarian", "Librarian", "📚"}}};
// The skill's label; one naming the skill itself, without a glyph, for an unknown skill.
inline SkillLabel skill_label(std::string_view skill) {
    for (const SkillLabel& label : SKILL_LABELS)
        if (label.skill == skill) return label;
    return {skill, skill, ""};
}

// The work that earns XP by itself, as the signals of the services that report it.
struct SkillWork {
    OrderServedSignal* order_served = nullptr;
    PlantHarvestedSignal* plant_harvested = nullptr;
    DayEndedSignal* day_ended = nullptr;
};

class SkillSystem : public GlobalService {
  public:
    explicit SkillSystem(Services& services) : GlobalService(services, "SkillSystem") {}

    // Handed over before the service starts; a signal left out earns nothing.
    void hear(const SkillWork& work) { work_ = work; }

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

  private:
    SkillWork work_;
};

}  // namespace game
