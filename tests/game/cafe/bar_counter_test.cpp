// The terrace's bar counter in a room of its own: a press on it walks the avatar to the
// bar, and arriving there washes, refuses or opens the board, over a fake host, board
// and display.

#include "game/cafe/bar_counter.h"

#include "game/cafe/bar_host.h"
#include "game/orders/bar_board.h"
#include "game/world/toast_display.h"
#include "tests/game/world/walk_fixture.h"
#include "tests/game/world/world_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

// The counter is never given this host by the fixture: the node carries the name
// BarCounter::HOST_NODE and sits in the same layer as the counter, and that is how the two meet.
// Its getters read the public fields live, so a test can change the bar's state between two visits
// without rebuilding anything.
class FakeHost : public engine::Node, public BarHost {
  public:
    FakeHost() : Node(BarCounter::HOST_NODE) {}
    std::vector<BarOrder> orders;
    int glasses = 0;
    bool tray_full = false;
    bool stock = true;
    int washes = 0;
    std::vector<std::string> delivered;

    int taken_drink_count() const override { return static_cast<int>(orders.size()); }
    std::vector<BarOrder> taken_drink_orders() const override { return orders; }
    bool carrying_glasses() const override { return glasses > 0; }
    // Washing empties the hands as well as counting, so carrying_glasses() turns false and the
    // next arrival can get past the wash to the board.
    void wash_carried_glasses() override {
        glasses = 0;
        ++washes;
    }
    bool bar_tray_full() const override { return tray_full; }
    bool bar_has_stock() override { return stock; }
    void begin_delivery(const std::string& char_id, const std::string& cocktail_id, int stars,
                        int gold) override {
        // Joins the four arguments into one string, such as "pip:gin_fizz:3:26", so that a single
        // vector comparison checks the values, their order and the number of deliveries.
        delivered.push_back(char_id + ":" + cocktail_id + ":" + std::to_string(stars) + ":" +
                            std::to_string(gold));
    }
};

// Stands under the tree's root and not in the room's layer, so the group it joins is what ties it
// to the counter. drink_mixed() returns the member by reference: what the counter connects to is
// the very signal a test emits through mixed.
class FakeBoard : public engine::Node, public BarBoard {
  public:
    FakeBoard() : Node("Bar") { add_to_group(BAR_BOARD_GROUP); }
    std::vector<std::vector<BarOrder>> opened;
    engine::Signal<const std::string&, const std::string&, int, int> mixed;

    // Keeps a copy of the orders for each opening, so the outer size is the number of times the
    // board opened.
    void open(const std::vector<BarOrder>& orders) override { opened.push_back(orders); }
    void close() override {}
    engine::Signal<const std::string&, const std::string&, int, int>& drink_mixed() override {
        return mixed;
    }
};

class FakeToasts : public engine::Node, public ToastDisplay {
  public:
    FakeToasts() : Node("HUD") { add_to_group(GROUP); }
    std::vector<std::string> shown;
    void flash_toast(const std::string& text) override { shown.push_back(text); }
};

// Builds one bar on an open floor, with the avatar about 400 px to its left. The raw pointers only
// borrow nodes that the layer and the root hold.
class BarCounterTest : public WalkTest {
  protected:
    static constexpr Vec2 AT{700, 360};

    BarCounterTest() {
        bake(OPEN_FLOOR);
        avatar_ = &add_player({300, 500});
        host_ = layer_->make_child<FakeHost>();
        counter_ = layer_->make_child<BarCounter>();
        counter_->set_position(AT);
        board_ = tree_.root()->make_child<FakeBoard>();
        toasts_ = tree_.root()->make_child<FakeToasts>();
        // One frame with the whole tree standing, so a test's first press meets nodes that have
        // already been updated once.
        frame();
    }

    // A press on the counter, then the walk there.
    void visit_bar() {
        // The point is 40 px above the counter's foot, well inside the box that reaches 120 px up.
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(counter_->press_at(AT + Vec2{0, -40}));
        // Five seconds cover the walk from the avatar's start. A trip that is no longer pending
        // afterwards has been used up by an arrival, so the checks that follow a visit see its
        // result.
        run(5.0);
        EXPECT_FALSE(counter_->visit().pending());
    }

    Player* avatar_ = nullptr;
    FakeHost* host_ = nullptr;
    BarCounter* counter_ = nullptr;
    FakeBoard* board_ = nullptr;
    FakeToasts* toasts_ = nullptr;
};

TEST_F(BarCounterTest, APressOnTheCounterWalksTheAvatarToTheBarAndAnyOtherForgetsIt) {
    // The click box ends 6 px below the foot, so 40 px is outside it and the press is left for
    // others to handle.
    EXPECT_FALSE(counter_->press_at(AT + Vec2{0, 40}));  // below its foot
    EXPECT_FALSE(avatar_->is_walking());

    // Near the upper left corner of the box, which spans 92 px to each side and 120 px up. The
    // target checked below is still the fixed approach point: where on the counter the press lands
    // makes no difference.
    ASSERT_TRUE(counter_->press_at(AT + Vec2{-60, -100}));  // the drawn box: no picture here
    EXPECT_TRUE(counter_->visit().pending());
    EXPECT_TRUE(avatar_->is_walking());
    EXPECT_EQ(avatar_->target(), AT + BarVisit::APPROACH_OFFSET);

    // A press elsewhere returns false, yet it has an effect: it drops the pending trip. The five
    // seconds that follow are as long as visit_bar() allows for a whole walk, so a trip still
    // remembered would have opened the board or shown a toast by then.
    EXPECT_FALSE(counter_->press_at({200, 600}));
    EXPECT_FALSE(counter_->visit().pending());
    run(5.0);
    EXPECT_TRUE(board_->opened.empty());
    EXPECT_TRUE(toasts_->shown.empty());
}

TEST_F(BarCounterTest, NoPressCountsWhileAPanelIsOpenOrInEditOrPhotoMode) {
    state().interaction_active = true;
    // This is the point visit_bar() presses with success, so the flag set above is the only reason
    // for the refusal.
    EXPECT_FALSE(counter_->press_at(AT + Vec2{0, -40}));
    EXPECT_FALSE(counter_->visit().pending());
    EXPECT_FALSE(avatar_->is_walking());
}

TEST_F(BarCounterTest, ArrivingWashesTheGlassesFirstAndOpensTheBoardOnTheNextTrip) {
    host_->orders = {{"pip", "gin_fizz", "Pip"}, {"bram", "mojito", "Bram"}};
    host_->glasses = 2;
    visit_bar();
    // One arrival does one thing. The orders are already waiting, but the wash takes up this trip,
    // and the board opens only after a second press and arrival.
    EXPECT_EQ(host_->washes, 1);
    EXPECT_TRUE(board_->opened.empty());
    EXPECT_TRUE(toasts_->shown.empty());

    visit_bar();
    ASSERT_EQ(board_->opened.size(), 1u);
    ASSERT_EQ(board_->opened[0].size(), 2u);
    EXPECT_EQ(board_->opened[0][0].char_id, "pip");
    EXPECT_EQ(board_->opened[0][1].char_id, "bram");
    // The board's drinks go on the host's tray, once each however often the bar opens.
    visit_bar();
    // The board has opened twice by now. If each opening connected to the signal again, this
    // single emit would leave two entries in delivered, and the comparison with a one-entry list
    // would fail.
    board_->mixed.emit("pip", "gin_fizz", 3, 26);
    EXPECT_EQ(host_->delivered, (std::vector<std::string>{"pip:gin_fizz:3:26"}));
}

TEST_F(BarCounterTest, ArrivingWithNothingToMixSaysWhatIsMissing) {
    struct Case {
        const char* name;
        bool tray_full;
        bool orders;
        bool stock;
        const char* toast;
    };
    const Case cases[] = {
        {"full tray", true, true, true, "🍸 Take the drink to your guest first"},
        {"no stock", false, false, false,
         "🍸 The bar has nothing to pour — stock the Liquor shelf in the shop"},
        {"no order", false, false, true,
         "🍸 No orders yet — take one from your seated guests first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one host and one counter, so the state left by the case before is
        // overwritten here and the toasts are cleared. The list of openings needs no clearing,
        // since no case may open the board.
        host_->tray_full = c.tray_full;
        host_->orders.clear();
        if (c.orders) host_->orders.push_back({"pip", "gin_fizz", "Pip"});
        host_->stock = c.stock;
        toasts_->shown.clear();
        visit_bar();
        // Comparing the whole list also proves that the arrival showed exactly one toast.
        EXPECT_EQ(toasts_->shown, (std::vector<std::string>{c.toast}));
        EXPECT_TRUE(board_->opened.empty());
    }
}

TEST_F(BarCounterTest, WithoutAHostTheBarOnlySaysNoOrderWaits) {
    // The member is cleared along with the removal so that nothing in the test reaches the node
    // through it, and the frame lets the counter run once without a host.
    layer_->remove_child(host_);
    host_ = nullptr;
    frame();
    EXPECT_EQ(counter_->automation_text(), "🍸 Bar");
    // The toast is the one for missing orders and not the one for missing stock, so an absent host
    // has to count as "stock present, no orders taken".
    visit_bar();
    EXPECT_EQ(
        toasts_->shown,
        (std::vector<std::string>{"🍸 No orders yet — take one from your seated guests first"}));
}

TEST_F(BarCounterTest, TheLabelCountsTheTakenOrders) {
    EXPECT_EQ(counter_->automation_text(), "🍸 Bar");
    host_->orders = {{"pip", "gin_fizz", "Pip"}, {"bram", "mojito", "Bram"}};
    // The label is brought up to date by the frame and not by the change in the host, so each new
    // order list needs a frame before the text is read.
    frame();
    EXPECT_EQ(counter_->automation_text(), "🍸 Bar (2)");
    host_->orders.pop_back();
    frame();
    EXPECT_EQ(counter_->automation_text(), "🍸 Bar (1)");
}

// On the terrace as the game builds it, the room hands the counter its presses before
// the avatar's floor walk.
TEST_F(WorldTest, APressOnTheTerracesCounterIsNoFloorWalk) {
    decor().unlock_area("moonlit_terrace");
    World& world = open_world();
    world.go_to_area("moonlit_terrace");
    CafeRoom& terrace = room("MoonlitTerrace");
    auto* counter = terrace.objects()->get_node_as<BarCounter>(BarCounter::NODE_NAME);
    ASSERT_NE(counter, nullptr);
    auto* avatar = terrace.objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    const Vec2 on_counter = counter->global_position() + Vec2{0, -50};
    press(on_counter);
    EXPECT_TRUE(counter->visit().pending());
    // The target is the counter's approach point and not the pressed point, which is where a floor
    // walk would have led.
    EXPECT_EQ(avatar->target(), counter->approach_point());
    // A floor click elsewhere is the avatar's, and the trip is forgotten.
    press({520, 560});
    EXPECT_FALSE(counter->visit().pending());
    EXPECT_EQ(avatar->target(), (Vec2{520, 560}));
}

}  // namespace
}  // namespace game::test
