/*
 * Runs parse_script over short texts and checks the commands and errors it returns, without an app
 * or a runner. Two tables cover the grammar: one gives a valid line for each listed command, the
 * other gives lines that must be refused. The remaining tests look at line numbers, at the field
 * each argument lands in and at the plus sign as a key name. A script may yield both commands and
 * errors, so ok() has to be checked before the commands are relied on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/script.h"

namespace engine {
namespace {

// One script line and the operation it must parse to.
struct GoodLine {
    const char* text;
    ScriptOp op;
};

TEST(ScriptParse, EveryCommandReadsItsWords) {
    // Some rows leave out optional words on purpose: touch_up has no finger index where touch_down
    // gives one, and release names no button where press does. When adding a command, add its line
    // here and its wrong forms to the table of bad lines below.
    const GoodLine lines[] = {
        {"click /root/Screen/Button", ScriptOp::CLICK},
        {"click 640,360 right", ScriptOp::CLICK},
        {"double_click Button", ScriptOp::DOUBLE_CLICK},
        {"press 10.5,20 middle", ScriptOp::PRESS},
        {"release Button", ScriptOp::RELEASE},
        {"move 1,2", ScriptOp::MOVE},
        {"drag 0,0 100,100 0.5", ScriptOp::DRAG},
        {"hold Button 1.5", ScriptOp::HOLD},
        {"wheel List 0 -3", ScriptOp::WHEEL},
        {"touch Button", ScriptOp::TOUCH},
        {"touch_down 5,5 1", ScriptOp::TOUCH_DOWN},
        {"touch_move 6,6 1", ScriptOp::TOUCH_MOVE},
        {"touch_up 6,6", ScriptOp::TOUCH_UP},
        {"pinch Map 1.5", ScriptOp::PINCH},
        {"type \"hello world\"", ScriptOp::TYPE},
        {"key Return", ScriptOp::KEY},
        {"key_down ctrl+V repeat", ScriptOp::KEY_DOWN},
        {"key_up Escape", ScriptOp::KEY_UP},
        {"clipboard_set \"BWICK1:abc\"", ScriptOp::CLIPBOARD_SET},
        {"assert_clipboard \"\"", ScriptOp::ASSERT_CLIPBOARD},
        {"resize 1920x1080", ScriptOp::RESIZE},
        {"portrait on", ScriptOp::PORTRAIT},
        {"background 7200", ScriptOp::BACKGROUND},
        {"wait 0.5", ScriptOp::WAIT},
        {"wait_frames 3", ScriptOp::WAIT_FRAMES},
        {"assert_visible /root/A", ScriptOp::ASSERT_VISIBLE},
        {"assert_hidden A/B", ScriptOp::ASSERT_HIDDEN},
        {"assert_text Label \"Open\"", ScriptOp::ASSERT_TEXT},
        {"assert_prop Node position 10,20", ScriptOp::ASSERT_PROP},
        {"call Panel open", ScriptOp::CALL},
        {"call /root/World go_to_area reading_nook", ScriptOp::CALL},
        {"screenshot out.png", ScriptOp::SCREENSHOT},
        {"close_window", ScriptOp::CLOSE_WINDOW},
        {"quit", ScriptOp::QUIT},
    };
    for (const GoodLine& g : lines) {
        Script s = parse_script(g.text);
        // The message is built only if the check fails, so errors[0] is not read from an empty
        // list.
        ASSERT_TRUE(s.ok()) << g.text << ": " << s.errors[0].message;
        ASSERT_EQ(s.commands.size(), 1u) << g.text;
        EXPECT_EQ(s.commands[0].op, g.op) << g.text;
        EXPECT_EQ(s.commands[0].line, 1) << g.text;
    }
}

TEST(ScriptParse, BadLinesAreRejectedWithTheirLine) {
    // A few rows guard against number parsing that is too lenient. "0x100" must be read as width 0
    // by height 100, not as a hexadecimal number. "nan" needs a check of its own, because a NaN
    // passes a plain "less than zero" test.
    const char* lines[] = {
        "jump Button",              // unknown command
        "click",                    // no target
        "click Button sideways",    // unknown button
        "click 10,x",               // half a coordinate
        "click Button left extra",  // too many words
        "drag 0,0",                 // no end
        "hold Button -1",           // negative time
        "wheel List 0",             // one step only
        "touch_down 1,1 10",        // finger out of range
        "pinch Map 0",              // factor too small
        "type \"unclosed",          // open quote
        "type \"bad \\q escape\"",  // unknown escape
        "type",                     // nothing to type
        "key NoSuchKey",            // unknown key
        "key hyper+A",              // unknown modifier
        "key A twice",              // not "repeat"
        "resize 1920",              // no height
        "resize 0x100",             // zero side
        "portrait maybe",
        "wait soon",
        "wait_frames 1.5",
        "call Panel",                 // no action
        "call 10,10 open",            // a point offers no actions
        "call Panel open a b",        // one argument at most
        "assert_visible 10,10",       // coordinates are no node
        "assert_text Label",          // no text
        "assert_prop Node position",  // no value
        "quit now",
        "wait nan",
    };
    for (const char* line : lines) {
        std::string text = std::string("wait 1\n") + line + "\n";
        Script s = parse_script(text);
        ASSERT_EQ(s.errors.size(), 1u) << line;
        EXPECT_EQ(s.errors[0].line, 2) << line;
        EXPECT_FALSE(s.errors[0].message.empty()) << line;
        EXPECT_EQ(s.commands.size(), 1u) << line;
    }
}

TEST(ScriptParse, CommentsBlanksAndLineNumbers) {
    Script s = parse_script("# a comment\n\n   \nwait 1 # trailing\r\ntype \"a # b\"\n");
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.commands[1].text, "a # b");
    // A failure report quotes the line as written, without its line end.
    EXPECT_EQ(s.commands[0].source, "wait 1 # trailing");
}

TEST(ScriptParse, ArgumentsLandInTheirFields) {
    // Commands are checked below by index, in the order of these lines. The doubled backslashes
    // are for C++: the script itself holds \" and \n, which the parser turns into a quote and a
    // line break.
    Script s = parse_script(
        "click 12.5,-3 right\n"
        "drag /root/A B/C\n"
        "type \"say \\\"hi\\\"\\n\"\n"
        "key ctrl+shift+z repeat\n"
        "resize 720x1280\n"
        "assert_prop N modulate \"1, 0.5\"\n"
        "pinch 5,5 0.5 1\n");
    ASSERT_TRUE(s.ok()) << s.errors[0].message;
    const auto& c = s.commands;
    EXPECT_TRUE(c[0].target.is_point);
    EXPECT_EQ(c[0].target.point, Vec2(12.5f, -3.0f));
    EXPECT_EQ(c[0].button, SDL_BUTTON_RIGHT);
    EXPECT_EQ(c[1].target.path, "/root/A");
    EXPECT_EQ(c[1].to.path, "B/C");
    // The drag line gives no time, so this is the default of a quarter second.
    EXPECT_DOUBLE_EQ(c[1].seconds, 0.25);
    EXPECT_EQ(c[2].text, "say \"hi\"\n");
    EXPECT_EQ(c[3].key.keycode, SDLK_z);
    EXPECT_EQ(c[3].key.scancode, SDL_SCANCODE_Z);
    // KMOD_CTRL and KMOD_SHIFT cover the left and right keys, so the test accepts either side.
    EXPECT_TRUE(c[3].key.mods & KMOD_CTRL);
    EXPECT_TRUE(c[3].key.mods & KMOD_SHIFT);
    // For key commands the flag holds the word "repeat".
    EXPECT_TRUE(c[3].flag);
    // For resize, count is the width and count2 the height.
    EXPECT_EQ(c[4].count, 720);
    EXPECT_EQ(c[4].count2, 1280);
    EXPECT_EQ(c[5].name, "modulate");
    EXPECT_EQ(c[5].text, "1, 0.5");
    EXPECT_DOUBLE_EQ(c[6].factor, 0.5);
    EXPECT_DOUBLE_EQ(c[6].seconds, 1.0);
}

TEST(ScriptParse, KeyNamedPlusStillParses) {
    // The plus sign both joins modifiers and names a key. In "ctrl++" the first one joins and the
    // second is the key; splitting at both would leave an empty key name.
    Script s = parse_script("key ctrl++\nkey +\n");
    ASSERT_TRUE(s.ok()) << s.errors[0].message;
    EXPECT_EQ(s.commands[0].key.keycode, SDLK_PLUS);
    EXPECT_TRUE(s.commands[0].key.mods & KMOD_CTRL);
    EXPECT_EQ(s.commands[1].key.mods, 0);
}

}  // namespace
}  // namespace engine
