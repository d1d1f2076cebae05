/*
 * Checks how a scrolling list shares the pointer, wheel and keyboard with the buttons inside it.
 * The fixture builds and lays out the list, and a test then sends input and reads two results, the
 * scroll offset and the row numbers collected in fired. The content is 400 high in a 100-high
 * view, so offsets run from 0 to 300. A row shows at canvas y = 100 + 40 x row - offset, which
 * ties the clicked points to the expected rows.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_container.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A 200 × 100 list at (100, 100) of ten 40-high rows, each a button that
// passes the pointer on as the game's list rows do.
class ScrollTest : public UiTest {
  protected:
    ScrollTest() {
        scroll = add<ScrollContainer>("List");
        scroll->set_position({100, 100});
        scroll->set_size({200, 100});
        auto* rows = scroll->make_child<VBoxContainer>("Rows");
        rows->set_separation(0);
        for (int i = 0; i < 10; ++i) {
            auto* b = rows->make_child<Button>("Row" + std::to_string(i), "Row");
            b->set_custom_minimum_size({0, 40});
            // With PASS a press reaches both the row and the list, which lets the list turn it
            // into a drag.
            b->set_mouse_filter(MouseFilter::PASS);
            b->pressed.connect([this, i] { fired.push_back(i); });
            buttons.push_back(b);
        }
        // The first input needs the rows already in place and the scroll range known.
        gui->update_layout();
    }

    ScrollContainer* scroll = nullptr;
    std::vector<Button*> buttons;
    std::vector<int> fired;
};

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    int downs = 0;
    buttons[0]->button_down.connect([&] { ++downs; });
    // The press lands on row 2, at 90 in the list. Moving 60 px up scrolls by 60 and takes the
    // press away from the row, so the release fires nothing.
    drag({150, 190}, {150, 130});
    EXPECT_FLOAT_EQ(scroll->scroll().y, 60);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(buttons[2]->is_held());
    EXPECT_FALSE(scroll->is_dragging());
    EXPECT_TRUE(world->heard.empty());

    // The rows moved with the offset: the point now shows row 3.
    click({150, 190});
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(ScrollTest, TapsWithinTheDeadzoneStillPressTheButton) {
    press({150, 110});
    // A move of (3, 4), 5 px in all, is too short to count as a drag, so the row keeps its press
    // and fires.
    move_held({150, 110}, {153, 114});
    release({153, 114});
    EXPECT_EQ(fired, std::vector<int>{0});
    EXPECT_FLOAT_EQ(scroll->scroll().y, 0);
}

// A list that snaps to its rows glides there and can be taken back at any point.
TEST_F(ScrollTest, AGlideEasesToItsOffsetAndGivesWayToThePlayer) {
    scroll->set_vertical_mode(ScrollMode::NEVER_SHOW);
    scroll->glide_to({0, 120}, 0.2);
    EXPECT_TRUE(scroll->is_gliding());
    EXPECT_FLOAT_EQ(scroll->scroll().y, 0) << "it starts with the next frame";
    // Half of the 0.2 s has passed after two frames, so the offset must lie strictly between start
    // and goal.
    tree.frame(0.05);
    tree.frame(0.05);
    const float midway = scroll->scroll().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120);
    // Five more frames bring the total to 0.35 s, past the end; the glide must stop on 120 and not
    // overshoot.
    for (int i = 0; i < 5; ++i) tree.frame(0.05);
    EXPECT_FLOAT_EQ(scroll->scroll().y, 120);
    EXPECT_FALSE(scroll->is_gliding());

    scroll->glide_to({0, 300}, 0.2);
    tree.frame(0.05);
    tree.frame(0.05);
    press({150, 150});
    const float held = scroll->scroll().y;
    for (int i = 0; i < 5; ++i) tree.frame(0.05);
    EXPECT_FLOAT_EQ(scroll->scroll().y, held) << "a press stops the glide";
    release({150, 150});

    // No frame follows: with zero duration the offset is set inside the call, and 9999 is held to
    // the maximum.
    scroll->glide_to({0, 9999}, 0.0);
    EXPECT_FLOAT_EQ(scroll->scroll().y, scroll->max_scroll().y) << "0 s is at once, held in";
}

TEST_F(ScrollTest, WheelScrollsEvenOverAStoppingButton) {
    buttons[0]->set_mouse_filter(MouseFilter::STOP);
    // Unlike a press, the wheel gets past a STOP button to the list. One notch down moves one
    // step; ten up would go below zero and is held at 0.
    send(InputEvent::wheel_event({0, -1}, {150, 110}));
    EXPECT_FLOAT_EQ(scroll->scroll().y, ScrollContainer::WHEEL_STEP);
    send(InputEvent::wheel_event({0, 10}, {150, 110}));
    EXPECT_FLOAT_EQ(scroll->scroll().y, 0);
}

TEST_F(ScrollTest, OffsetIsClampedAndFollowsTheContent) {
    scroll->set_vertical_mode(ScrollMode::NEVER_SHOW);
    scroll->set_scroll_vertical(10000);
    EXPECT_FLOAT_EQ(scroll->scroll().y, 300);
    gui->update_layout();
    // At the maximum of 300 the last row's bottom is 100 + 400 - 300 = 200, the list's bottom
    // edge.
    EXPECT_EQ(buttons[9]->global_rect().end().y, 200);

    // Five rows left are 200 high, so the maximum falls to 100 and the layout must pull the offset
    // back from 300.
    for (int i = 5; i < 10; ++i) buttons[i]->hide();
    gui->update_layout();
    EXPECT_FLOAT_EQ(scroll->scroll().y, 100);

    scroll->ensure_visible(buttons[0]);
    EXPECT_FLOAT_EQ(scroll->scroll().y, 0);
}

TEST_F(ScrollTest, RowsOutsideTheViewportTakeNoPointer) {
    // Row 3 lies at 220..260 on the canvas, below the list's bottom edge.
    EXPECT_EQ(gui->control_at({150, 230}), nullptr);
    click({150, 230});
    EXPECT_TRUE(fired.empty());
    // The row is clipped there, so the press counts as outside the controls and goes to the world.
    EXPECT_EQ(world->presses(), 1);
}

TEST_F(ScrollTest, KeyboardFocusScrollsTheRowIntoView) {
    buttons[3]->grab_focus();
    send(InputEvent::key(SDLK_DOWN, 0, true));
    EXPECT_EQ(gui->focus_owner(), buttons[4]);
    // Row 4 spans 160..200 in the list: the least scroll that shows it is 100.
    EXPECT_FLOAT_EQ(scroll->scroll().y, 100);
    send(InputEvent::key(SDLK_TAB, 0, true, false, MOD_SHIFT));
    send(InputEvent::key(SDLK_TAB, 0, true, false, MOD_SHIFT));
    EXPECT_EQ(gui->focus_owner(), buttons[2]);
    // Row 3 was in view already. Row 2 starts at 80, above the offset of 100, so the list moves
    // back just far enough to show its top.
    EXPECT_FLOAT_EQ(scroll->scroll().y, 80);
}

TEST_F(ScrollTest, AStoppingButtonKeepsItsPressThroughADrag) {
    buttons[0]->set_mouse_filter(MouseFilter::STOP);
    drag({150, 110}, {150, 150});
    EXPECT_FLOAT_EQ(scroll->scroll().y, 0);
    EXPECT_TRUE(fired.empty());  // released off the button
    // This one ends at y 115, still over row 0's 100..140, so the release fires it: a STOP button
    // goes by where the pointer is let go.
    drag({150, 110}, {160, 115});
    EXPECT_EQ(fired, std::vector<int>{0});
}

}  // namespace
}  // namespace engine::test
