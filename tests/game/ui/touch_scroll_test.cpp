/*
 * Checks how the object behind touch() tells a tap from a drag, and how controls inside a scroll
 * list let the pointer through to the list. The tests send press, motion and release events
 * through the fixture, then pass the release event to is_tap, which judges it by the path
 * travelled since the last press. Starting the services sets the pointer filters in lists that
 * already stand, and later additions get theirs as they join. ScrollListTest builds on this with a
 * row that records its own taps beside a button that must not set them off.
 */
#include "tests/game/sound/sound_fixture.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"

namespace game::test {
namespace {

using engine::MouseFilter;
using engine::Vec2;

// Pointer paths from a press at the origin to a release; `held` is the path between.
TEST_F(SoundTest, TapTravelAddsUpThePathSinceTheLastPress) {
    struct Case {
        const char* what;
        bool press_first;
        std::vector<Vec2> held;
        int release_button;
        bool tap;
    };
    // The limit lies between 16 and 17 px, and it is path length that counts. The step {6, 8} is
    // 10 px long, and four steps of 10 px fail as a tap although the pointer ends where it began,
    // at distance 0. A left release without any press before it is no tap either.
    const std::vector<Case> cases = {
        {"still", true, {}, engine::MOUSE_LEFT, true},
        {"10 px", true, {{6, 8}}, engine::MOUSE_LEFT, true},
        {"16 px in steps", true, {{8, 0}, {16, 0}}, engine::MOUSE_LEFT, true},
        {"17 px", true, {{17, 0}}, engine::MOUSE_LEFT, false},
        {"40 px out and back",
         true,
         {{10, 0}, {20, 0}, {10, 0}, {0, 0}},
         engine::MOUSE_LEFT,
         false},
        {"right button", true, {}, engine::MOUSE_RIGHT, false},
        {"no press yet", false, {}, engine::MOUSE_LEFT, false},
    };
    const Vec2 origin{600, 600};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each path is the first of its run.
        if (services) tree.root()->remove_child(services);
        // Services made anew have seen no press, which the "no press yet" case depends on, since
        // the cases before it all pressed.
        start_services();
        if (c.press_first) press(origin);
        Vec2 last = origin;
        for (Vec2 p : c.held) {
            // Entries in held are offsets from the origin, not from each other, so {8, 0}, {16, 0}
            // is two steps of 8 px and not 8 followed by 16.
            move_held(last, origin + p);
            last = origin + p;
        }
        // The release happens where the motion ended, so it adds no distance of its own to the
        // path under test.
        auto end = engine::InputEvent::mouse_button(c.release_button, false, last);
        send(end);
        EXPECT_EQ(touch().is_tap(end), c.tap);
    }

    // A new press starts the count again, and motion without the button held adds nothing.
    press(origin);
    // These 30 px would already rule out a tap, so the zero travel below shows that the next press
    // dropped them.
    move_held(origin, origin + Vec2{30, 0});
    press(origin);
    send(engine::InputEvent::mouse_motion(origin + Vec2{50, 0}, {50, 0}));
    EXPECT_FLOAT_EQ(touch().travel(), 0.0f);
    // Travel is 0 and the button is the left one, yet the answer is no, because the event is a
    // press and only a release can end a tap.
    EXPECT_FALSE(
        touch().is_tap(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, origin)));
}

// A shop list: rows that listen for their own taps, each with a buy button on its left.
TEST_F(SoundTest, ListsBuiltBeforeStartPassThePointerToo) {
    auto* list = layer->make_child<engine::ScrollContainer>("List");
    auto* button = list->make_child<engine::Button>("Early", "Early");
    // The list and its button exist before the services do, so the filter can't come from noticing
    // a control as it is added: the start has to go through the tree that already stands.
    start_services();
    EXPECT_EQ(button->mouse_filter(), MouseFilter::PASS);
    EXPECT_EQ(list->mouse_filter(), MouseFilter::STOP);
}

// Asks is_tap from inside its own input handler, while the release is still being delivered, and
// keeps the answers in order.
class TapRow : public engine::Control {
  public:
    TapRow(TouchScroll& touch) : engine::Control("Row"), touch_(touch) {
        set_custom_minimum_size({300, 40});
    }
    bool gui_input(const engine::InputEvent& e) override {
        if (e.type != engine::InputType::MOUSE_BUTTON) return false;
        // Every mouse button release that gets here adds one entry, false ones included, so the
        // length of taps also tells how many releases reached the row.
        if (!e.pressed) taps.push_back(touch_.is_tap(e));
        return true;
    }
    std::vector<bool> taps;

  private:
    TouchScroll& touch_;
};

class ScrollListTest : public SoundTest {
  protected:
    // The services start first here, so these controls get their filters on joining a running
    // tree.
    void SetUp() override {
        start_services();
        list = layer->make_child<engine::ScrollContainer>("List");
        list->set_position({100, 100});
        list->set_size({300, 200});
        auto* rows = list->make_child<engine::VBoxContainer>("Rows");
        row = rows->make_child<TapRow>(touch());
        buy = row->make_child<engine::Button>("Buy", "Buy");
        buy->set_size({100, 40});
        buy->pressed.connect([this] { ++bought; });
        field = rows->make_child<engine::LineEdit>("Search");
        slider = rows->make_child<engine::Slider>("Amount");
        outside = layer->make_child<engine::Button>("Close", "Close");
        outside->set_position({500, 500});
        gui->update_layout();
        // Sized again after the layout pass so that the button is 100 by 40 whatever the layout
        // gave it. With the list at (100, 100), a press at (150, 120) hits it and one at (350,
        // 120) meets only the row.
        buy->set_size({100, 40});
    }

    engine::ScrollContainer* list = nullptr;
    TapRow* row = nullptr;
    engine::Button* buy = nullptr;
    engine::LineEdit* field = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* outside = nullptr;
    int bought = 0;
};

TEST_F(ScrollListTest, ControlsInsideAListPassThePointerExceptFieldsAndRanges) {
    EXPECT_EQ(row->mouse_filter(), MouseFilter::PASS);
    EXPECT_EQ(buy->mouse_filter(), MouseFilter::PASS);
    EXPECT_EQ(field->mouse_filter(), MouseFilter::STOP);
    EXPECT_EQ(slider->mouse_filter(), MouseFilter::STOP);
    EXPECT_EQ(outside->mouse_filter(), MouseFilter::STOP);
    EXPECT_EQ(list->mouse_filter(), MouseFilter::STOP);

    // A control that ignores the pointer stays out of it.
    auto* badge = row->make_child<engine::Control>("Badge");
    badge->set_mouse_filter(MouseFilter::IGNORE);
    EXPECT_EQ(badge->mouse_filter(), MouseFilter::IGNORE);
}

TEST_F(ScrollListTest, AButtonPressInARowIsNotAlsoATapOnTheRow) {
    const Vec2 on_buy{150, 120};
    press(on_buy);
    auto up = engine::InputEvent::mouse_button(engine::MOUSE_LEFT, false, on_buy);
    send(up);
    EXPECT_EQ(bought, 1);
    // The row's handler asks in the same frame, as it would on that release.
    EXPECT_FALSE(touch().is_tap(up));

    // The next frame, a tap on the row beside the button counts.
    frame();
    // The button's hold on taps lasts for its own frame, hence the frame() before this press. The
    // single entry in taps also shows that the earlier release on the button never reached the
    // row's handler.
    press({350, 120});
    release({352, 121});
    EXPECT_EQ(row->taps, std::vector<bool>{true});
    EXPECT_EQ(bought, 1);
}

TEST_F(ScrollListTest, AButtonOutsideAnyListDoesNotBlockTaps) {
    outside->set_size({80, 40});
    press({520, 520});
    auto up = engine::InputEvent::mouse_button(engine::MOUSE_LEFT, false, {520, 520});
    send(up);
    EXPECT_TRUE(touch().is_tap(up));
}

}  // namespace
}  // namespace game::test
