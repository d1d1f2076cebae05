/*
 * Builds SDL events by hand, passes them to one InputTranslator and checks which engine events
 * come out, in what order and at what canvas position. The fixture first gives the translator a
 * view, since positions can't be mapped without one, and run() then returns the output of a single
 * event. The translator remembers which fingers are down between calls, so the order of the events
 * inside a test matters: a drag or a lift means something only after its press.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/input_translator.h"

namespace engine {
namespace {

// Takes x and y as fractions of the window, as SDL reports fingers, not as pixels. In the
// fixture's window 0.5, 0.5 is pixel 960, 540, which at 1.5× is canvas point 640, 360.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Takes window pixels, unlike finger(). The default which of 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event button(Uint32 type, int x, int y, Uint8 clicks = 1, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    e.button.which = which;
    return e;
}

class InputTranslatorTest : public testing::Test {
  protected:
    // A 1920 × 1080 window showing the 1280 × 720 canvas at 1.5×.
    void SetUp() override { t.set_view(fit_canvas(1280, 720, 1920, 1080), {1920, 1080}); }

    // The list is new on each call, so a size check counts the events of this one input, while t
    // carries its finger state over.
    std::vector<InputEvent> run(const SDL_Event& e) {
        std::vector<InputEvent> out;
        t.translate(e, out);
        return out;
    }

    InputTranslator t;
};

TEST_F(InputTranslatorTest, FirstFingerActsAsTheLeftButton) {
    // The SDL finger id is an arbitrary number; 77 has to come out as touch index 0, the first
    // free one.
    auto down = run(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0].type, InputType::MOUSE_MOTION);
    EXPECT_TRUE(down[1].is_button_press(MOUSE_LEFT));
    EXPECT_TRUE(down[1].from_touch);
    EXPECT_EQ(down[1].position, Vec2(640, 360));
    EXPECT_EQ(down[2].type, InputType::TOUCH);
    EXPECT_EQ(down[2].touch_index, 0);
    EXPECT_EQ(down[2].touch_phase, TouchPhase::PRESSED);

    // A quarter of the window's width is 480 pixels, and 480 / 1.5 gives the 320 canvas units of
    // relative motion.
    auto drag = run(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    ASSERT_EQ(drag.size(), 2u);
    EXPECT_EQ(drag[0].type, InputType::MOUSE_MOTION);
    EXPECT_TRUE(drag[0].from_touch);
    EXPECT_EQ(drag[0].button_mask, mouse_button_bit(MOUSE_LEFT));
    EXPECT_EQ(drag[0].relative, Vec2(320, 0));
    EXPECT_EQ(drag[1].touch_phase, TouchPhase::DRAG);

    auto up = run(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    ASSERT_EQ(up.size(), 2u);
    EXPECT_TRUE(up[0].is_button_release(MOUSE_LEFT));
    EXPECT_TRUE(up[0].from_touch);
    EXPECT_EQ(up[0].position, Vec2(960, 360));
    EXPECT_EQ(up[1].touch_phase, TouchPhase::RELEASED);
    EXPECT_EQ(t.touches_down(), 0);
}

TEST_F(InputTranslatorTest, SecondFingerGivesTouchesAndPinchButNoPointer) {
    run(finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f));
    auto second = run(finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].touch_index, 1);

    auto spread = run(finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f));
    ASSERT_EQ(spread.size(), 1u);  // not the pointer finger: no motion
    // The gesture carries no distance or centre of its own, so the factor and position must come
    // from the finger positions the translator has stored. The centre lies midway between 0.4 and
    // 0.8, at 0.6 of the width.
    SDL_Event gesture{};
    gesture.type = SDL_MULTIGESTURE;
    auto pinch = run(gesture);
    ASSERT_EQ(pinch.size(), 1u);
    EXPECT_EQ(pinch[0].type, InputType::PINCH);
    EXPECT_NEAR(pinch[0].pinch_factor, 2.0f, 1e-4);  // 0.2 apart became 0.4
    EXPECT_NEAR(pinch[0].position.x, 0.6f * 1280, 1e-2);

    // The pointer finger lifts first: its release ends the press, and the
    // remaining finger never becomes a phantom press.
    auto up1 = run(finger(SDL_FINGERUP, 1, 0.4f, 0.5f));
    EXPECT_TRUE(up1[0].is_button_release());
    auto move2 = run(finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f));
    ASSERT_EQ(move2.size(), 1u);
    EXPECT_EQ(move2[0].type, InputType::TOUCH);
    auto up2 = run(finger(SDL_FINGERUP, 2, 0.7f, 0.5f));
    ASSERT_EQ(up2.size(), 1u);
    EXPECT_EQ(up2[0].type, InputType::TOUCH);
    // With both fingers lifted there is no pair left to measure, so a late gesture yields nothing.
    EXPECT_TRUE(run(gesture).empty());
}

TEST_F(InputTranslatorTest, UnknownFingersAndSdlTouchCopiesAreIgnored) {
    EXPECT_TRUE(run(finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f)).empty());
    EXPECT_TRUE(run(finger(SDL_FINGERUP, 9, 0.1f, 0.1f)).empty());
    // SDL repeats a touch as a mouse event under this id. Translating both would press the button
    // twice for one tap.
    EXPECT_TRUE(run(button(SDL_MOUSEBUTTONDOWN, 5, 5, 1, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(InputTranslatorTest, MouseEventsMapThroughTheFit) {
    auto press = run(button(SDL_MOUSEBUTTONDOWN, 1920, 0, 2));
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0].position, Vec2(1280, 0));
    EXPECT_TRUE(press[0].double_click);
    EXPECT_FALSE(press[0].from_touch);

    // The fit is 608 pixels wide, which leaves a bar of (1920 - 608) / 2 = 656 on the left, so
    // window x 656 is canvas x 0. Relative motion is scaled but not shifted by the bar: 54 * 1280
    // / 1080 = 64.
    t.set_view(fit_canvas(720, 1280, 1920, 1080), {1920, 1080});  // portrait, bars at the sides
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 656;
    motion.motion.y = 1080;
    motion.motion.xrel = 0;
    motion.motion.yrel = 54;
    motion.motion.state = SDL_BUTTON_LMASK;
    auto moved = run(motion);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0].position.x, 0.0f, 1e-3);
    EXPECT_NEAR(moved[0].position.y, 1280.0f, 1e-3);
    EXPECT_NEAR(moved[0].relative.y, 64.0f, 1e-3);
    EXPECT_EQ(moved[0].button_mask, mouse_button_bit(MOUSE_LEFT));
}

TEST_F(InputTranslatorTest, KeysWheelAndText) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_v;
    k.key.keysym.scancode = SDL_SCANCODE_V;
    k.key.keysym.mod = KMOD_LCTRL;
    k.key.repeat = 1;
    // A repeated key still counts as a press and is told apart by its repeat flag. The left Ctrl
    // key becomes plain MOD_CTRL, without its side.
    auto key = run(k);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_TRUE(key[0].is_key_press(SDLK_v));
    EXPECT_EQ(key[0].scancode, SDL_SCANCODE_V);
    EXPECT_TRUE(key[0].repeat);
    EXPECT_EQ(key[0].modifiers, MOD_CTRL);

    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.preciseY = 1.0f;
    // A flipped direction means the system has reversed the sign, so a step of 1 has to come out
    // as -1.
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    w.wheel.mouseX = 960;
    w.wheel.mouseY = 540;
    auto wheel = run(w);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].wheel, Vec2(0, -1));
    EXPECT_EQ(wheel[0].position, Vec2(640, 360));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by that array's size.
    SDL_strlcpy(text.text.text, "咖啡", sizeof(text.text.text));
    auto typed = run(text);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].text, "咖啡");
}

}  // namespace
}  // namespace engine
