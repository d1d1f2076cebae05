#pragma once
// Automation scripts: one command per line, `#` starts a comment, words are
// split on blanks and "double quotes" hold a text with blanks (escapes \" \\ \n
// \t). A TARGET is a node path ("/root/..." from the tree's root, anything else
// from the scene root) or canvas coordinates "X,Y". Times are seconds.
//
//   click TARGET [left|right|middle]   move there, press, release on the next frame
//   double_click TARGET                two clicks, the second flagged as a double
//   press TARGET [BUTTON]              move there and press
//   release TARGET [BUTTON]            move there and release
//   move TARGET                        pointer motion, no button
//   drag FROM TO [SECONDS]             left press at FROM, glide (0.25 s), release at TO
//   hold TARGET SECONDS                left press, wait, release
//   wheel TARGET DX DY                 wheel steps (DY > 0 scrolls up, as SDL counts)
//   touch TARGET                       a finger tap (finger 0)
//   touch_down TARGET [FINGER]         finger FINGER (0 to 9) goes down
//   touch_move TARGET [FINGER]
//   touch_up TARGET [FINGER]
//   pinch TARGET FACTOR [SECONDS]      two fingers spreading (>1) or closing (<1)
//   type "TEXT"                        text input, as an input method sends it
//   key NAME [repeat]                  key press and release; NAME as SDL names keys,
//                                      with modifiers: ctrl+shift+Z, Return, Escape
//   key_down NAME [repeat]
//   key_up NAME
//   clipboard_set "TEXT"
//   assert_clipboard "TEXT"
//   resize WxH                         window size in pixels
//   portrait on|off
//   background SECONDS                 sent to the background; the wall clock moves on
//   wait SECONDS                       game seconds
//   wait_frames N
//   assert_visible PATH
//   assert_hidden PATH
//   assert_text PATH "TEXT"
//   assert_prop PATH NAME VALUE        numbers (and "x,y" pairs) compare within 0.001
//   call PATH ACTION [ARGUMENT]        runs an action the node offers to scripts, for
//                                      what the player would reach through a screen
//                                      or a walk the game does not have yet
//   screenshot FILE                    PNG of the logical canvas
//   close_window                       the window's close request, as the window
//                                      manager sends it
//   quit

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class ScriptOp {
    CLICK,
    DOUBLE_CLICK,
    PRESS,
    RELEASE,
    MOVE,
    DRAG,
    HOLD,
    WHEEL,
    TOUCH,
    TOUCH_DOWN,
    TOUCH_MOVE,
    TOUCH_UP,
    PINCH,
    TYPE,
    KEY,
    KEY_DOWN,
    KEY_UP,
    CLIPBOARD_SET,
    ASSERT_CLIPBOARD,
    RESIZE,
    PORTRAIT,
    BACKGROUND,
    WAIT,
    WAIT_FRAMES,
    ASSERT_VISIBLE,
    ASSERT_HIDDEN,
    ASSERT_TEXT,
    ASSERT_PROP,
    CALL,
    SCREENSHOT,
    CLOSE_WINDOW,
    QUIT,
};

struct ScriptTarget {
    bool is_point = false;
    Vec2 point;        // canvas coordinates when is_point
    std::string path;  // node path otherwise
};

struct ScriptKey {
    int scancode = 0;   // SDL_Scancode
    int keycode = 0;    // SDL_Keycode
    uint16_t mods = 0;  // SDL_Keymod
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::QUIT;
    int line = 0;
    std::string source;  // the line as written, for failure reports
    ScriptTarget target;
    ScriptTarget to;  // drag's end
    int button = 1;   // SDL_BUTTON_LEFT
    int finger = 0;
    double seconds = 0;   // wait, hold, drag, pinch, background
    int count = 0;        // wait_frames; resize width
    int count2 = 0;       // resize height
    Vec2 amount;          // wheel
    double factor = 1.0;  // pinch
    bool flag = false;    // key repeat; portrait on
    ScriptKey key;
    // type, clipboard, assert_text, assert_prop value, screenshot file, call argument
    std::string text;
    std::string name;  // assert_prop property, call action
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    // What failure reports call the script (its file, when it came from one).
    std::string name = "script";
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;
    bool ok() const { return errors.empty(); }
};

// A blank or comment-only line gives no command and no error.
Script parse_script(std::string_view text);

// Splits a line into words; false with `error` set for an unclosed quote or a
// bad escape.
bool split_script_words(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace engine
