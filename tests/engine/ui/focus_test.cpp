/*
 * Drives keyboard focus and text entry through simulated input and checks the outcome on the gui,
 * the focused control and the signals it emits. The button tests place small controls on the
 * fixture's layer, send keys or clicks, and compare the gui's focus owner after each step.
 * LineEditTest puts a field in place first and logs its focus and text signals, so a test can
 * check both the final text and how many edits were reported. Steps within a test build on one
 * another: the focus, caret and selection left by one key are the start of the next.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/modal_layer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using FocusTest = UiTest;

Button* button_at(Node* parent, Vec2 at, const char* name) {
    auto* b = parent->make_child<Button>(name, "B");
    b->set_position(at);
    b->set_size({60, 30});
    return b;
}

// A, B and C sit at three corners of a square and Hidden at the fourth. Tab follows the order in
// which they were added and wraps, skipping the hidden one: from C it returns to A, and Shift+Tab
// from A goes back to C.
TEST_F(FocusTest, TabCyclesInTreeOrderAndArrowsGoToTheNearest) {
    Button* a = button_at(layer, {0, 0}, "A");
    Button* b = button_at(layer, {100, 0}, "B");
    Button* c = button_at(layer, {0, 100}, "C");
    Button* hidden = button_at(layer, {100, 100}, "Hidden");
    hidden->hide();

    key(SDLK_TAB);
    EXPECT_EQ(gui->focus_owner(), a);
    key(SDLK_TAB);
    EXPECT_EQ(gui->focus_owner(), b);
    key(SDLK_TAB);
    EXPECT_EQ(gui->focus_owner(), c);
    key(SDLK_TAB);
    EXPECT_EQ(gui->focus_owner(), a);
    key(SDLK_TAB, MOD_SHIFT);
    EXPECT_EQ(gui->focus_owner(), c);

    // From C at (0, 100), A lies 100 px straight up and B about 141 px off on the diagonal, so Up
    // picks A.
    key(SDLK_UP);
    EXPECT_EQ(gui->focus_owner(), a);
    key(SDLK_RIGHT);
    EXPECT_EQ(gui->focus_owner(), b);
    key(SDLK_RIGHT);  // nothing further right
    EXPECT_EQ(gui->focus_owner(), b);
}

// Focus and its visible ring are separate states. The click at (10, 10) gives A the focus with the
// ring off, Tab turns the ring on, and a later grab_focus() from code leaves it on.
TEST_F(FocusTest, APressFocusesQuietlyAndTheKeysShowTheRing) {
    Button* a = button_at(layer, {0, 0}, "A");
    button_at(layer, {100, 0}, "B");
    click({10, 10});
    EXPECT_TRUE(a->has_focus());
    EXPECT_FALSE(gui->focus_shown());
    key(SDLK_TAB);
    EXPECT_TRUE(gui->focus_shown());
    a->grab_focus();
    EXPECT_TRUE(gui->focus_shown());
}

TEST_F(FocusTest, EnterActivatesTheFocusedButton) {
    Button* a = button_at(layer, {0, 0}, "A");
    int fired = 0;
    a->pressed.connect([&] { ++fired; });
    // With no focus owner Return reaches no button, so the counter must still be 0 before the
    // grab.
    key(SDLK_RETURN);
    EXPECT_EQ(fired, 0);
    a->grab_focus();
    key(SDLK_RETURN);
    EXPECT_EQ(fired, 1);
}

TEST_F(FocusTest, FreeingTheFocusOwnerLeavesNoDanglingFocus) {
    Button* a = button_at(layer, {0, 0}, "A");
    a->grab_focus();
    a->queue_free();
    // The free is queued, so a frame has to pass before the focus owner is checked.
    frame();
    EXPECT_EQ(gui->focus_owner(), nullptr);
    key(SDLK_RETURN);  // must not touch the freed button
}

// The two logs keep arrival order: events holds "in" and "out", changes holds the full text after
// each reported edit.
class LineEditTest : public UiTest {
  protected:
    LineEditTest() {
        field = add<LineEdit>("Name");
        field->set_position({10, 10});
        field->set_size({200, 30});
        field->focus_entered.connect([this] { events.push_back("in"); });
        field->focus_exited.connect([this] { events.push_back("out"); });
        field->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
    }
    // Sends the whole string as one text event, not as key presses, so it tests what a field does
    // with several characters at once.
    void type(const std::string& utf8) { send(InputEvent::text_input(utf8)); }

    LineEdit* field = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> changes;
};

TEST_F(LineEditTest, APressFocusesAndAPressElsewhereLetsGo) {
    // Nothing has the focus yet, so this text must not land in the field.
    type("ignored");
    EXPECT_EQ(field->text(), "");
    click({20, 20});
    EXPECT_TRUE(field->has_focus());
    click({600, 600});
    EXPECT_FALSE(field->has_focus());
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out"}));
    // The world still hears a press outside every control.
    EXPECT_EQ(world->presses(), 1);
}

// The caret counts characters, not bytes: "Mei你好" is 9 bytes in UTF-8 but leaves the caret at 5.
TEST_F(LineEditTest, ChineseTextArrivesWholeAndEditsByCharacter) {
    field->grab_focus();
    type("Mei");
    type("你好");
    EXPECT_EQ(field->text(), "Mei你好");
    EXPECT_EQ(field->caret(), 5);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "Mei你");
    // Home then Delete removes the "M", Right steps past the "e", and "小" goes in at caret 1.
    // Together with the two typed strings and the Backspace that makes five text changes; Home and
    // Right report none.
    key(SDLK_HOME);
    key(SDLK_DELETE);
    key(SDLK_RIGHT);
    type("小");
    EXPECT_EQ(field->text(), "e小i你");
    EXPECT_EQ(changes.back(), "e小i你");
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(LineEditTest, MaxLengthCutsTypedTextAndControlCharactersAreDropped) {
    field->set_max_length(4);
    field->grab_focus();
    // Both control characters are dropped, which leaves "ab" and room for two more of the three
    // characters typed next. The limit counts characters, so a Chinese one uses up one place.
    type("ab\x01\n");
    type("茶咖啡");
    EXPECT_EQ(field->text(), "ab茶咖");
    // The player is told when the limit cuts typing: the field shakes a moment.
    EXPECT_TRUE(field->shaking());
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(field->shaking());
    // The field is full now, so "x" changes nothing and text_changed stays silent, while
    // limit_reached still fires once.
    size_t before = changes.size();
    int refused = 0;
    field->limit_reached.connect([&] { ++refused; });
    type("x");
    EXPECT_EQ(changes.size(), before);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(field->shaking());
}

TEST_F(LineEditTest, SelectAllCopyCutAndPasteGoThroughTheClipboard) {
    std::string clipboard = "Moss";
    // A local string stands in for the system clipboard, so the test can read what was copied and
    // plant what is pasted.
    gui->set_clipboard([&] { return clipboard; },
                       [&](const std::string& text) {
                           clipboard = text;
                           return true;
                       });
    field->set_max_length(6);
    field->grab_focus();
    type("Wren");
    key(SDLK_a, MOD_CTRL);
    EXPECT_EQ(field->selected_text(), "Wren");
    key(SDLK_c, MOD_CTRL);
    EXPECT_EQ(clipboard, "Wren");
    // Copying left the selection in place, so typing replaces all of "Wren" and clears the
    // selection.
    type("M");
    EXPECT_EQ(field->text(), "M");
    EXPECT_FALSE(field->has_selection());
    key(SDLK_a, MOD_CTRL);
    key(SDLK_x, MOD_CTRL);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(clipboard, "M");
    // Two pastes of the cut "M" give "MM"; "x" at Home and "y" at End then show that both ends of
    // the text are reached.
    key(SDLK_v, MOD_CTRL);
    key(SDLK_v, MOD_CTRL);
    key(SDLK_HOME);
    type("x");
    key(SDLK_END);
    type("y");
    EXPECT_EQ(field->text(), "xMMy");
    // A paste past the limit is cut there, and says so.
    int refused = 0;
    field->limit_reached.connect([&] { ++refused; });
    clipboard = "Bramble";
    // Four of six places are taken, so the first two letters of "Bramble" go in.
    key(SDLK_v, MOD_CTRL);
    EXPECT_EQ(field->text(), "xMMyBr");
    EXPECT_EQ(refused, 1);
    key(SDLK_a, MOD_CTRL);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "");
}

TEST_F(LineEditTest, EnterSubmitsAndEscapeLeaves) {
    std::string submitted;
    field->text_submitted.connect([&](const std::string& t) { submitted = t; });
    field->set_text("Bramble");
    // Setting the text from code does not report a change.
    EXPECT_TRUE(changes.empty());
    field->grab_focus();
    key(SDLK_RETURN);
    EXPECT_EQ(submitted, "Bramble");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(field->has_focus());
}

// One Escape closes a dialog around a field that has the focus, not two.
TEST_F(LineEditTest, EscapeInADialogLeavesTheFieldAndClosesTheDialog) {
    auto* dialog = add<ModalLayer>("NamePrompt");
    auto* name = dialog->make_child<LineEdit>("Name");
    int dismissed = 0;
    dialog->dismissed.connect([&] { ++dismissed; });
    dialog->popup();
    // Taken after popup(), so the field is the focus owner when Escape arrives.
    name->grab_focus();
    key(SDLK_ESCAPE);
    EXPECT_FALSE(name->has_focus());
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace engine::test
