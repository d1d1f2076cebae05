/*
 * Plays a parsed script against a running App by sending SDL events and calling the app directly.
 * The app's frame_started signal drives step, which runs commands until one asks for the frame to
 * pass. A handler's Outcome decides: NEXT goes on within the same frame, AGAIN calls the same
 * command next frame, and NEXT_FRAME finishes it and leaves the following one for the next frame.
 * Progress inside a command lives in phase_, the counters and from_/to_, so a handler can pick up
 * where it left off. The first failure sets failed_, prints the report and quits the app.
 */
#include "engine/platform/script_runner.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/automatable.h"
#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"

namespace engine {

namespace {

// Two fingers of a pinch start this far apart, in canvas units.
constexpr float PINCH_START_DISTANCE = 160.0f;
// Finger events and the pinch gesture carry the same device id, so they read as coming from one
// touch screen.
constexpr SDL_TouchID SCRIPT_TOUCH_DEVICE = 1;
constexpr double NUMBER_TOLERANCE = 0.001;
// SDL's text event holds at most this many bytes, its terminator included.
constexpr size_t TEXT_EVENT_BYTES = SDL_TEXTINPUTEVENT_TEXT_SIZE;

// Looser than the parser's to_number: strtod skips leading blanks, so a property shown as "1, 2"
// still matches an expected "1,2".
std::optional<double> number_of(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Numbers, and "x,y" pairs of numbers, compare within a tolerance; anything else exactly.
bool values_match(const std::string& expected, const std::string& seen) {
    // Equal strings pass before any number is read, so this is the way for words such as "idle" to
    // match.
    if (expected == seen) return true;
    // Cuts at commas and keeps empty parts: "1,2" gives two parts, "a," gives "a" and an empty
    // one, and a text without a comma gives itself.
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t comma; (comma = s.find(',', start)) != std::string::npos; start = comma + 1)
            parts.push_back(s.substr(start, comma - start));
        parts.push_back(s.substr(start));
        return parts;
    };
    auto a = split(expected), b = split(seen);
    if (a.size() != b.size()) return false;
    // Each pair of parts must be numbers close enough: "0.5,1" matches "0.5004,1", but "0.5,1" and
    // "0.502,1" differ by too much.
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = number_of(a[i]), y = number_of(b[i]);
        if (!x || !y || std::fabs(*x - *y) > NUMBER_TOLERANCE) return false;
    }
    return true;
}

std::string in_quotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Cuts UTF-8 text into pieces that fit a text event, never inside a character.
std::vector<std::string> text_pieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        // Leaves one byte of the event for the terminator.
        size_t end = std::min(text.size(), start + TEXT_EVENT_BYTES - 1);
        // UTF-8 bytes of the form 10xxxxxx continue a character, so the cut moves back until the
        // next piece would begin with a first byte. With room for 31 bytes and a two-byte
        // character at bytes 30 and 31, the cut moves from 31 to 30.
        while (end < text.size() && end > start &&
               (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        // A run of nothing but continuation bytes, which is not valid UTF-8, would move the cut
        // back to the start; cutting at full length instead keeps the loop moving.
        if (end == start) end = std::min(text.size(), start + TEXT_EVENT_BYTES - 1);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace

ScriptRunner::ScriptRunner(App& app, Script script, bool quit_at_end)
    : app_(app), script_(std::move(script)), quit_at_end_(quit_at_end) {
    connection_ = app_.frame_started.connect([this] { step(); });
}

// Called once per frame_started signal. For a click followed by an assertion, the press goes out
// in the first frame, the release in the second, and the assertion runs in the third, after the
// app has had a frame to react.
void ScriptRunner::step() {
    if (failed_) return;
    if (finished()) {
        // The last command's input was read in the frame before this one.
        if (quit_at_end_ && !app_.quitting()) app_.quit(0);
        return;
    }
    // Several commands may run in one frame, as assertions return NEXT. The quitting test stops
    // the script right behind a command that ended the app.
    while (!finished() && !failed_ && !app_.quitting()) {
        Outcome outcome = run(script_.commands[next_]);
        // failed_ is tested before the outcome, so handlers may return anything after a failure.
        if (failed_ || outcome == Outcome::AGAIN) return;
        ++next_;
        // The handlers count on starting from zero, so the progress of the finished command is
        // cleared before the next one runs.
        phase_ = 0;
        frames_ = 0;
        game_seconds_ = 0;
        real_seconds_ = 0;
        if (outcome == Outcome::NEXT_FRAME) return;
    }
}

// Sorts ops into handlers, some of which treat one op as their `default` case: window quits there,
// and check compares a property. A new op added to such a group needs its own case in the handler
// as well.
ScriptRunner::Outcome ScriptRunner::run(const ScriptCommand& c) {
    using O = ScriptOp;
    switch (c.op) {
        case O::CLICK:
        case O::DOUBLE_CLICK:
        case O::PRESS:
        case O::RELEASE:
        case O::MOVE:
        case O::WHEEL:
            return pointer(c);
        case O::DRAG:
        case O::HOLD:
            return gesture(c);
        case O::TOUCH:
        case O::TOUCH_DOWN:
        case O::TOUCH_MOVE:
        case O::TOUCH_UP:
            return touch(c);
        case O::PINCH:
            return pinch(c);
        case O::TYPE:
        case O::KEY:
        case O::KEY_DOWN:
        case O::KEY_UP:
            return keys(c);
        case O::CLIPBOARD_SET:
        case O::RESIZE:
        case O::PORTRAIT:
        case O::BACKGROUND:
        case O::SCREENSHOT:
        case O::CLOSE_WINDOW:
        case O::QUIT:
            return window(c);
        case O::WAIT:
        case O::WAIT_FRAMES:
            return waits(c);
        case O::ASSERT_CLIPBOARD:
        case O::ASSERT_VISIBLE:
        case O::ASSERT_HIDDEN:
        case O::ASSERT_TEXT:
        case O::ASSERT_PROP:
            return check(c);
        case O::CALL:
            return call(c);
    }
    return Outcome::NEXT;
}

ScriptRunner::Outcome ScriptRunner::pointer(const ScriptCommand& c) {
    Vec2 at;
    // The target is looked up once, at the start. A node that moves while a click is under way
    // still gets its release where it was pressed. The motion goes first, so the pointer is
    // already there when the button event arrives.
    if (phase_ == 0) {
        if (!locate(c, c.target, at)) return Outcome::NEXT;
        from_ = at;
        push_motion(at);
    }
    switch (c.op) {
        case ScriptOp::PRESS:
            push_button(from_, c.button, true);
            return Outcome::NEXT_FRAME;
        case ScriptOp::RELEASE:
            push_button(from_, c.button, false);
            return Outcome::NEXT_FRAME;
        case ScriptOp::MOVE:
            return Outcome::NEXT_FRAME;
        case ScriptOp::WHEEL: {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            // The whole steps lose their fraction: an amount of 0.5 gives 0 here and 0.5 in the
            // precise field.
            e.wheel.x = int(c.amount.x);
            e.wheel.y = int(c.amount.y);
            e.wheel.preciseX = c.amount.x;
            e.wheel.preciseY = c.amount.y;
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            e.wheel.mouseX = int(pointer_at_.x);
            e.wheel.mouseY = int(pointer_at_.y);
            push(e);
            return Outcome::NEXT_FRAME;
        }
        default:
            break;
    }
    // A click presses in one frame and releases in the next, as a hand would.
    int last_phase = c.op == ScriptOp::DOUBLE_CLICK ? 3 : 1;
    // Even phases press and odd ones release. A double click runs through four frames: press and
    // release with a click count of 1, then both again with a count of 2.
    bool press = phase_ % 2 == 0;
    push_button(from_, c.button, press, phase_ >= 2 ? 2 : 1);
    // The old phase is compared and then raised: a single click returns AGAIN after phase 0 and
    // finishes after phase 1.
    if (phase_++ < last_phase) return Outcome::AGAIN;
    return Outcome::NEXT_FRAME;
}

// Drag and hold: press, then glide or stay while real time passes, then release.
ScriptRunner::Outcome ScriptRunner::gesture(const ScriptCommand& c) {
    if (phase_ == 0) {
        if (!locate(c, c.target, from_)) return Outcome::NEXT;
        to_ = from_;
        // Both ends are located before the button goes down, so a missing drop target fails
        // without leaving a button pressed. For a hold, `to_` stays equal to `from_`.
        if (c.op == ScriptOp::DRAG && !locate(c, c.to, to_)) return Outcome::NEXT;
        push_motion(from_);
        push_button(from_, SDL_BUTTON_LEFT, true);
        phase_ = 1;
        return Outcome::AGAIN;
    }
    if (phase_ == 1) {
        // Counts real time, not game time, from the frame after the press.
        real_seconds_ += app_.last_real_step();
        // A time of 0 counts as already over, which also avoids dividing by zero.
        double t = c.seconds > 0 ? std::min(1.0, real_seconds_ / c.seconds) : 1.0;
        // With a drag from (100, 100) to (300, 100) in 0.25 s, 0.05 s after the press t is 0.2 and
        // the pointer stands at (140, 100).
        if (c.op == ScriptOp::DRAG) push_motion(from_ + (to_ - from_) * float(t));
        if (t < 1.0) return Outcome::AGAIN;
        // At t = 1 the last motion has just reached the end; the release waits one more frame, so
        // the app sees the pointer arrive before the drop.
        phase_ = 2;
        return Outcome::AGAIN;
    }
    push_button(to_, SDL_BUTTON_LEFT, false);
    return Outcome::NEXT_FRAME;
}

// The down, move and up commands send one event each and leave the finger as it is, so a script
// can keep several fingers down across commands. A plain touch is a tap of finger 0 over two
// frames.
ScriptRunner::Outcome ScriptRunner::touch(const ScriptCommand& c) {
    if (phase_ == 0) {
        if (!locate(c, c.target, from_)) return Outcome::NEXT;
    }
    switch (c.op) {
        case ScriptOp::TOUCH_DOWN:
            push_finger(c.finger, from_, SDL_FINGERDOWN);
            break;
        case ScriptOp::TOUCH_MOVE:
            push_finger(c.finger, from_, SDL_FINGERMOTION);
            break;
        case ScriptOp::TOUCH_UP:
            push_finger(c.finger, from_, SDL_FINGERUP);
            break;
        default:
            if (phase_ == 0) {
                push_finger(0, from_, SDL_FINGERDOWN);
                phase_ = 1;
                return Outcome::AGAIN;
            }
            push_finger(0, from_, SDL_FINGERUP);
            break;
    }
    return Outcome::NEXT_FRAME;
}

// Two fingers either side of the target move apart (or together) over the
// given time; SDL reports a gesture after each move, as a touch screen does.
ScriptRunner::Outcome ScriptRunner::pinch(const ScriptCommand& c) {
    // Puts the fingers `distance` apart on a horizontal line through from_. The gesture event only
    // tells that two fingers moved; the distance itself has to be read from the two finger motions
    // sent before it.
    auto place = [this](float distance) {
        Vec2 half(distance * 0.5f, 0.0f);
        push_finger(0, from_ - half, SDL_FINGERMOTION);
        push_finger(1, from_ + half, SDL_FINGERMOTION);
        SDL_Event e{};
        e.type = SDL_MULTIGESTURE;
        e.mgesture.touchId = SCRIPT_TOUCH_DEVICE;
        e.mgesture.numFingers = 2;
        push(e);
    };
    Vec2 half(PINCH_START_DISTANCE * 0.5f, 0.0f);
    // A factor of 2 takes the fingers from 160 to 320 units apart, so each goes from 80 to 160
    // units off the target.
    float end_distance = PINCH_START_DISTANCE * float(c.factor);
    if (phase_ == 0) {
        if (!locate(c, c.target, from_)) return Outcome::NEXT;
        push_finger(0, from_ - half, SDL_FINGERDOWN);
        push_finger(1, from_ + half, SDL_FINGERDOWN);
        phase_ = 1;
        return Outcome::AGAIN;
    }
    if (phase_ == 1) {
        real_seconds_ += app_.last_real_step();
        double t = c.seconds > 0 ? std::min(1.0, real_seconds_ / c.seconds) : 1.0;
        place(PINCH_START_DISTANCE + (end_distance - PINCH_START_DISTANCE) * float(t));
        // The fingers lift a frame after their last move, as in a drag.
        if (t >= 1.0) phase_ = 2;
        return Outcome::AGAIN;
    }
    // The last move was made at t = 1, so the fingers lift exactly where it left them.
    Vec2 end_half(end_distance * 0.5f, 0.0f);
    push_finger(1, from_ + end_half, SDL_FINGERUP);
    push_finger(0, from_ - end_half, SDL_FINGERUP);
    return Outcome::NEXT_FRAME;
}

ScriptRunner::Outcome ScriptRunner::keys(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::TYPE:
            // A long text goes out as several events in the same frame, in order. An empty text
            // sends none but still takes up the frame.
            for (const std::string& piece : text_pieces(c.text)) push_text(piece);
            return Outcome::NEXT_FRAME;
        case ScriptOp::KEY_DOWN:
            push_key(c.key, true, c.flag);
            return Outcome::NEXT_FRAME;
        case ScriptOp::KEY_UP:
            push_key(c.key, false, false);
            return Outcome::NEXT_FRAME;
        default:
            break;
    }
    // A plain key is down for one frame and comes up in the next; the repeat flag marks the press
    // only.
    if (phase_ == 0) {
        push_key(c.key, true, c.flag);
        phase_ = 1;
        return Outcome::AGAIN;
    }
    push_key(c.key, false, false);
    return Outcome::NEXT_FRAME;
}

ScriptRunner::Outcome ScriptRunner::window(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::CLIPBOARD_SET:
            // A failure needs no special outcome, since step sees failed_ and stops.
            if (!app_.set_clipboard_text(c.text)) fail(c, "to set the clipboard");
            return Outcome::NEXT;
        case ScriptOp::RESIZE:
            app_.set_window_size({c.count, c.count2});
            return Outcome::NEXT_FRAME;
        case ScriptOp::PORTRAIT:
            app_.set_portrait(c.flag);
            return Outcome::NEXT_FRAME;
        case ScriptOp::BACKGROUND:
            // The loop stands still while away; only the wall clock moves on.
            app_.enter_background();
            // The clock has to move between the two calls, so that on coming back the app finds
            // the time away already passed.
            app_.advance_wall_clock(c.seconds);
            app_.enter_foreground();
            return Outcome::NEXT_FRAME;
        case ScriptOp::SCREENSHOT:
            if (!app_.capture_frame().save_png(c.text)) fail(c, "to write " + in_quotes(c.text));
            return Outcome::NEXT;
        case ScriptOp::CLOSE_WINDOW:
            push_close();
            return Outcome::NEXT_FRAME;
        default:
            app_.quit(0);
            return Outcome::NEXT;
    }
}

// Waiting for 3 frames counts the current one as the first: the calls return AGAIN, AGAIN,
// NEXT_FRAME, and the next command runs three frames after the wait began.
ScriptRunner::Outcome ScriptRunner::waits(const ScriptCommand& c) {
    if (c.op == ScriptOp::WAIT_FRAMES) {
        if (c.count <= 0) return Outcome::NEXT;
        return ++frames_ >= c.count ? Outcome::NEXT_FRAME : Outcome::AGAIN;
    }
    if (c.seconds <= 0) return Outcome::NEXT;
    // The step this frame is about to take counts towards the wait.
    game_seconds_ += app_.last_step();
    // The small slack absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1,
    // which would otherwise cost an extra frame.
    return game_seconds_ >= c.seconds - 1e-9 ? Outcome::NEXT_FRAME : Outcome::AGAIN;
}

ScriptRunner::Outcome ScriptRunner::check(const ScriptCommand& c) {
    // The clipboard belongs to no node, so it is handled before the path lookup, which would fail
    // on this command's empty path.
    if (c.op == ScriptOp::ASSERT_CLIPBOARD) {
        std::string seen = app_.clipboard_text();
        if (seen != c.text) fail(c, "clipboard " + in_quotes(c.text) + ", saw " + in_quotes(seen));
        return Outcome::NEXT;
    }
    // A missing node fails the other assertions, assert_hidden among them: hidden means there but
    // not shown.
    Node* node = find(c.target.path);
    if (!node) {
        fail(c, "a node at " + c.target.path + ", saw none");
        return Outcome::NEXT;
    }
    switch (c.op) {
        case ScriptOp::ASSERT_VISIBLE:
        case ScriptOp::ASSERT_HIDDEN: {
            bool want = c.op == ScriptOp::ASSERT_VISIBLE;
            bool seen = shown(node);
            if (seen != want)
                fail(c, c.target.path + (want ? " visible" : " hidden") + ", saw it " +
                            (seen ? "visible" : "hidden"));
            break;
        }
        case ScriptOp::ASSERT_TEXT: {
            auto* a = dynamic_cast<Automatable*>(node);
            std::string seen = a ? a->automation_text() : std::string();
            if (!a)
                fail(c, c.target.path + " to show a text, saw a node that shows none");
            else if (seen != c.text)
                fail(c, in_quotes(c.text) + ", saw " + in_quotes(seen));
            break;
        }
        default: {
            auto* a = dynamic_cast<Automatable*>(node);
            // A node that is not Automatable and one that does not know the property end in the
            // same report.
            auto seen = a ? a->automation_property(c.name) : std::nullopt;
            if (!seen)
                fail(c, c.target.path + " to have " + c.name + ", saw no such property");
            else if (!values_match(c.text, *seen))
                fail(c, c.name + " " + in_quotes(c.text) + ", saw " + in_quotes(*seen));
            break;
        }
    }
    return Outcome::NEXT;
}

ScriptRunner::Outcome ScriptRunner::call(const ScriptCommand& c) {
    Node* node = find(c.target.path);
    // dynamic_cast of a null pointer gives null, so the cast may stand before the test for a
    // missing node.
    auto* a = dynamic_cast<Automatable*>(node);
    if (!node)
        fail(c, "a node at " + c.target.path + ", saw none");
    else if (!a || !a->automation_call(c.name, c.text))
        fail(c, c.target.path + " to offer " + c.name + ", saw no such action");
    // What the action changed is seen from the next frame on.
    return Outcome::NEXT_FRAME;
}

// `what` has to read on from "expected", as in "script:12: expected a node at /root/x, saw none".
// The source line is printed below it. Setting failed_ keeps later frames from running further
// commands.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
    failed_ = true;
    failure_ = script_.name + ":" + std::to_string(c.line) + ": expected " + what;
    std::fprintf(stderr, "%s\n    %s\n", failure_.c_str(), c.source.c_str());
    app_.quit(FAILED_EXIT_CODE);
}

// Turns a target into canvas coordinates. On false the failure has already been reported and `at`
// is not set, so callers just return. A point is taken as given, without asking whether anything
// is there.
bool ScriptRunner::locate(const ScriptCommand& c, const ScriptTarget& t, Vec2& at) {
    if (t.is_point) {
        at = t.point;
        return true;
    }
    Node* node = find(t.path);
    if (!node) {
        fail(c, "a node at " + t.path + ", saw none");
        return false;
    }
    auto* a = dynamic_cast<Automatable*>(node);
    if (!a) {
        fail(c, t.path + " to have a place on the canvas, saw a node without one");
        return false;
    }
    // A player cannot reach what is not shown.
    if (!shown(node)) {
        fail(c, t.path + " visible to reach it, saw it hidden");
        return false;
    }
    // A node is reached at the middle of the rectangle it reports, so that place is what the app's
    // own hit test gets to see.
    at = a->automation_rect().center();
    return true;
}

Node* ScriptRunner::find(const std::string& path) const {
    // rfind from position 0 only tests whether the path begins with a slash. Other paths start at
    // the scene root, and with no scene loaded the result is null.
    if (path.rfind("/", 0) == 0) return app_.tree().root()->get_node(path);
    Node* base = app_.scene_root();
    return base ? base->get_node(path) : nullptr;
}

// Walks up to the nearest canvas item, whose is_visible_in_tree decides the answer. A plain node
// without a look of its own is thus hidden along with the item that holds it. Canvas layers met
// before that item can hide the node too; with neither on the way up, being in the tree is enough.
bool ScriptRunner::shown(const Node* node) {
    if (!node->is_inside_tree()) return false;
    for (const Node* n = node; n; n = n->get_parent()) {
        if (n->is_canvas_item()) return static_cast<const CanvasItem*>(n)->is_visible_in_tree();
        if (n->is_canvas_layer() && !static_cast<const CanvasLayer*>(n)->is_visible()) return false;
    }
    return true;
}

// SDL copies the event into its queue, so callers can pass a local one. A refused event is only
// logged and the script goes on; a later assertion may then fail because of it.
void ScriptRunner::push(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0)
        log_warn("ScriptRunner", std::string("cannot send an event: ") + SDL_GetError());
}

// What SDL sends when the window manager closes the last window.
void ScriptRunner::push_close() {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = window_id();
    push(close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
}

Vec2 ScriptRunner::to_window(Vec2 canvas_point) const {
    return app_.screen().canvas_to_window(canvas_point);
}

uint32_t ScriptRunner::window_id() const {
    return SDL_GetWindowID(app_.screen().window());
}

void ScriptRunner::push_motion(Vec2 canvas_point) {
    Vec2 w = to_window(canvas_point);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_id();
    e.motion.x = int(std::lround(w.x));
    e.motion.y = int(std::lround(w.y));
    // Relative motion is measured from the last place sent, so pointer_at_ may only be updated
    // afterwards. Going from (100, 50) to (130, 45) gives 30 and -5. The rounded place is stored,
    // which keeps the steps adding up to the absolute position.
    e.motion.xrel = e.motion.x - int(pointer_at_.x);
    e.motion.yrel = e.motion.y - int(pointer_at_.y);
    e.motion.state = buttons_held_;
    pointer_at_ = Vec2(float(e.motion.x), float(e.motion.y));
    push(e);
}

// Does not move the pointer, so callers send the motion to the same place beforehand.
void ScriptRunner::push_button(Vec2 canvas_point, int button, bool pressed, int clicks) {
    Vec2 w = to_window(canvas_point);
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window_id();
    e.button.button = Uint8(button);
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = Uint8(clicks);
    e.button.x = int(std::lround(w.x));
    e.button.y = int(std::lround(w.y));
    // Keeps a bit per held button, which push_motion puts into its events; without it a drag would
    // look like motion with no button down. SDL_BUTTON turns a button number into its bit: left,
    // number 1, gives 1 and right, number 3, gives 4.
    if (pressed)
        buttons_held_ |= SDL_BUTTON(button);
    else
        buttons_held_ &= ~SDL_BUTTON(button);
    push(e);
}

void ScriptRunner::push_finger(int finger, Vec2 canvas_point, uint32_t type) {
    Vec2 w = to_window(canvas_point);
    ScreenSize size = app_.window_size();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = SCRIPT_TOUCH_DEVICE;
    e.tfinger.fingerId = finger;
    // SDL gives finger places as fractions of the window: 320 in a window 1280 wide becomes 0.25.
    // A window without size gives 0 instead of a division by zero.
    e.tfinger.x = size.width > 0 ? w.x / float(size.width) : 0.0f;
    e.tfinger.y = size.height > 0 ? w.y / float(size.height) : 0.0f;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    e.tfinger.windowID = window_id();
    push(e);
}

void ScriptRunner::push_key(const ScriptKey& key, bool pressed, bool repeat) {
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window_id();
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key.keycode;
    // A scancode of 0 means that the parser found none by name, so the keyboard map is asked now.
    e.key.keysym.scancode =
        SDL_Scancode(key.scancode != 0 ? key.scancode : SDL_GetScancodeFromKey(key.keycode));
    // Modifiers travel in this event alone; no separate press of ctrl or shift is sent.
    e.key.keysym.mod = key.mods;
    push(e);
}

void ScriptRunner::push_text(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_id();
    // strlcpy would cut a longer text and still terminate it; text_pieces has already made each
    // piece fit, so nothing gets lost here.
    SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
    push(e);
}

}  // namespace engine
