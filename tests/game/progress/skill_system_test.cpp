/*
 * Checks how skill XP is earned and spent: actions credit a skill and cost stamina, and the XP
 * then buys upgrades that belong to that skill. The fixture swaps in a catalogue of five small
 * upgrades and records changes of XP as text. Tests drive the skill system directly or by emitting
 * the signals of orders, garden and day loop, then read the outcome from the game state, which
 * holds XP, stamina and owned upgrades.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/day/day_loop.h"
#include "game/garden/garden_system.h"
#include "game/orders/order_system.h"
#include "game/progress/skill_system.h"

namespace game::test {
namespace {

class SkillSystemTest : public ServicesTest {
  protected:
    // Also called from inside a test to start over, so it has to bring everything back to the
    // beginning, the recorded changes included. The check there for exactly one change would fail
    // if an earlier connection were still live.
    void SetUp() override {
        ServicesTest::SetUp();
        xp_changes_.clear();
        // The upgrades are chosen for their gaps. courier names no skill, free_tip has neither
        // name nor cost, and ghost_upgrade is required twice but defined nowhere.
        use_catalogue(Record::parse(R"({"upgrades": [
            {"id": "courier", "name": "Courier", "effect": "fast_delivery"},
            {"id": "steady_hand", "name": "Steady Hand", "skill": "barista", "xp_cost": 5},
            {"id": "free_tip", "skill": "general"},
            {"id": "latte_art", "skill": "barista", "xp_cost": 8,
             "requirements": ["steady_hand", "courier", "ghost_upgrade"]},
            {"id": "green_thumb", "skill": "gardener", "xp_cost": 2, "requirements": ["ghost_upgrade"]}
        ]})"));
        state().skill_xp_changed.connect([this](const std::string& skill, int xp) {
            xp_changes_.push_back(skill + "=" + std::to_string(xp));
        });
    }
    SkillSystem& skills() { return services().skill_system(); }
    // Measured down from the maximum, so it is right only for a story that began with full
    // stamina.
    double stamina_spent() { return STAMINA_MAX - state().stamina; }
    // The lookup result is dereferenced unchecked, so the id must be one of those in the catalogue
    // above.
    const UpgradeEntry& node(std::string_view id) {
        return *state().catalogue().get_upgrade_entry(id);
    }

    std::vector<std::string> xp_changes_;
};

TEST_F(SkillSystemTest, EachActionCreditsItsXpPlusBonusAndSpendsItsFlatStamina) {
    struct Case {
        const char* skill;
        const char* key;
        int bonus;
        int xp;
        double stamina;
    };
    // XP is a base for the key plus the bonus: a serve is worth 2, so a bonus of 3 makes 5, while
    // the stamina stays at 6.0. An unknown key has base 0 and costs nothing, yet its bonus still
    // counts. A glass with bonus -5 would come to 1 - 5 = -4, which leaves the XP at 0 but still
    // costs 3.0.
    const std::vector<Case> cases = {
        {"barista", "serve", 0, 2, 6.0},   {"barista", "serve", 3, 5, 6.0},
        {"barista", "dishes", 3, 4, 3.0},  {"bartender", "cocktail", 2, 3, 6.0},
        {"bartender", "glass", 0, 1, 3.0}, {"gardener", "water", 0, 1, 2.0},
        {"gardener", "plant", 0, 1, 2.0},  {"gardener", "harvest", 0, 3, 2.0},
        {"librarian", "book", 4, 5, 3.0},  {"librarian", "find", 0, 1, 0.0},
        {"general", "day", 0, 10, 0.0},    {"general", "no_such_key", 2, 2, 0.0},
        {"barista", "dishes", -1, 0, 3.0}, {"bartender", "glass", -5, 0, 3.0},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh story per case
        skills().award(c.skill, c.key, c.bonus);
        SCOPED_TRACE(std::string(c.key) + " bonus " + std::to_string(c.bonus));
        EXPECT_EQ(state().get_skill_xp(c.skill), c.xp);
        EXPECT_DOUBLE_EQ(stamina_spent(), c.stamina);
        // A total of 0 or less is not announced as a change.
        EXPECT_EQ(xp_changes_.size(), c.xp > 0 ? 1u : 0u);
    }
}

TEST_F(SkillSystemTest, ServesHarvestsAndDayEndsEarnXpThroughTheirSignals) {
    services().order_system().order_served.emit("mochi", 3);
    services().order_system().order_served.emit("mochi", -2);  // counts as no stars
    // Three stars give 2 + 3 = 5. The negative count adds no bonus and takes nothing away, so that
    // serve gives the plain 2.
    EXPECT_EQ(state().get_skill_xp("barista"), 5 + 2);
    EXPECT_DOUBLE_EQ(stamina_spent(), 12.0);

    // The amount of 2 is not a bonus: the gardener gets the same 3 XP as for a harvest without
    // one.
    services().garden_system().plant_harvested.emit("tomato_seed", "tomato", 2);
    EXPECT_EQ(state().get_skill_xp("gardener"), 3);
    EXPECT_DOUBLE_EQ(stamina_spent(), 14.0);

    services().day_loop().day_ended.emit(Record::object());
    EXPECT_EQ(state().get_skill_xp("general"), 10);
    EXPECT_DOUBLE_EQ(stamina_spent(), 14.0);
}

TEST_F(SkillSystemTest, AnEmptyHarvestEarnsNothingAndCostsNothing) {
    services().garden_system().plant_harvested.emit("tomato_seed", "tomato", 0);
    services().garden_system().plant_harvested.emit("tomato_seed", "tomato", -3);
    EXPECT_EQ(state().get_skill_xp("gardener"), 0);
    // An award costs its stamina even when the XP comes to nothing, so untouched stamina shows
    // that no award was made at all.
    EXPECT_DOUBLE_EQ(stamina_spent(), 0.0);
}

TEST_F(SkillSystemTest, NodesAreTheUpgradesNamingTheSkillInCatalogueOrder) {
    std::vector<std::string> ids;
    for (const UpgradeEntry& n : skills().nodes_for("barista")) ids.push_back(n.id);
    // Alphabetical order would put latte_art first, so this also proves that the catalogue's order
    // is kept.
    EXPECT_EQ(ids, (std::vector<std::string>{"steady_hand", "latte_art"}));
    EXPECT_TRUE(skills().nodes_for("librarian").empty());
    EXPECT_TRUE(skills().nodes_for("").empty()) << "shop upgrades are no skill's nodes";
}

// The result holds display names for the player, in the order in which the node lists its
// requirements.
TEST_F(SkillSystemTest, MissingRequirementsNameOnlyUpgradesThatExistAndAreNotOwned) {
    // courier is named, ghost_upgrade does not exist and counts as met.
    EXPECT_EQ(skills().missing_requirements(node("latte_art")),
              (std::vector<std::string>{"Steady Hand", "Courier"}));
    state().grant_upgrade("steady_hand");
    EXPECT_EQ(skills().missing_requirements(node("latte_art")),
              (std::vector<std::string>{"Courier"}));
    EXPECT_TRUE(skills().missing_requirements(node("green_thumb")).empty());

    // Works on a copy, which leaves the catalogue as it was. free_tip has no name there, so its id
    // is shown instead.
    UpgradeEntry nameless = node("latte_art");
    nameless.requirements = {"free_tip"};
    EXPECT_EQ(skills().missing_requirements(nameless), (std::vector<std::string>{"free_tip"}));
}

TEST_F(SkillSystemTest, LearningSpendsTheSkillsXpGrantsTheNodeAndAnnouncesIt) {
    std::vector<std::string> events;
    state().upgrade_purchased.connect(
        [&](const std::string& id) { events.push_back("bought " + id); });
    skills().skill_learned.connect(
        [&](const std::string& id) { events.push_back("learned " + id); });
    // Steady Hand costs 5 of these 7, which leaves 2. The general XP is there to show that another
    // skill's savings are not drawn on.
    state().add_skill_xp("barista", 7);
    state().add_skill_xp("general", 3);

    EXPECT_TRUE(skills().learn("steady_hand"));
    EXPECT_EQ(state().get_skill_xp("barista"), 2);
    EXPECT_EQ(state().get_skill_xp("general"), 3) << "only the node's own skill pays";
    EXPECT_TRUE(state().has_upgrade("steady_hand"));
    EXPECT_TRUE(skills().learn("free_tip")) << "a free node needs no XP";
    EXPECT_EQ(state().get_skill_xp("general"), 3);
    // The order matters too: for each node the purchase is announced before the learning.
    EXPECT_EQ(events, (std::vector<std::string>{"bought steady_hand", "learned steady_hand",
                                                "bought free_tip", "learned free_tip"}));
}

TEST_F(SkillSystemTest, LearningFailsWithNothingChanged) {
    state().add_skill_xp("barista", 20);
    state().add_skill_xp("gardener", 1);
    // Pays 5 of the 20 XP and sets up two rows below: steady_hand is now owned, and latte_art
    // lacks only courier, since the remaining 15 would cover its cost of 8.
    ASSERT_TRUE(skills().learn("steady_hand"));
    struct Case {
        const char* id;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"no_such_upgrade", "no upgrade has the id"},
        {"steady_hand", "already learned"},
        {"latte_art", "courier is still missing"},
        {"green_thumb", "one gardener XP short"},
        {"courier", "a shop upgrade is bought, not learned"},
        {"", "an empty id"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because learning steady_hand above has already recorded changes
        // of XP.
        xp_changes_.clear();
        EXPECT_FALSE(skills().learn(c.id)) << c.why;
        EXPECT_TRUE(xp_changes_.empty()) << c.why;
    }
    EXPECT_EQ(state().get_skill_xp("barista"), 15);
    EXPECT_FALSE(state().has_upgrade("courier"));
    EXPECT_FALSE(state().has_upgrade("latte_art"));
}

TEST_F(SkillSystemTest, CanLearnWeighsOwnershipRequirementsAndXp) {
    EXPECT_TRUE(skills().can_learn(node("free_tip")));
    EXPECT_FALSE(skills().can_learn(node("steady_hand")));
    // The same node is asked about before and after, with only the XP raised from 0 to 5, so
    // nothing else can have tipped the answer.
    state().add_skill_xp("barista", 5);
    EXPECT_TRUE(skills().can_learn(node("steady_hand"))) << "exactly the cost is enough";
    EXPECT_FALSE(skills().can_learn(UpgradeEntry{})) << "a node without an id";
}

}  // namespace
}  // namespace game::test
