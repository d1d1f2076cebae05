/*
 * Drives the order board through its real layout in a scene tree, with simulated frames, pointer
 * presses and key events in place of a player. An order placed through the panel's automation call
 * opens the board, and the tests then walk its phases from picking ingredients to serving,
 * checking the order system, the inventory and the shown widgets along the way. The panel catches
 * up with a change on a frame, so the helpers run one after they act. Key presses are the
 * exception: they are judged at once, by whether a probe node still saw them.
 */
#include "game/ui/order_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/orders/order_system.h"
#include "game/ui/brew_meter.h"
#include "tests/game/world/world_fixture.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace game::test {
namespace {

using Phase = OrderBoard::Phase;

// Sees every event in the observers' phase after the board, unless the board took it.
struct KeyProbe : engine::Node {
    KeyProbe() : Node("KeyProbe") { set_process_input(true); }
    void input(const engine::InputEvent& event) override {
        // Only presses count, so the release that press_key() sends afterwards does not disturb
        // the comparison.
        if (event.type == engine::InputType::KEY && event.pressed) ++seen;
    }
    int seen = 0;
};

constexpr double FRAME = 1.0 / 60.0;
const std::string BOARD = "OrderLayout/BoardLayout/Margin/Plate/Column/";
// SIDE and GRID are looked up from the panel, as BOARD is. SIDE is built from BOARD and must stay
// below it, since constants in one source file are initialised in the order they are written.
const std::string SIDE = BOARD + "Body/Side/";
const std::string GRID = "OrderLayout/PickLayer/Margin/Window/Column/Scroll/Grid/";

// The board as the game screen holds it, over the shipped content, with a story whose
// first brews are behind it.
class OrderPanelTest : public WorldTest {
  protected:
    OrderPanelTest() {
        gui_->set_textures(&render_types_.textures());
        engine::SceneLoader loader(types_, content_);
        // The tree owns the panel; panel_ is a plain pointer that stays good as long as the node
        // does.
        panel_ = static_cast<OrderPanel*>(tree_.root()->add_child(std::make_unique<OrderPanel>(
            *services_, loader.instance_as<engine::Control>(OrderPanel::LAYOUT_PATH))));
        EXPECT_TRUE(panel_->wired());
        probe_ = tree_.root()->make_child<KeyProbe>();
        state().brews_done = 3;
        // Four of each is the baseline the stock checks count from: 3 after a serving, still 4
        // after an order set aside. White rum is in stock too, so its absence from the picker is
        // not for want of a bottle.
        for (const char* id : {"chamomile", "honey", "jasmine_tea", "milk", "white_rum"})
            state().inventory.set(id, 4);
        frames(1);
    }

    OrderBoard& board() const { return *panel_->board(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree_.frame(FRAME);
    }
    void seconds(double s) { frames(static_cast<int>(s / FRAME) + 1); }
    // The argument is a character id, a drink id and, if wanted, the word "iced", parted by
    // spaces. The frame afterwards lets the panel open on the new order.
    void place(const std::string& argument) {
        ASSERT_TRUE(panel_->automation_call("begin_order", argument));
        frames(1);
    }
    template <class T>
    T* part(const std::string& path) const {
        // A function that returns a value cannot use a fatal assertion, so a wrong path is
        // reported here and null is still returned; click() checks for it, direct uses do not.
        T* found = panel_->get_node_as<T>(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // A key press as the platform sends it; answers whether the board took it, so that
    // the listeners after it never saw it.
    bool press_key(int keycode, bool repeat = false) {
        // The count is compared across both events, with no frame run between them. An unchanged
        // count means that the press never reached the probe.
        const int seen = probe_->seen;
        engine::InputEvent down = engine::InputEvent::key(keycode, 0, true, repeat);
        tree_.dispatch_input(down);
        engine::InputEvent up = engine::InputEvent::key(keycode, 0, false);
        tree_.dispatch_input(up);
        return probe_->seen == seen;
    }
    void click(engine::Control* control) {
        ASSERT_NE(control, nullptr);
        press(control->global_rect().center());
        frames(1);
    }
    // The limit is in simulated seconds, so the default 5.0 allows about 300 frames. A fatal
    // assertion here leaves only this helper, and the calling test carries on.
    void until(Phase phase, double limit = 5.0) {
        for (double t = 0; t < limit && board().phase() != phase; t += FRAME) frames(1);
        ASSERT_EQ(board().phase(), phase);
    }

    OrderPanel* panel_ = nullptr;
    KeyProbe* probe_ = nullptr;
};

TEST_F(OrderPanelTest, OpensOnAPlacedOrderAndClosesWhenItFails) {
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_EQ(tree_.first_in_group<OrderPanel>(OrderPanel::GROUP), panel_);
    place("mochi chamomile_honey_tea");
    EXPECT_TRUE(panel_->is_shown());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(part<engine::Label>(BOARD + "Header/Who/OrderName")->text(), "Chamomile Honey Tea");
    EXPECT_EQ(board().station(), "kettle");
    // Cancelling goes to the order system and not to the panel, so the panel has to notice by
    // itself that its order is gone, hide and release the interaction flag.
    services_->order_system().cancel_order();
    frames(1);
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_FALSE(state().interaction_active);
    // Both a missing drink and an unknown one are refused by the return value.
    EXPECT_FALSE(panel_->automation_call("begin_order", "mochi"));
    EXPECT_FALSE(panel_->automation_call("begin_order", "mochi no_such_drink"));
}

TEST_F(OrderPanelTest, SpaceServesInDoneAndPassesInSelect) {
    place("mochi chamomile_honey_tea");
    // In SELECT the board has no main action, so Space has to travel on to other listeners.
    EXPECT_FALSE(press_key(SDLK_SPACE));
    EXPECT_EQ(board().phase(), Phase::SELECT);
    // Ingredient buttons go by their id; the bar's bottles never show.
    EXPECT_EQ(panel_->get_node(GRID + "white_rum"), nullptr);
    click(part<engine::Button>(SIDE + "PickButton"));
    click(part<engine::Button>(GRID + "chamomile"));
    click(part<engine::Button>(GRID + "honey"));
    ASSERT_EQ(board().phase(), Phase::READY);
    EXPECT_FALSE(press_key(SDLK_RETURN, true));  // a repeat does nothing
    EXPECT_TRUE(press_key(SDLK_KP_ENTER));
    EXPECT_EQ(board().phase(), Phase::ADDING);
    EXPECT_FALSE(press_key(SDLK_SPACE));  // nothing to act on while it drops
    until(Phase::TIMING);
    EXPECT_FLOAT_EQ(panel_->meter()->modulate().a, 1.0f);
    // The same key that started the brew now stops the gauge, which moves the board on to COOKING.
    EXPECT_TRUE(press_key(SDLK_SPACE));
    EXPECT_EQ(board().phase(), Phase::COOKING);
    until(Phase::DONE);
    EXPECT_TRUE(part<engine::Button>(SIDE + "Main")->is_visible());
    EXPECT_TRUE(press_key(SDLK_RETURN));
    frames(1);
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_FALSE(state().interaction_active);
    ASSERT_TRUE(services_->order_system().prepared());
    EXPECT_EQ(services_->order_system().prepared()->item_id, "chamomile_honey_tea");
    EXPECT_TRUE(services_->order_system().prepared()->by_hand);
    // One honey of the four was spent on the drink.
    EXPECT_EQ(state().inventory.get("honey"), 3);
    // A closed board takes no keys.
    EXPECT_FALSE(press_key(SDLK_SPACE));
}

TEST_F(OrderPanelTest, AnIcedDrinkGetsItsIceAndTheServeButtonLosesTheIceIcon) {
    place("mochi chamomile_honey_tea iced");
    click(part<engine::Button>(SIDE + "PickButton"));
    click(part<engine::Button>(GRID + "chamomile"));
    click(part<engine::Button>(GRID + "honey"));
    ASSERT_EQ(board().phase(), Phase::READY);
    EXPECT_TRUE(press_key(SDLK_SPACE));
    until(Phase::TIMING);
    EXPECT_TRUE(press_key(SDLK_SPACE));
    until(Phase::ICE);
    // One button serves as the main action in both phases, so the pointer taken in ICE can be
    // asked again in DONE. The icon has to be cleared on the way, or the serve button would still
    // show ice.
    auto* main = part<engine::Button>(SIDE + "Main");
    EXPECT_TRUE(main->icon().valid());
    EXPECT_TRUE(press_key(SDLK_SPACE));
    until(Phase::DONE, 1.0);
    EXPECT_FALSE(main->icon().valid());
    EXPECT_EQ(
        part<engine::Control>(BOARD + "Body/Work/StageSlot/Stage")->automation_property("phase"),
        "done");
}

TEST_F(OrderPanelTest, APressOnTheMeterCardStopsTheGauge) {
    place("mochi chamomile_honey_tea");
    // The ingredients are toggled on the board itself, which skips the picker window; this test is
    // about the card's press area alone.
    board().toggle_ingredient("chamomile");
    board().toggle_ingredient("honey");
    click(part<engine::Button>(SIDE + "Main"));
    until(Phase::TIMING);
    click(part<engine::Button>(BOARD + "Body/Work/MeterCard/Press"));
    EXPECT_EQ(board().phase(), Phase::COOKING);
    EXPECT_TRUE(panel_->meter()->stopped());
}

TEST_F(OrderPanelTest, BackSetsTheOrderAsideWithoutSpendingIt) {
    place("mochi chamomile_honey_tea");
    board().toggle_ingredient("chamomile");
    click(part<engine::Button>(BOARD + "Header/Back"));
    EXPECT_FALSE(panel_->is_shown());
    // An empty character id is how the order system says that no order is current.
    EXPECT_EQ(services_->order_system().get_current_character_id(), "");
    EXPECT_EQ(state().inventory.get("chamomile"), 4);
}

TEST_F(OrderPanelTest, PortraitKeepsTheHintInThePromptLine) {
    // The canvas is changed before the order is placed, and the frame lets the panel take up the
    // portrait layout first.
    gui_->set_canvas_size({720, 1280});
    frames(1);
    ASSERT_TRUE(panel_->portrait());
    place("mochi jasmine_milk_tea");
    EXPECT_FALSE(part<engine::Label>(BOARD + "Title")->is_visible());
    const std::string prompt = part<engine::Label>(BOARD + "Prompt")->text();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the prompt begins with the hint.
    EXPECT_EQ(prompt.rfind("hint: ", 0), 0u) << prompt;
    board().toggle_ingredient("jasmine_tea");
    ASSERT_EQ(board().phase(), Phase::MILK);
    EXPECT_NE(part<engine::Label>(BOARD + "Prompt")->text().find("They'd like"), std::string::npos);
    EXPECT_FALSE(part<engine::Label>(SIDE + "Quality/Column/Verdict")->is_visible());
    // Turning the canvas back in mid-order must move the texts again: the title returns and the
    // prompt drops the wish, without a new order.
    gui_->set_canvas_size({1280, 720});
    frames(1);
    EXPECT_TRUE(part<engine::Label>(BOARD + "Title")->is_visible());
    EXPECT_EQ(part<engine::Label>(BOARD + "Prompt")->text().find("They'd like"), std::string::npos);
}

}  // namespace
}  // namespace game::test
