/*
 * Prices work in XP and stamina and sells skill nodes for XP. Signals connected in start, or
 * direct callers, lead to award, which looks up the key in a fixed table and writes both results
 * to GameState. learn goes the other way: it checks the node, spends the XP, grants the upgrade
 * and announces it. hear must come before start, which connects only the signals present by then.
 */
#include "game/progress/skill_system.h"

#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct ActionCost {
    std::string_view key;
    int xp;
    double stamina;
};

// The size is fixed, so a new row needs a larger number here.
constexpr std::array<ActionCost, 10> ACTIONS = {{
    {"serve", 2, 6.0},
    {"dishes", 1, 3.0},
    {"cocktail", 1, 6.0},
    {"glass", 1, 3.0},
    {"water", 1, 2.0},
    {"plant", 1, 2.0},
    {"harvest", 3, 2.0},
    {"book", 1, 3.0},
    {"find", 1, 0.0},
    {"day", 10, 0.0},
}};

const ActionCost* find_action(std::string_view key) {
    for (const ActionCost& a : ACTIONS) {
        if (a.key == key) return &a;
    }
    return nullptr;
}

}  // namespace

int SkillSystem::xp_for(std::string_view key) {
    const ActionCost* a = find_action(key);
    return a ? a->xp : 0;
}

double SkillSystem::stamina_cost_for(std::string_view key) {
    const ActionCost* a = find_action(key);
    return a ? a->stamina : 0.0;
}

void SkillSystem::start() {
    if (work_.order_served) {
        work_.order_served->connect(this, [this](const std::string&, int stars) {
            // The stars are a bonus on the base XP: a serve with 3 stars earns 2 + 3 = 5 XP and
            // costs 6.0 stamina. A negative star count can't eat into the base.
            award("barista", "serve", std::max(0, stars));
        });
    }
    // An empty harvest is no work done: no XP and no stamina.
    if (work_.plant_harvested) {
        work_.plant_harvested->connect(this,
                                       [this](const std::string&, const std::string&, int amount) {
                                           if (amount > 0) award("gardener", "harvest");
                                       });
    }
    if (work_.day_ended)
        work_.day_ended->connect(this, [this](const Record&) { award("general", "day"); });
}

void SkillSystem::award(std::string_view skill, std::string_view key, int bonus) {
    GameState& state = services().game_state();
    state.add_skill_xp(skill, xp_for(key) + bonus);
    state.spend_stamina(stamina_cost_for(key));
}

std::vector<UpgradeEntry> SkillSystem::nodes_for(std::string_view skill) const {
    std::vector<UpgradeEntry> nodes;
    for (const UpgradeEntry& entry : services().game_state().catalogue().upgrade_entries()) {
        // The test for an empty skill keeps shop upgrades out even when the caller passes an empty
        // name.
        if (!entry.skill.empty() && entry.skill == skill) nodes.push_back(entry);
    }
    return nodes;
}

std::vector<std::string> SkillSystem::missing_requirements(const UpgradeEntry& node) const {
    const GameState& state = services().game_state();
    std::vector<std::string> missing;
    for (const std::string& id : node.requirements) {
        const UpgradeEntry* required = state.catalogue().get_upgrade_entry(id);
        // An id the catalogue doesn't know is passed over, so it can't lock the node. The result
        // holds display names, with the id standing in for an empty name.
        if (required == nullptr || state.has_upgrade(id)) continue;
        missing.push_back(required->name.empty() ? id : required->name);
    }
    return missing;
}

bool SkillSystem::can_learn(const UpgradeEntry& node) const {
    const GameState& state = services().game_state();
    return !node.id.empty() && !state.has_upgrade(node.id) && missing_requirements(node).empty() &&
           state.get_skill_xp(node.skill) >= node.xp_cost;
}

bool SkillSystem::learn(std::string_view upgrade_id) {
    GameState& state = services().game_state();
    const UpgradeEntry* node = state.catalogue().get_upgrade_entry(upgrade_id);
    if (node == nullptr || !node->is_skill_node() || !can_learn(*node)) return false;
    // Copied because the id is still needed after the state changes and while listeners run.
    const UpgradeEntry learned = *node;
    // Payment comes before the grant, so a refused payment leaves the node unlearned. A negative
    // cost is spent as 0.
    if (!state.spend_skill_xp(learned.skill, std::max(0, learned.xp_cost))) return false;
    state.grant_upgrade(learned.id);
    skill_learned.emit(learned.id);
    return true;
}

}  // namespace game
