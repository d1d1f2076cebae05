/*
 * Checks which emote a guest shows when its comfort changes and while it sits, using three guests
 * of whom only fern dislikes another, thorn.
 */
#include "services_fixture.h"

#include "game/systems/behavior.h"

namespace game::test {
namespace {

class BehaviorTest : public ServicesTest {
  protected:
    void SetUp() override {
        // The base has to run first, since it builds the services that the roster is loaded into.
        ServicesTest::SetUp();
        services().character_manager().load_roster(Record::parse(R"({"batches": [
            {"id": "first", "characters": [
                {"id": "fern", "disliked_characters": ["thorn"]},
                {"id": "thorn"}, {"id": "moss"}
            ]}
        ]})"));
    }
    Behavior& behavior() { return services().behavior(); }
};

TEST_F(BehaviorTest, AComfortChangeShowsAHeartOnlyWhenItRoseOrADislikedGuestIsNear) {
    services().character_manager().seat_character("fern");
    services().character_manager().seat_character("moss");
    // The new comfort comes first and the old one second: 1.0 after 0.0 is a rise, and 0.5 after
    // 0.5 is no change.
    EXPECT_EQ(behavior().comfort_emote("fern", 1.0, 0.0), EMOTE_HAPPY);
    EXPECT_EQ(behavior().comfort_emote("fern", -1.0, 0.0), "");
    EXPECT_EQ(behavior().comfort_emote("fern", 0.5, 0.5), "");

    services().character_manager().seat_character("thorn");
    // The same drop showed nothing above; only thorn's arrival differs.
    EXPECT_EQ(behavior().comfort_emote("fern", -1.0, 0.0), EMOTE_DISCOMFORT);
    EXPECT_EQ(behavior().comfort_emote("moss", -1.0, 0.0), "") << "moss minds nobody";
}

TEST_F(BehaviorTest, ASeatedGuestShowsItsComfortBySign) {
    EXPECT_EQ(behavior().comfort_emote_seated("moss", 0.4), EMOTE_HAPPY);
    EXPECT_EQ(behavior().comfort_emote_seated("moss", -0.4), EMOTE_DISCOMFORT);
    EXPECT_EQ(behavior().comfort_emote_seated("moss", 0.0), "");
}

}  // namespace
}  // namespace game::test
