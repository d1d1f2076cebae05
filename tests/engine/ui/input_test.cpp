/*
 * Checks who gets a pointer, key or pinch event: the controls first, and the fixture's world
 * object when no control keeps it. The tests place controls, send events and then read two
 * records, the counters bound to the controls' signals and the list of events the world heard. An
 * event that lands in the wrong place therefore shows up twice, as a missing signal and as an
 * extra world event. Mouse filters, draw order, modal layers, the disabled state and pausing are
 * each tried as reasons for an event to stop or go on.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using InputPhaseTest = UiTest;

Button* button_at(Node* parent, Rect2 r, const char* name = "B") {
    auto* b = parent->make_child<Button>(name, "Go");
    b->set_position(r.position);
    b->set_size(r.size);
    return b;
}

TEST_F(InputPhaseTest, APressAControlStopsNeverReachesTheWorld) {
    Button* b = button_at(layer, {100, 100, 80, 40});
    int fired = 0;
    b->pressed.connect([&] { ++fired; });

    // (120, 120) is inside the button's 100..180 by 100..140. The empty list shows that the
    // release was kept from the world as well as the press.
    click({120, 120});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(world->heard.empty());

    click({400, 400});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(world->presses(), 1);
}

// A cover lies over a sibling button. STOP keeps the press; PASS lets it go on to the world but
// not to the sibling beneath; IGNORE takes the cover out of the hit test, so the button below
// fires and stops the press itself.
TEST_F(InputPhaseTest, MouseFiltersStopPassOrIgnore) {
    struct Case {
        MouseFilter filter;
        bool world_hears;
        bool button_below_fires;
    };
    const Case cases[] = {
        {MouseFilter::STOP, false, false},
        {MouseFilter::PASS, true, false},
        {MouseFilter::IGNORE, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        auto* host = add<Control>("Host");
        // The host must not catch the press itself, or the cover's filter would not decide the
        // outcome.
        host->set_mouse_filter(MouseFilter::IGNORE);
        Button* below = button_at(host, {0, 0, 200, 200}, "Below");
        auto* cover = host->make_child<Panel>("Cover");
        cover->set_position({0, 0});
        cover->set_size({300, 300});
        cover->set_mouse_filter(c.filter);
        int fired = 0;
        below->pressed.connect([&] { ++fired; });
        world->heard.clear();

        click({50, 50});
        EXPECT_EQ(world->presses() == 1, c.world_hears);
        EXPECT_EQ(fired == 1, c.button_below_fires);
        // Takes this case's controls away before the next, so they cannot be hit again, and the
        // button's handler is not called once the fired counter it refers to is gone.
        layer->remove_child(host);
    }
}

TEST_F(InputPhaseTest, ButtonsFireOnReleaseInsideOnly) {
    Button* b = button_at(layer, {0, 0, 100, 40});
    int fired = 0, downs = 0;
    b->pressed.connect([&] { ++fired; });
    gui->button_down.connect([&](Control*) { ++downs; });

    // The press alone announces button_down and holds the button; pressed has to wait for the
    // release.
    press({10, 10});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(b->is_held());
    move_held({10, 10}, {300, 10});
    release({300, 10});
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(b->is_held());
    // The release off the button belongs to the button's press, not the world.
    EXPECT_TRUE(world->heard.empty());

    // A press that began elsewhere does not fire on a release over it.
    press({300, 10});
    release({10, 10});
    EXPECT_EQ(fired, 0);
}

// Whoever clicks on presses (the click sound) hears a key press as a pointer press.
TEST_F(InputPhaseTest, KeysPressAFocusedButtonAsThePointerDoes) {
    Button* b = button_at(layer, {0, 0, 100, 40});
    int fired = 0, downs = 0, own_downs = 0;
    b->pressed.connect([&] { ++fired; });
    b->button_down.connect([&] { ++own_downs; });
    // Any control other than b adds 100, so a signal from the wrong one cannot leave the total at
    // 3.
    gui->button_down.connect([&](Control* c) { downs += c == b ? 1 : 100; });
    b->grab_focus();
    for (int keycode : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) key(keycode);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(own_downs, 3);

    // Once disabled, the button answers Return with neither signal, so both counts stay at 3.
    b->set_disabled(true);
    key(SDLK_RETURN);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(downs, 3);
}

TEST_F(InputPhaseTest, DisabledButtonsStillShieldTheWorld) {
    Button* b = button_at(layer, {0, 0, 100, 40});
    b->set_disabled(true);
    int fired = 0;
    b->pressed.connect([&] { ++fired; });
    // A disabled button does not fire but still keeps the press, so a click on it does not act on
    // the world behind.
    click({10, 10});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(world->presses(), 0);
}

TEST_F(InputPhaseTest, TogglesCanBeSetWithoutFiring) {
    Button* b = button_at(layer, {0, 0, 100, 40});
    b->set_toggle_mode(true);
    std::vector<bool> seen;
    b->toggled.connect([&](bool on) { seen.push_back(on); });
    // The silent setter changes the state without a signal. The click then flips true to false and
    // set_pressed(true) flips it back, which gives the two entries seen, false then true.
    b->set_pressed_no_signal(true);
    EXPECT_TRUE(b->is_pressed());
    EXPECT_TRUE(seen.empty());
    click({10, 10});
    EXPECT_FALSE(b->is_pressed());
    b->set_pressed(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(InputPhaseTest, TopmostLayerAndLaterSiblingWinTheHit) {
    auto* high = tree.root()->make_child<CanvasLayer>("High");
    high->set_layer(5);
    Button* under = button_at(layer, {0, 0, 100, 100}, "Under");
    Button* over = button_at(high, {0, 0, 100, 100}, "Over");
    Button* later = button_at(layer, {200, 0, 100, 100}, "Later");
    Button* earlier = button_at(layer, {200, 0, 100, 100}, "Earlier");
    // Earlier was added last and would lie on top; moving it to index 0 puts it before Later. The
    // hit test must go by the current child order, not by the order of creation.
    layer->move_child(earlier, 0);
    // Over wins through its layer number, 5, although Under has the same rectangle.
    EXPECT_EQ(gui->control_at({50, 50}), over);
    EXPECT_EQ(gui->control_at({250, 50}), later);
    (void)under;
}

TEST_F(InputPhaseTest, ModalLayerShieldsEverythingBehindIt) {
    Button* behind = button_at(layer, {0, 0, 100, 100});
    int fired = 0;
    behind->pressed.connect([&] { ++fired; });
    auto* modal = add<ModalLayer>("Modal");
    Button* inside = button_at(modal, {500, 300, 100, 40}, "Inside");
    int inside_fired = 0;
    inside->pressed.connect([&] { ++inside_fired; });
    modal->popup();

    // The first click lands on the modal's backdrop above the button behind, the second on the
    // button inside it; neither gets through to the world.
    click({50, 50});
    click({550, 320});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(inside_fired, 1);
    EXPECT_TRUE(world->heard.empty());

    // Hiding the modal lifts the shield, and the same click now reaches the button.
    modal->hide();
    click({50, 50});
    EXPECT_EQ(fired, 1);
}

TEST_F(InputPhaseTest, BackdropPressOfAnyButtonDismissesOnlyWhenAsked) {
    auto* modal = add<ModalLayer>("Modal");
    Button* inside = button_at(modal, {500, 300, 100, 40}, "Inside");
    int dismissed = 0;
    modal->dismissed.connect([&] { ++dismissed; });
    modal->popup();
    // Backdrop presses are swallowed by default without dismissing.
    send(InputEvent::mouse_button(MOUSE_RIGHT, true, {50, 50}));
    EXPECT_EQ(dismissed, 0);

    modal->set_close_on_backdrop(true);
    // Dismissing only emits the signal and does not hide the layer: it is still there to take the
    // second and third press, which is how the count reaches 3 while the world hears nothing.
    for (int button : {MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE}) {
        send(InputEvent::mouse_button(button, true, {50, 50}));
        send(InputEvent::mouse_button(button, false, {50, 50}));
    }
    click({550, 320});
    EXPECT_EQ(dismissed, 3);
    EXPECT_TRUE(world->heard.empty());
    (void)inside;
}

TEST_F(InputPhaseTest, PausedGameStopsPausableControlsButNotExemptOnes) {
    Button* normal = button_at(layer, {0, 0, 100, 40}, "Normal");
    auto* panel_layer = tree.root()->make_child<CanvasLayer>("Settings");
    // Set on the layer, not on the button, so the button has to inherit its exemption from its
    // parent.
    panel_layer->set_process_mode(ProcessMode::ALWAYS);
    Button* settings = button_at(panel_layer, {0, 100, 100, 40}, "Slider");
    int normal_fired = 0, settings_fired = 0;
    normal->pressed.connect([&] { ++normal_fired; });
    settings->pressed.connect([&] { ++settings_fired; });
    tree.set_paused(true);
    click({10, 10});
    click({10, 110});
    EXPECT_EQ(normal_fired, 0);
    EXPECT_EQ(settings_fired, 1);
}

// A pinch goes to the control under the fingers' midpoint, in its own coordinates; one
// over no control is left to the world, and neither moves the pointer.
TEST_F(InputPhaseTest, APinchReachesTheControlUnderItsCentre) {
    struct Pinchable : Control {
        Pinchable() : Control("Pinchable") {}
        // Returning true keeps the pinch from the world; other events are declined and not
        // recorded.
        bool gui_input(const InputEvent& e) override {
            if (e.type != InputType::PINCH) return false;
            heard.push_back(e);
            return true;
        }
        std::vector<InputEvent> heard;
    };
    auto* target = add<Pinchable>();
    target->set_position({100, 100});
    target->set_size({200, 100});
    // Parks the pointer at (5, 5), outside the target, so the last check can tell whether a pinch
    // moved it. The world's list is cleared afterwards so that it starts empty.
    send(InputEvent::mouse_motion({5, 5}, {}, 0));
    world->heard.clear();

    send(InputEvent::pinch(0.5f, {150, 130}));
    ASSERT_EQ(target->heard.size(), 1u);
    EXPECT_FLOAT_EQ(target->heard[0].pinch_factor, 0.5f);
    // The canvas point (150, 130) less the target's corner (100, 100) is (50, 30).
    EXPECT_EQ(target->heard[0].position, Vec2(50, 30));
    EXPECT_TRUE(world->heard.empty());

    send(InputEvent::pinch(2.0f, {500, 500}));
    EXPECT_EQ(target->heard.size(), 1u);
    ASSERT_EQ(world->heard.size(), 1u);
    EXPECT_EQ(world->heard[0].type, InputType::PINCH);
    EXPECT_EQ(gui->pointer_position(), Vec2(5, 5));
}

}  // namespace
}  // namespace engine::test
