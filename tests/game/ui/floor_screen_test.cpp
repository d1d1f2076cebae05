// The main room's floor speaking through the screen: a guest asked for its order greets
// in the dialogue box, and its order shows only once that greeting has been read; a
// served guest clicked opens the chat menu over its body; the evening's shop for
// tomorrow opens the shop, and the summary follows once it closes.

#include "game/ui/floor_screen.h"
#include "game/cafe/main_room.h"
#include "game/cafe/main_room_floor.h"
#include "game/characters/character_base.h"
#include "game/day/day_loop.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/chat_favours.h"
#include "game/ui/customer_chat.h"
#include "game/ui/day_summary.h"
#include "game/ui/shop.h"
#include "tests/game/ui/conversation_fixture.h"
#include "tests/game/world/world_fixture.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace game::test {
namespace {

class FloorScreenTest : public WorldTest {
  protected:
    void SetUp() override {
        std::ifstream file(std::string(std::getenv("BW_CONTENT_DIR")) +
                           "/tests/fixtures/saves/cafe_day.json");
        std::stringstream story;
        story << file.rdbuf();
        // The story goes in before the world opens, so that the room is built from the saved day.
        put_story(story.str());
        open_world();
        room_ = world_->current_scene()->get_node_as<MainRoom>(World::START_ROOM);
        // A fatal failure here makes gtest skip the test body, so the tests can use room_ and its
        // service without checking them again.
        ASSERT_TRUE(room_ && room_->service());
        shop_ = add_panel<Shop>();
        summary_ = add_panel<DaySummary>();
        screen_ = world_->panels().make_child<FloorScreen>(*room_);
        // The box speaks through runner_, so a test decides with read_on() when a line counts as
        // read.
        box_ = static_cast<DialogueBox*>(
            world_->panels().add_child(std::make_unique<DialogueBox>(*services_, runner_)));
        world_->panels().add_child(std::make_unique<CustomerChat>(
            *services_, std::make_unique<FavourServiceChat>(services_->favour_system())));
        // One screen fills all four places, so whatever the floor asks for arrives at the same
        // object.
        room_->attach_screen({screen_, screen_, screen_, screen_});
        state().cafe_open = true;
        state().coffee_machine_ready = true;
        // Pilot mode starts off so that a guest waits for the test's own press.
        state().pilot_mode = false;
    }

    ServiceFloor& floor() { return room_->service()->floor(); }
    // A press on the guest's middle, then the walk there.
    void press_guest(const std::string& id) {
        // The position is taken at the guest's foot and y grows downwards, so subtracting the lift
        // moves the aim up onto the body.
        const engine::Vec2 aim =
            room_->service()->position(id) - engine::Vec2{0.0f, ServiceFloor::GUEST_AIM_LIFT};
        // A failed ASSERT leaves just this helper; the calling test carries on to its own checks.
        ASSERT_TRUE(floor().press(aim));
        walk_there(6.0);
    }

    // Before the screen, which finds the panels when it is ready.
    template <class Panel>
    Panel* add_panel() {
        // The loader is needed only while the layout is built. The panels node owns the result, so
        // the returned pointer must not be deleted.
        engine::SceneLoader loader(types_, content_);
        return static_cast<Panel*>(world_->panels().add_child(std::make_unique<Panel>(
            *services_, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
    }

    RecordingRunner runner_;
    Shop* shop_ = nullptr;
    DaySummary* summary_ = nullptr;
    MainRoom* room_ = nullptr;
    FloorScreen* screen_ = nullptr;
    DialogueBox* box_ = nullptr;
};

TEST_F(FloorScreenTest, AnAskedGuestGreetsInTheBoxAndItsOrderShowsOnceTheGreetingIsRead) {
    ASSERT_TRUE(services_->day_loop().seat_named("mochi"));
    walk_there(10.0);
    ASSERT_TRUE(floor().patience().contains("mochi")) << "seated";
    press_guest("mochi");

    ASSERT_EQ(box_->current_guest(), "mochi");
    EXPECT_TRUE(state().interaction_active);
    // The order is already being taken while the queue is still empty: that gap is what holds it
    // back until the greeting has been read.
    ASSERT_TRUE(floor().road().taking);
    EXPECT_TRUE(floor().road().queue.empty()) << "not before the greeting is read";

    runner_.read_on();
    // Reading on ends the talk, and the next frame moves the order into the queue.
    tree_.frame(0.1);
    EXPECT_FALSE(floor().road().taking);
    ASSERT_EQ(floor().road().queue.size(), 1u);
    EXPECT_EQ(floor().road().queue[0].char_id, "mochi");
    EXPECT_EQ(floor().patience().at("mochi").phase, "post");
}

TEST_F(FloorScreenTest, AServedGuestClickedOpensTheChatMenuOverItsBody) {
    ASSERT_TRUE(services_->day_loop().seat_named("mochi"));
    walk_there(10.0);
    state().pilot_mode = true;
    // Pilot mode gets the guest served without scripted presses. The cap is 300 steps of 0.1, or
    // 30 seconds of game time, and the assertion below catches a guest still unserved by then.
    for (int i = 0; i < 300 && !floor().is_served("mochi"); ++i) tree_.frame(0.1);
    state().pilot_mode = false;
    ASSERT_TRUE(floor().is_served("mochi"));
    // Serving can leave a line in the box. It has to be read away first, since the press is meant
    // to start from a floor with no interaction active.
    runner_.read_on();
    tree_.frame(0.1);
    ASSERT_FALSE(state().interaction_active);

    press_guest("mochi");
    CharacterBase* body = room_->service()->body("mochi");
    ASSERT_TRUE(body);
    // The menu hangs under the guest's own body node, so finding it there also proves whose menu
    // it is.
    auto* menu = body->get_node_as<ChatBubble>(ChatBubble::NODE_NAME);
    ASSERT_TRUE(menu) << "no chat menu over the guest";
    EXPECT_NE(menu->automation_text().find(CustomerChat::ASK_OPTION), std::string::npos);
}

TEST_F(FloorScreenTest, ShoppingForTomorrowOpensTheShopAndTheSummaryWaitsForIt) {
    // Called directly, which spares the test from playing the day through to its evening.
    room_->service()->day().shop_for_tomorrow();
    tree_.frame(0.1);
    ASSERT_TRUE(shop_->is_open());
    EXPECT_FALSE(summary_->is_open());
    shop_->close();
    // Closing the shop does not have to open the summary at once; it is looked for after one more
    // frame.
    tree_.frame(0.1);
    EXPECT_TRUE(summary_->is_open());
}

}  // namespace
}  // namespace game::test
