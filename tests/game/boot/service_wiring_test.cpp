/*
 * Checks that the started services are connected to each other, by acting on one and reading the
 * effect in another. Several tests emit a service's signal by hand, so no real order has to be
 * made and only the listeners are under test. Most results are read from the shared game state,
 * which the services write to. Each test gets new services from the fixture and loads just the
 * guests, relationships or items it needs.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/orders/order_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/skill_system.h"
#include "game/progress/storybook_system.h"

namespace game::test {
namespace {

TEST_F(ServicesTest, AServeResonanceSettlesWhenTheOrderIsServed) {
    MagicSystem& magic = services().magic_system();
    std::vector<bool> resolved;
    magic.resonance_resolved.connect([&](const std::string&, bool ok) { resolved.push_back(ok); });
    // Done requests at 10 and 20 let the bonus show in full.
    services().relationship_system().load_data(Record::object(), Record::object(),
                                               Record::parse(R"({"fox": [10, 20]})"));
    magic.notify_seated("fox");
    // The guest is seated first, and the resonance then waits for that guest's order to be served.
    magic.begin_serve_resonance("fox", "latte");
    EXPECT_EQ(state().empathy_charges, 2);

    services().order_system().order_served.emit("fox", 2);
    EXPECT_EQ(resolved, (std::vector<bool>{true}));
    // The guest started with no points, so the total is the bonus alone: the bare signal adds no
    // others.
    EXPECT_EQ(services().relationship_system().get_points("fox"), magic.resonance_bonus_points);
    EXPECT_EQ(services().storybook_system().get_entry("fox").memories,
              std::vector<std::string>{"resonance"});

    // The first serve settled the resonance, so this one must not resolve it again.
    services().order_system().order_served.emit("fox", 3);  // no longer awaited
    EXPECT_EQ(resolved.size(), 1u);
}

TEST_F(ServicesTest, SkillAwardsCreditXpAndSpendStamina) {
    SkillSystem& skills = services().skill_system();
    skills.award("barista", "serve", 1);
    // The amount is not the whole award: 1 for "serve" credits 3 XP and costs 6 stamina.
    EXPECT_EQ(state().get_skill_xp("barista"), 3);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX - 6.0);
    // The negative amount takes no XP away, and stamina drops by 3 more, from 6 to 9 below the
    // maximum.
    skills.award("barista", "dishes", -5);  // no XP, but the work still tires
    EXPECT_EQ(state().get_skill_xp("barista"), 3);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX - 9.0);
    // A key without a rule of its own credits just the amount, 2, and costs no stamina.
    skills.award("general", "unknown_key", 2);
    EXPECT_EQ(state().get_skill_xp("general"), 2);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX - 9.0);
}

TEST_F(ServicesTest, PlacingDecorWritesTheSharedListAndAnnouncesIt) {
    std::vector<std::string> placed;
    services().decoration_system().decor_placed.connect(
        [&](const std::string& id, const std::string& area) { placed.push_back(id + "@" + area); });
    services().decoration_system().place_decor("lamp", {10.6f, 20.2f}, true, "reading_nook", 1);
    ASSERT_EQ(state().placed_decor.size(), 1u);
    EXPECT_EQ(state().placed_decor[0].area, "reading_nook");
    EXPECT_EQ(placed, (std::vector<std::string>{"lamp@reading_nook"}));
    EXPECT_TRUE(state().has_lore_item("lamp"));
    // The position need not match exactly. The lamp was placed at 10.6, 20.2 and is removed at
    // 10.1, 20.9; both have the whole parts 10 and 20.
    services().decoration_system().remove_decor_at("lamp", {10.1f, 20.9f});
    EXPECT_TRUE(state().placed_decor.empty());
}

// GameState reads guests and relationships through narrow links; the root gives it the
// real roster, relationships and locale.
TEST_F(ServicesTest, GameStateReadsTheRosterAndRelationshipsItIsLinkedTo) {
    services().character_manager().load_roster(Record::parse(R"({"batches": [{"characters": [
        {"id": "fox", "address": "friend",
         "secret_menu_items": [{"id": "fox_brew", "ingredients": ["milk"]}]}]}]})"));
    use_catalogue(small_catalogue());
    // The one milk covers the only ingredient of fox_brew, so stock does not keep it off the menu.
    state().inventory = CountMap{{"milk", 1}};
    state().player_name = "Ada";
    EXPECT_EQ(state().address_for("fox"), "friend");
    services().relationship_system().load_data(Record{{"fox", 100}}, Record::object(),
                                               Record::object(), Record{"fox_brew"});
    // With 100 points the guest's own word "friend" gives way to the player's name.
    EXPECT_EQ(state().address_for("fox"), "Ada");
    EXPECT_EQ(state().get_menuable_item_ids(), (std::vector<std::string>{"milk_tea", "fox_brew"}));
}

TEST_F(ServicesTest, TheDayLoopCountsTheOrderServicesServes) {
    DayLoop& day = services().day_loop();
    day.start_day();
    services().order_system().order_served.emit("fox", 2);
    services().order_system().order_served.emit("owl", 0);
    // The default of -1 makes a missing entry fail differently from a count of zero.
    EXPECT_EQ(day.get_day_summary().value("orders_served", -1), 2);
}

}  // namespace
}  // namespace game::test
