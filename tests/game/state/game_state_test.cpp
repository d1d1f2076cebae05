/*
 * Pins the rules of GameState: hours and phases, stamina, magic, gold, nook mess, stories, room
 * skins, skill XP and how guests address the player. Tests write the state's public fields
 * directly to reach a starting point, call one rule and read the fields back, or count signals
 * where an announcement matters. Time passes only when a test moves clock_, so the stamina tests
 * step the clock and the recovery call together.
 */
#include "tests/game/state/game_state_fixture.h"

namespace game::test {
namespace {

struct PhaseCase {
    std::vector<std::string> upgrades;
    double hour;
    const char* phase;
};

TEST_F(GameStateTest, PhaseFollowsTheHoursAndTheOpeningUpgrades) {
    use_catalogue(small_catalogue());
    const PhaseCase cases[] = {
        {{}, 6.0, "morning"},
        {{}, 8.99, "morning"},
        {{}, 9.0, "service"},
        {{}, 20.99, "service"},
        {{}, 21.0, "evening"},
        {{"early_bird"}, 8.0, "service"},
        {{"early_bird"}, 7.99, "morning"},
        {{"night_owl"}, 21.5, "service"},
        {{"night_owl"}, 22.0, "evening"},
    };
    for (const PhaseCase& c : cases) {
        state().purchased_upgrades = c.upgrades;
        state().current_hour = c.hour;
        EXPECT_EQ(state().get_phase(), c.phase)
            << c.hour << " with " << c.upgrades.size() << " upgrades";
    }
}

// The day starts one hour before opening and ends two hours after service, so both bounds follow
// the upgrades: 8 to 23 becomes 7 to 24.
TEST_F(GameStateTest, OpeningUpgradesMoveTheDayBounds) {
    use_catalogue(small_catalogue());
    EXPECT_DOUBLE_EQ(state().day_start_hour(), 8.0);
    EXPECT_DOUBLE_EQ(state().day_end_hour(), 23.0);
    state().purchased_upgrades = {"early_bird", "night_owl"};
    EXPECT_DOUBLE_EQ(state().day_start_hour(), 7.0);
    EXPECT_DOUBLE_EQ(state().service_open_hour(), 8.0);
    EXPECT_DOUBLE_EQ(state().service_end_hour(), 22.0);
    EXPECT_DOUBLE_EQ(state().day_end_hour(), 24.0);
}

class StaminaTest : public GameStateTest {
  protected:
    void SetUp() override {
        // The base links and starts the state first; the counters connect afterwards and see
        // nothing from the start itself.
        GameStateTest::SetUp();
        state().stamina_changed.connect([this] { ++changed; });
        state().exhausted.connect([this] { ++exhausted; });
    }
    // Stands still for `seconds` in fixed 1/60 s steps.
    void rest(double seconds) {
        // Adding 0.5 rounds to the nearest step, since a product just under a whole number would
        // otherwise lose one.
        const int steps = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < steps; ++i) {
            // The wait is measured on the clock while the gain follows the argument, so both must
            // move in each step.
            clock_.advance_us(16667);
            state().recover_stamina(1.0 / 60.0);
        }
    }
    int changed = 0;
    int exhausted = 0;
};

TEST_F(StaminaTest, SpendingNothingOrLessAnnouncesNothingAndKeepsTheRest) {
    state().stamina = 50.0;
    rest(1.0);
    state().spend_stamina(0.0);
    state().spend_stamina(-3.0);
    // Checked before the second rest, which does raise stamina.
    EXPECT_EQ(changed, 0);
    rest(0.6);  // 1.6 s of unbroken rest: the refused spends did not restart it
    EXPECT_GT(state().stamina, 50.0);
}

TEST_F(StaminaTest, FallingToZeroExhaustsOnce) {
    state().stamina = 5.0;
    state().spend_stamina(10.0);
    EXPECT_DOUBLE_EQ(state().stamina, 0.0);
    EXPECT_TRUE(state().stamina_exhausted);
    EXPECT_EQ(exhausted, 1);
    EXPECT_EQ(changed, 1);
    // At zero already, a further spend still announces a change but not a second exhaustion.
    state().spend_stamina(1.0);
    EXPECT_EQ(exhausted, 1);
    EXPECT_EQ(changed, 2);
    EXPECT_DOUBLE_EQ(state().stamina_speed_factor(), EXHAUSTED_SPEED);
}

// Recovery gives 7 points a second. The 4.2 s rest can therefore bring at most 29.4, just under
// thirty, and the next 0.3 s adds 2.1 and crosses it.
TEST_F(StaminaTest, RecoveryWaitsForTheRestThenEndsExhaustionAtThirty) {
    state().spend_stamina(STAMINA_MAX);
    rest(1.45);
    EXPECT_DOUBLE_EQ(state().stamina, 0.0);
    EXPECT_EQ(changed, 1);
    rest(4.2);
    EXPECT_LT(state().stamina, STAMINA_RECOVERED_AT);
    EXPECT_TRUE(state().stamina_exhausted);
    rest(0.3);
    EXPECT_GE(state().stamina, STAMINA_RECOVERED_AT);
    EXPECT_FALSE(state().stamina_exhausted);
    EXPECT_DOUBLE_EQ(state().stamina_speed_factor(), 1.0);
    rest(20.0);
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX);
}

TEST_F(StaminaTest, ExhaustionEndsAtThirtyNotBefore) {
    state().stamina_exhausted = true;
    state().stamina = 22.9;
    rest(1.4);
    ASSERT_DOUBLE_EQ(state().stamina, 22.9);
    // 1.4 s and 150 ms make 1.55 s of rest, enough for recovery to begin. The full second passed
    // next sets the gain, 22.9 + 7, however little the clock moved.
    clock_.advance_ms(150);
    state().recover_stamina(1.0);  // 29.9
    EXPECT_TRUE(state().stamina_exhausted);
    // Set back so that the next gain lands exactly on the threshold, which must already end
    // exhaustion.
    state().stamina = 23.0;
    clock_.advance_ms(16);
    state().recover_stamina(1.0);  // 30.0
    EXPECT_FALSE(state().stamina_exhausted);
}

TEST_F(StaminaTest, FullStaminaAnnouncesNothing) {
    rest(3.0);
    EXPECT_EQ(changed, 0);
}

// A gap between recovery calls is how the state notices walking. By the clock 3.2 s have passed
// after the second rest, yet only the last 1.4 s count; 0.2 s more completes the wait.
TEST_F(StaminaTest, WalkingSpendingOrAnOpenPanelRestartTheWait) {
    state().stamina = 50.0;
    rest(1.4);
    clock_.advance_ms(400);  // walked: no idle calls for 0.4 s
    rest(1.4);
    EXPECT_DOUBLE_EQ(state().stamina, 50.0);
    rest(0.2);
    EXPECT_GT(state().stamina, 50.0);

    const double before_spend = state().stamina - 1.0;
    state().spend_stamina(1.0);
    rest(1.4);
    EXPECT_DOUBLE_EQ(state().stamina, before_spend);

    state().interaction_active = true;
    rest(10.0);
    EXPECT_DOUBLE_EQ(state().stamina, before_spend);
}

TEST_F(GameStateTest, RefillBringsStaminaBackAndEndsExhaustion) {
    state().spend_stamina(STAMINA_MAX);
    state().refill_stamina();
    EXPECT_DOUBLE_EQ(state().stamina, STAMINA_MAX);
    EXPECT_FALSE(state().stamina_exhausted);
}

TEST_F(GameStateTest, MagicChargesStayWithinTheirBounds) {
    state().empathy_charges = 2;
    state().recharge_sleep();
    EXPECT_EQ(state().empathy_charges, 3);
    state().empathy_charges = 0;
    state().use_magic();
    EXPECT_EQ(state().empathy_charges, 0);
    EXPECT_FALSE(state().can_use_magic());
    // With room for ten the gain itself shows, 2 or 3 charges a sleep; above, the cap of three hid
    // it.
    state().max_empathy_charges = 10;
    state().recharge_sleep();
    EXPECT_GE(state().empathy_charges, 2);
    EXPECT_LE(state().empathy_charges, 3);
}

// A negative spend must fail too, or it would add gold. Spending the exact balance is allowed.
TEST_F(GameStateTest, GoldRefusesNegativeAmountsAndOverspending) {
    state().gold = 100;
    state().add_gold(-50);
    EXPECT_EQ(state().gold, 100);
    EXPECT_FALSE(state().spend_gold(-50));
    EXPECT_EQ(state().gold, 100);
    EXPECT_FALSE(state().spend_gold(101));
    EXPECT_EQ(state().gold, 100);
    EXPECT_TRUE(state().spend_gold(100));
    EXPECT_EQ(state().gold, 0);
    state().add_gold(7);
    EXPECT_EQ(state().gold, 7);
}

TEST_F(GameStateTest, ModeFlagsAnnounceOnlyRealChanges) {
    std::vector<bool> edits;
    state().edit_mode_changed.connect([&](bool on) { edits.push_back(on); });
    state().set_edit_mode(false);
    state().set_edit_mode(true);
    state().set_edit_mode(true);
    state().set_edit_mode(false);
    EXPECT_EQ(edits, (std::vector<bool>{true, false}));
}

// 7 + 5 stops at 9, and 2 - 5 stops at 0.
TEST_F(GameStateTest, NookMessStaysBetweenZeroAndItsMaximum) {
    state().nook_mess = 7;
    state().add_nook_mess(5);
    EXPECT_EQ(state().nook_mess, 9);
    state().nook_mess = 2;
    state().remove_nook_mess(5);
    EXPECT_EQ(state().nook_mess, 0);
}

// A key is guest, bar, story. An empty guest is accepted and gives "|tale", an empty story is
// ignored, and marking the same pair twice keeps one entry, hence two in all.
TEST_F(GameStateTest, StoryKeysAndMarkers) {
    state().mark_story_new("", "tale");
    EXPECT_EQ(state().unseen_stories, (std::vector<std::string>{"|tale"}));
    state().mark_story_new("fox", "");
    state().mark_story_new("fox", "tale");
    state().mark_story_new("fox", "tale");
    EXPECT_EQ(state().unseen_stories.size(), 2u);
    EXPECT_TRUE(state().is_story_new("fox", "tale"));
    state().mark_story_read("fox", "tale");
    EXPECT_FALSE(state().is_story_new("fox", "tale"));
}

TEST_F(GameStateTest, ClearingASkinLayerKeepsTheOther) {
    state().set_room_skin("main_room", "wall", "brick", 2);
    state().set_room_skin("main_room", "floor", "tiles", 1);
    state().set_room_skin("main_room", "wall", "");
    EXPECT_EQ(state().get_room_skin("main_room", "wall"), "");
    EXPECT_EQ(state().get_room_skin_variant("main_room", "wall"), 0);
    // Variants are stored by skin id, not by layer, so clearing the wall must drop the entry for
    // brick and leave the one for tiles.
    EXPECT_EQ(state().get_room_skin("main_room", "floor"), "tiles");
    EXPECT_EQ(state().room_skin_variant_map("main_room"),
              (std::map<std::string, int>{{"tiles", 1}}));
}

TEST_F(GameStateTest, SkillXpRefusesOverspendingAndIgnoresNonPositiveGains) {
    std::vector<int> totals;
    state().skill_xp_changed.connect(
        [&](const std::string&, int total) { totals.push_back(total); });
    state().add_skill_xp("barista", 0);
    state().add_skill_xp("barista", 5);
    EXPECT_FALSE(state().spend_skill_xp("barista", 6));
    EXPECT_TRUE(state().spend_skill_xp("barista", 5));
    // The zero gain and the refused spend send no signal; only the real gain and the real spend
    // report a total.
    EXPECT_EQ(totals, (std::vector<int>{5, 0}));
}

// 99 points still give the guest's own form of address and 100 the player's name. A guest without
// an address says "barista", and an empty player name falls back even at 100.
TEST_F(GameStateTest, GuestsUseThePlayersNameOnlyAtTheTopOfTheScale) {
    guests_.characters = {{"fox", Record{{"id", "fox"}, {"address", "friend"}}},
                          {"owl", Record{{"id", "owl"}}}};
    state().player_name = "Ada";
    relationships_.points["fox"] = 99;
    EXPECT_EQ(state().address_for("fox"), "friend");
    EXPECT_EQ(state().address_for("owl"), "barista");
    relationships_.points["fox"] = 100;
    EXPECT_EQ(state().address_for("fox"), "Ada");
    EXPECT_EQ(state().resolve_dialogue("{player}! Hi {player}.", "fox"), "Ada! Hi Ada.");
    state().player_name.clear();
    EXPECT_EQ(state().resolve_dialogue("{player}! Hi {player}.", "fox"), "friend! Hi friend.");
    EXPECT_EQ(state().resolve_dialogue("No token here", "fox"), "No token here");
}

// An id without a fixed name is built from its words, underscores turned to spaces and each word
// capitalised.
TEST_F(GameStateTest, AreaNamesForKnownAndOtherIds) {
    EXPECT_EQ(state().area_display_name("moonlit_terrace"), "Moonlit terrace");
    EXPECT_EQ(state().area_display_name("secret_rose_garden"), "Secret Rose Garden");
}

}  // namespace
}  // namespace game::test
