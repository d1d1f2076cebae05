/*
 * Sorts SDL events by type and appends the matching engine events, with positions mapped through
 * the fit given to set_view. Mouse, wheel, key and text events are translated on the spot. Fingers
 * need memory: each one holds a slot in fingers_ from down to up, and the slot number is the touch
 * index the game sees. primary_ names the slot that also acts as the mouse, and pinch_distance_ is
 * the baseline for the next pinch factor, so down, motion and up must arrive in order.
 */
#include "engine/platform/input_translator.h"

#include <SDL.h>

namespace engine {

namespace {

unsigned modifiers_of(Uint16 mod) {
    unsigned m = MOD_NONE;
    if (mod & KMOD_SHIFT) m |= MOD_SHIFT;
    if (mod & KMOD_CTRL) m |= MOD_CTRL;
    if (mod & KMOD_ALT) m |= MOD_ALT;
    if (mod & KMOD_GUI) m |= MOD_META;
    return m;
}

}  // namespace

void InputTranslator::set_view(const ViewFit& fit, ScreenSize window) {
    fit_ = fit;
    window_ = window;
}

void InputTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse_button(e, out);
            break;
        case SDL_MOUSEMOTION:
            mouse_motion(e, out);
            break;
        case SDL_MOUSEWHEEL:
            wheel(e, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e, out);
            break;
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::text_input(e.text.text));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e, out);
            break;
        case SDL_MULTIGESTURE:
            multigesture(out);
            break;
        default:
            break;
    }
}

void InputTranslator::mouse_button(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events speak for it
    Vec2 pos = window_to_canvas(Vec2(float(e.button.x), float(e.button.y)));
    bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
    // Only a press can be a double click, and a third quick click counts as one too because the
    // test is for two or more.
    out.push_back(
        InputEvent::mouse_button(e.button.button, pressed, pos, pressed && e.button.clicks >= 2));
}

void InputTranslator::mouse_motion(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    Vec2 at(float(e.motion.x), float(e.motion.y));
    Vec2 pos = window_to_canvas(at);
    // Maps the start of the move as well as its end, so the difference comes out in canvas units
    // rather than window units.
    Vec2 from = window_to_canvas(at - Vec2(float(e.motion.xrel), float(e.motion.yrel)));
    out.push_back(InputEvent::mouse_motion(pos, pos - from, e.motion.state));
}

void InputTranslator::wheel(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
    Vec2 steps(e.wheel.preciseX, e.wheel.preciseY);
    // SDL reports reversed steps when the system flips scrolling; negating them gives the same
    // sign for both settings.
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
    Vec2 pos = window_to_canvas(Vec2(float(e.wheel.mouseX), float(e.wheel.mouseY)));
    out.push_back(InputEvent::wheel_event(steps, pos));
}

void InputTranslator::key(const SDL_Event& e, std::vector<InputEvent>& out) {
    out.push_back(InputEvent::key(e.key.keysym.sym, e.key.keysym.scancode, e.type == SDL_KEYDOWN,
                                  e.key.repeat != 0, modifiers_of(e.key.keysym.mod)));
}

void InputTranslator::finger(const SDL_Event& e, std::vector<InputEvent>& out) {
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
    Vec2 window_point(e.tfinger.x * float(window_.width), e.tfinger.y * float(window_.height));
    Vec2 pos = window_to_canvas(window_point);
    if (e.type == SDL_FINGERDOWN)
        finger_down(e.tfinger.fingerId, pos, out);
    else if (e.type == SDL_FINGERMOTION)
        finger_motion(e.tfinger.fingerId, pos, out);
    else
        finger_up(e.tfinger.fingerId, pos, out);
}

int InputTranslator::finger_index(int64_t id) const {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        // The down test matters because a released slot keeps its old id.
        if (fingers_[i].down && fingers_[i].id == id) return i;
    }
    return -1;
}

int InputTranslator::touches_down() const {
    int n = 0;
    for (const Finger& f : fingers_) n += f.down ? 1 : 0;
    return n;
}

void InputTranslator::finger_down(int64_t id, Vec2 pos, std::vector<InputEvent>& out) {
    // A second down for a tracked finger is dropped, and so is a finger that finds all slots
    // taken. Its later motion and up then find no slot and are ignored as well.
    if (finger_index(id) >= 0) return;
    int index = -1;
    for (int i = 0; i < MAX_TOUCHES && index < 0; ++i) {
        if (!fingers_[i].down) index = i;
    }
    if (index < 0) return;
    // Must be counted before the slot is filled. A finger landing while others are still down
    // never becomes primary, so once the primary lifts, the pointer rests until every finger is
    // up.
    bool first = touches_down() == 0;
    fingers_[index] = {true, id, pos};
    if (first) {
        primary_ = index;
        // The move comes first, with no button held, so the pointer is already at the touch when
        // the press arrives.
        InputEvent move = InputEvent::mouse_motion(pos, {}, 0);
        move.from_touch = true;
        out.push_back(move);
        InputEvent press = InputEvent::mouse_button(MOUSE_LEFT, true, pos);
        press.from_touch = true;
        out.push_back(press);
    }
    out.push_back(InputEvent::touch(index, TouchPhase::PRESSED, pos));
    Vec2 a, b;
    // Measured afresh whenever a finger lands or lifts; otherwise the next factor could compare
    // the distances of two different pairs.
    pinch_distance_ = pinch_pair(a, b) ? a.distance_to(b) : 0.0f;
}

void InputTranslator::finger_motion(int64_t id, Vec2 pos, std::vector<InputEvent>& out) {
    int index = finger_index(id);
    if (index < 0) return;
    Vec2 rel = pos - fingers_[index].position;
    fingers_[index].position = pos;
    if (index == primary_) {
        InputEvent move = InputEvent::mouse_motion(pos, rel, mouse_button_bit(MOUSE_LEFT));
        move.from_touch = true;
        out.push_back(move);
    }
    out.push_back(InputEvent::touch(index, TouchPhase::DRAG, pos, rel));
}

void InputTranslator::finger_up(int64_t id, Vec2 pos, std::vector<InputEvent>& out) {
    int index = finger_index(id);
    if (index < 0) return;
    fingers_[index].down = false;
    if (index == primary_) {
        primary_ = -1;
        InputEvent release = InputEvent::mouse_button(MOUSE_LEFT, false, pos);
        release.from_touch = true;
        out.push_back(release);
    }
    out.push_back(InputEvent::touch(index, TouchPhase::RELEASED, pos));
    Vec2 a, b;
    pinch_distance_ = pinch_pair(a, b) ? a.distance_to(b) : 0.0f;
}

// Takes the first two occupied slots in index order, so further fingers do not count. With a
// single finger down it fills a and still returns false.
bool InputTranslator::pinch_pair(Vec2& a, Vec2& b) const {
    int found = 0;
    for (const Finger& f : fingers_) {
        if (!f.down) continue;
        (found == 0 ? a : b) = f.position;
        if (++found == 2) return true;
    }
    return false;
}

// SDL's own gesture numbers are normalised to the touch device and averaged
// around the centroid; the factor is measured here from the fingers we track,
// against the distance at the last pinch report.
void InputTranslator::multigesture(std::vector<InputEvent>& out) {
    Vec2 a, b;
    if (!pinch_pair(a, b)) return;
    float distance = a.distance_to(b);
    // Without a usable baseline there is nothing to divide by, so this call only stores one.
    // Otherwise fingers going from 100 to 150 apart give a factor of 1.5.
    if (pinch_distance_ <= 0.0f || distance <= 0.0f) {
        pinch_distance_ = distance;
        return;
    }
    float factor = distance / pinch_distance_;
    pinch_distance_ = distance;
    if (factor != 1.0f) out.push_back(InputEvent::pinch(factor, (a + b) * 0.5f));
}

}  // namespace engine
