#pragma once
// One input event as the platform hands it to the scene tree. A flat struct:
// `type` says which fields mean something. Positions are in logical canvas
// coordinates. Touches also arrive as left-button events with `from_touch`.

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class InputType { MOUSE_BUTTON, MOUSE_MOTION, WHEEL, TOUCH, PINCH, KEY, TEXT };

enum MouseButton : int {
    MOUSE_LEFT = 1,
    MOUSE_MIDDLE = 2,
    MOUSE_RIGHT = 3,
};

// Bits of `button_mask`: bit (button - 1).
constexpr unsigned mouse_button_bit(int button) {
    return button > 0 ? 1u << (button - 1) : 0u;
}

enum class TouchPhase { PRESSED, RELEASED, DRAG };

enum KeyModifier : unsigned {
    MOD_NONE = 0,
    MOD_SHIFT = 1u << 0,
    MOD_CTRL = 1u << 1,
    MOD_ALT = 1u << 2,
    MOD_META = 1u << 3,
};

struct InputEvent {
    InputType type = InputType::MOUSE_MOTION;
    // Set by whoever consumed the event; later phases skip it.
    bool handled = false;

    // Mouse button, motion, wheel and touch: where it happened.
    Vec2 position;

    // Mouse button; `pressed` is also the key state for KEY.
    int button = 0;
    bool pressed = false;
    bool double_click = false;
    // A mouse event the platform made from a touch.
    bool from_touch = false;

    // Motion (and touch drag): movement since the last event, buttons held.
    Vec2 relative;
    unsigned button_mask = 0;

    // Wheel steps; positive dy scrolls up (away from the user).
    Vec2 wheel;

    // Touch.
    int touch_index = 0;
    TouchPhase touch_phase = TouchPhase::PRESSED;

    // Pinch: factor of the distance between fingers since the last event (> 1 spreads).
    float pinch_factor = 1.0f;

    // Key: SDL's scancode and keycode values, which the platform passes as they are.
    int scancode = 0;
    int keycode = 0;
    bool repeat = false;
    unsigned modifiers = MOD_NONE;

    // Text input, UTF-8.
    std::string text;

    bool is_button_press(int which = MOUSE_LEFT) const {
        return type == InputType::MOUSE_BUTTON && pressed && button == which;
    }
    bool is_button_release(int which = MOUSE_LEFT) const {
        return type == InputType::MOUSE_BUTTON && !pressed && button == which;
    }
    bool is_pointer() const {
        return type == InputType::MOUSE_BUTTON || type == InputType::MOUSE_MOTION ||
               type == InputType::WHEEL || type == InputType::TOUCH;
    }
    bool is_key_press(int key) const { return type == InputType::KEY && pressed && keycode == key; }

    static InputEvent mouse_button(int button, bool pressed, Vec2 position,
                                   bool double_click = false) {
        InputEvent e;
        e.type = InputType::MOUSE_BUTTON;
        e.button = button;
        e.pressed = pressed;
        e.position = position;
        e.double_click = double_click;
        return e;
    }
    static InputEvent mouse_motion(Vec2 position, Vec2 relative, unsigned button_mask = 0) {
        InputEvent e;
        e.type = InputType::MOUSE_MOTION;
        e.position = position;
        e.relative = relative;
        e.button_mask = button_mask;
        return e;
    }
    static InputEvent wheel_event(Vec2 steps, Vec2 position) {
        InputEvent e;
        e.type = InputType::WHEEL;
        e.wheel = steps;
        e.position = position;
        return e;
    }
    static InputEvent touch(int index, TouchPhase phase, Vec2 position, Vec2 relative = {}) {
        InputEvent e;
        e.type = InputType::TOUCH;
        e.touch_index = index;
        e.touch_phase = phase;
        e.pressed = phase != TouchPhase::RELEASED;
        e.position = position;
        e.relative = relative;
        return e;
    }
    static InputEvent pinch(float factor, Vec2 center) {
        InputEvent e;
        e.type = InputType::PINCH;
        e.pinch_factor = factor;
        e.position = center;
        return e;
    }
    static InputEvent key(int keycode, int scancode, bool pressed, bool repeat = false,
                          unsigned modifiers = MOD_NONE) {
        InputEvent e;
        e.type = InputType::KEY;
        e.keycode = keycode;
        e.scancode = scancode;
        e.pressed = pressed;
        e.repeat = repeat;
        e.modifiers = modifiers;
        return e;
    }
    static InputEvent text_input(std::string utf8) {
        InputEvent e;
        e.type = InputType::TEXT;
        e.text = std::move(utf8);
        return e;
    }
};

}  // namespace engine
