/*
 * Opens a confirmation dialog over a button that fills the canvas and checks which of the two gets
 * the presses, the keys and the focus. The fixture counts the dialog's answers and the button's
 * presses. The counters run on through a test while the same dialog is opened again after each
 * answer, so later checks expect running totals.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/accept_dialog.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class DialogTest : public UiTest {
  protected:
    // The button goes in first, so the dialog lies over it, and it spans the canvas, so a press
    // let through anywhere would show in behind_fired.
    DialogTest() {
        behind = add<Button>("Behind", "Behind");
        behind->set_position({0, 0});
        behind->set_size({1280, 720});
        behind->pressed.connect([this] { ++behind_fired; });
        dialog = add<ConfirmationDialog>("Confirm");
        dialog->set_title("Sell it?");
        dialog->set_text("The teapot goes back to the shop.");
        dialog->confirmed.connect([this] { ++confirmed; });
        dialog->canceled.connect([this] { ++canceled; });
    }
    Vec2 centre_of(Control* c) {
        // Positions are settled by the layout pass. Without it, a dialog that has just opened
        // could give a stale rectangle and the click would miss.
        gui->update_layout();
        return c->global_rect().center();
    }

    Button* behind = nullptr;
    ConfirmationDialog* dialog = nullptr;
    int behind_fired = 0, confirmed = 0, canceled = 0;
};

TEST_F(DialogTest, OkConfirmsOnceAndHides) {
    dialog->popup_centered();
    EXPECT_EQ(gui->top_modal(), dialog);
    click(centre_of(dialog->ok_button()));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(canceled, 0);
    EXPECT_FALSE(dialog->is_visible());
    EXPECT_EQ(gui->top_modal(), nullptr);
    EXPECT_EQ(behind_fired, 0);
}

TEST_F(DialogTest, CancelButtonEscapeAndEnterReport) {
    dialog->popup_centered();
    click(centre_of(dialog->cancel_button()));
    EXPECT_EQ(canceled, 1);

    dialog->popup_centered();
    key(SDLK_ESCAPE);
    EXPECT_EQ(canceled, 2);

    dialog->popup_centered();
    // Return answers OK here because an ordinary dialog opens with the focus on that button.
    key(SDLK_RETURN);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(canceled, 2);
}

TEST_F(DialogTest, ADestructiveOneOpensOnCancelAndNeverConfirmsOnAStrayReturn) {
    dialog->set_destructive(true);
    dialog->popup_centered();
    EXPECT_EQ(gui->focus_owner(), dialog->cancel_button());
    key(SDLK_RETURN);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(confirmed, 0);

    dialog->popup_centered();
    // With no button focused, Return must not fall back to OK, while Escape still cancels.
    click({5, 5});  // the backdrop: the focus leaves the buttons
    key(SDLK_RETURN);
    EXPECT_TRUE(dialog->is_visible());
    EXPECT_EQ(confirmed, 0);
    key(SDLK_ESCAPE);
    EXPECT_EQ(canceled, 2);

    // Reached on purpose, OK still answers Return.
    dialog->popup_centered();
    dialog->ok_button()->grab_focus();
    key(SDLK_RETURN);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogTest, TheBackdropTakesPressesAndKeepsTheFocusInside) {
    // Puts the focus outside first, so the dialog has to take it over on opening.
    behind->grab_focus();
    dialog->popup_centered();
    EXPECT_EQ(gui->focus_owner(), dialog->ok_button());
    click({5, 5});
    EXPECT_EQ(behind_fired, 0);
    EXPECT_TRUE(dialog->is_visible());
    // Four Tabs are more than the OK and Cancel buttons, so the focus has to wrap round inside the
    // dialog instead of running out to the button behind.
    for (int i = 0; i < 4; ++i) {
        key(SDLK_TAB);
        ASSERT_NE(gui->focus_owner(), nullptr);
        EXPECT_TRUE(dialog->is_ancestor_of(gui->focus_owner()));
    }
}

TEST_F(DialogTest, ThePlateIsCentredInPortraitToo) {
    dialog->popup_centered();
    gui->update_layout();
    Rect2 plate = dialog->plate()->global_rect();
    EXPECT_NEAR(plate.center().x, 640, 1);
    EXPECT_NEAR(plate.center().y, 360, 1);
    // The canvas is turned while the dialog is open, so the plate must move with the next layout
    // pass, without being opened again.
    gui->set_canvas_size({720, 1280});
    gui->update_layout();
    plate = dialog->plate()->global_rect();
    EXPECT_NEAR(plate.center().x, 360, 1);
    EXPECT_NEAR(plate.center().y, 640, 1);
}

}  // namespace
}  // namespace engine::test
