/*
 * Drives sliders, progress bars, buttons, text fields, labels and picture boxes, mostly through
 * the GUI fixture: a control is added to the tree, given a place, then sent pointer and key events
 * or run through frames. Signals are collected in local lists and counters, so the tests see what
 * a listener would see and how often. Work that waits for a frame or for update_layout() has to be
 * run before its result is read. The two TextureRect tests need no GUI and check the rectangles
 * alone.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, SlidersFollowThePointerAndTheKeysAndReportTheDragsEnd) {
    auto* s = add<Slider>("Music");
    s->set_position({100, 100});
    s->set_size({216, 20});  // the track runs from 108 to 308 with the 8 px grabber
    s->set_max(10);
    std::vector<double> values;
    int ended = 0;
    s->value_changed.connect([&](double v) { values.push_back(v); });
    s->drag_ended.connect([&] { ++ended; });

    // The press lands in the middle of the track: (208 - 108) / 200 of the range 0 to 10 is 5. It
    // also gives the slider the keys used further down.
    press({208, 110});
    EXPECT_EQ(s->value(), 5);
    move_held({208, 110}, {400, 130});  // beyond the end: clamped
    EXPECT_EQ(s->value(), 10);
    // The value has been changing all along, but the end of the drag is reported on release, not
    // while the button is held.
    EXPECT_EQ(ended, 0);
    release({400, 130});
    EXPECT_EQ(ended, 1);
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    EXPECT_EQ(s->value(), 8);
    // One entry per change: the press, the clamped move, then two key steps of 1.
    EXPECT_EQ(values, (std::vector<double>{5, 10, 9, 8}));
    // The world hears what the GUI did not take. Key releases may pass through, but a mouse event
    // or key press turning up here would mean the slider let it go.
    for (const InputEvent& e : world->heard)
        EXPECT_TRUE(e.type == InputType::KEY && !e.pressed) << static_cast<int>(e.type);

    // The value changes and can be read back, but listeners hear nothing, so the list stays at
    // four entries.
    s->set_value_no_signal(3);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(s->automation_property("value"), "3");
}

TEST_F(ControlsTest, RangesSnapToTheirStepWithinBounds) {
    auto* bar = add<ProgressBar>("Bar");
    struct Case {
        double min, max, step, set, want;
    };
    // Steps are counted from the minimum, not from zero: with 10..20 by 3 the stops are 10, 13, 16
    // and 19, so 19.9 gives 19. A step of 0 turns snapping off, and a range of 5..5 leaves 5 as
    // the one value.
    const Case cases[] = {{0, 100, 1, 42.6, 43}, {0, 100, 5, 42, 40},   {0, 1, 0, 0.25, 0.25},
                          {10, 20, 1, -5, 10},   {10, 20, 3, 19.9, 19}, {5, 5, 1, 9, 5}};
    for (const Case& c : cases) {
        // The same bar goes through the cases, so minimum and maximum may cross for a moment:
        // entering the fourth case, the minimum becomes 10 while the maximum is still 1. The value
        // is judged once all four setters have run.
        bar->set_min(c.min);
        bar->set_max(c.max);
        bar->set_step(c.step);
        bar->set_value(c.set);
        EXPECT_DOUBLE_EQ(bar->value(), c.want) << c.min << ".." << c.max << " step " << c.step;
    }
}

// A settings file stores what it is given: 0.35, never 0.35000000000000003.
TEST_F(ControlsTest, RangesKeepValuesExactlyAtTheirDecimalSteps) {
    auto* slider = add<Slider>("Volume");
    slider->set_max(1);
    slider->set_step(0.05);
    for (int k = 0; k <= 20; ++k) {
        // 0.05 * 3 comes out as 0.15000000000000002 in doubles, yet the slider must hold exactly 3
        // / 20.0. That is why the comparison is exact and not EXPECT_DOUBLE_EQ.
        slider->set_value(0.05 * k);
        EXPECT_EQ(slider->value(), k / 20.0) << k;
    }
    slider->set_value(0.8);
    for (int k = 16; k > 0; --k) {
        // Feeds the slider its own value back, as repeated key steps would, so an error left by
        // one step would be carried into the next.
        slider->set_value(slider->value() - slider->step());
        EXPECT_EQ(slider->value(), (k - 1) / 20.0) << k;
    }
    auto* bar = add<ProgressBar>("Bar");
    bar->set_min(0.1);
    bar->set_max(2);
    bar->set_step(0.1);
    // With a minimum that is not zero, the plain sum 0.1 + 2 * 0.1 gives 0.30000000000000004; the
    // bar must still store 0.3.
    bar->set_value(0.3);
    EXPECT_EQ(bar->value(), 0.3);
}

TEST_F(ControlsTest, HoverShowsTheCursorAndTheTooltipAfterADelay) {
    auto* b = add<Button>("Lock", "Locked");
    b->set_position({10, 10});
    b->set_size({100, 30});
    b->set_tooltip_text("Needs the oven");
    std::vector<CursorShape> cursors;
    gui->cursor_changed.connect([&](CursorShape c) { cursors.push_back(c); });

    // The cursor follows the motion at once, without a frame. The tooltip counts frames: one is
    // too few, 60 more are enough.
    send(InputEvent::mouse_motion({20, 20}, {}));
    EXPECT_EQ(gui->cursor(), CursorShape::POINTING_HAND);
    frame();
    EXPECT_EQ(gui->tooltip_shown(), "");
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(gui->tooltip_shown(), "Needs the oven");

    send(InputEvent::mouse_motion({500, 500}, {}));
    frame();
    EXPECT_EQ(gui->tooltip_shown(), "");
    // One entry on entering and one on leaving; the frames spent resting on the button add none.
    EXPECT_EQ(cursors, (std::vector<CursorShape>{CursorShape::POINTING_HAND, CursorShape::ARROW}));
}

// The pointer rests where it was while a press opens a dialog or a panel over the
// control: the tooltip must not come up over what opened.
TEST_F(ControlsTest, ATooltipHidesWhenItsControlIsCoveredByAModalOrAPanel) {
    auto* b = add<Button>("Settings", "Settings");
    b->set_position({10, 10});
    b->set_size({100, 30});
    b->set_tooltip_text("Settings");
    // The modal and the panel are added after the button and so lie over it. Both start hidden, or
    // the button could not be hovered to begin with.
    auto* modal = add<ModalLayer>("Dialog");
    modal->hide();
    auto* panel = add<Panel>("Panel");
    panel->set_position({0, 0});
    panel->set_size({300, 300});
    panel->hide();
    auto rest = [&] {
        // The same 60 frames that bring up a tooltip, so one that was merely delayed would have
        // appeared by the time of the check.
        for (int i = 0; i < 60; ++i) frame();
    };

    // The button's own press opens the dialog and no motion follows, so the hover has to be worked
    // out again without a pointer event.
    b->pressed.connect([&] { modal->popup(); });
    send(InputEvent::mouse_motion({20, 20}, {}));
    rest();
    ASSERT_EQ(gui->tooltip_shown(), "Settings");
    click({20, 20});
    rest();
    EXPECT_EQ(gui->tooltip_shown(), "");
    EXPECT_NE(gui->hovered(), b);

    modal->hide();
    // With the dialog gone, a move of one pixel puts the pointer back on the button and lets the
    // tooltip come up again.
    send(InputEvent::mouse_motion({21, 20}, {}));
    rest();
    ASSERT_EQ(gui->tooltip_shown(), "Settings");
    // This time the cover is shown from code, with no press and no motion at all.
    panel->show();
    rest();
    EXPECT_EQ(gui->tooltip_shown(), "");
    EXPECT_EQ(gui->hovered(), panel);
}

TEST_F(ControlsTest, TextFieldsAskForTextInputWhileFocused) {
    auto* field = add<LineEdit>("Name");
    field->set_position({40, 60});
    field->set_size({200, 30});
    std::vector<std::pair<bool, Rect2>> asks;
    gui->text_input_wanted.connect([&](bool on, Rect2 r) { asks.emplace_back(on, r); });
    click({50, 70});
    click({600, 600});
    // Gaining the focus asks for text input once, with the field's rectangle on the canvas, and
    // losing it takes the request back.
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_TRUE(asks[0].first);
    EXPECT_EQ(asks[0].second, Rect2(40, 60, 200, 30));
    EXPECT_FALSE(asks[1].first);
}

TEST_F(ControlsTest, RichTextReportsItsHeightAndScrollsWithinIt) {
    auto* rich = add<RichTextLabel>("Story");
    rich->set_size({100, 32});
    // The fake font: 16 px a letter, so six letters and a space fill a line of 100.
    rich->set_text("[b]abcde[/b] abcde abcde [color=#ff0000]abcde[/color]");
    // Two words with their space need 176 px, so the four words take a line each: 4 * 16 = 64. The
    // box shows 32 of that, which leaves 32 to scroll, and the offset of 100 set below is held to
    // it.
    EXPECT_FLOAT_EQ(rich->content_height(), 64);
    EXPECT_FLOAT_EQ(rich->max_scroll(), 32);
    rich->set_scroll_offset(100);
    EXPECT_FLOAT_EQ(rich->scroll_offset(), 32);
    EXPECT_EQ(rich->automation_text(), "abcde abcde abcde abcde");

    // With fit_content on, the height of the content becomes the minimum height, instead of
    // staying behind the scrolling.
    rich->set_fit_content(true);
    gui->update_layout();
    EXPECT_FLOAT_EQ(rich->combined_minimum_size().y, 64);
}

TEST_F(ControlsTest, ALabelTakesANewColourOverrideAfterItHasBeenLaidOut) {
    auto* star = add<Label>("Star", "*");
    star->set_size({32, 32});
    const Color gold = Color::rgba8(0xE0, 0xA9, 0x3C), pale = Color::rgba8(0xE6, 0xCB, 0xA8);
    star->set_font_color_override(pale);
    // Reading text_layout() here builds the layout with the first colour, so the later overrides
    // have to reach a layout that already exists. The assert guards the index into styles.
    ASSERT_FALSE(star->text_layout().styles.empty());
    EXPECT_EQ(star->text_layout().styles[0].color, pale);
    star->set_font_color_override(gold);
    EXPECT_EQ(star->text_layout().styles[0].color, gold);
    star->clear_font_color_override();
    EXPECT_EQ(star->text_layout().styles[0].color, star->font_color());
}

// The display sets its info line every frame; the text it already shows costs nothing.
TEST_F(ControlsTest, ALabelSetToTheTextItShowsIsNotLaidOutAgain) {
    auto* line = add<Label>("Line", "Day 1 · 10:00");
    // Settles the first size before anything listens, so the count starts at 0. clear_redraw()
    // does the same for the redraw flag.
    gui->update_layout();
    int changes = 0;
    line->minimum_size_changed.connect(line, [&changes] { ++changes; });
    line->clear_redraw();
    line->set_text("Day 1 · 10:00");
    EXPECT_FALSE(line->needs_redraw());
    gui->update_layout();
    EXPECT_EQ(changes, 0);
    // A longer text is wider, which shows that the counter does react to a real change.
    line->set_text("Day 1 · 10:00 and a longer tail");
    gui->update_layout();
    EXPECT_EQ(changes, 1);
}

TEST(TextureRectPlaceTest, AspectModesCentreOrCoverTheBox) {
    struct Case {
        StretchMode mode;
        Vec2 picture, box;
        Rect2 dst, src;
    };
    // A 200x100 picture kept whole in a 100x100 box is halved to 100x50 and moved down by 25.
    // Covering the same box needs no scaling, so 50 px are cut from the left and right of the
    // source. KEEP_CENTERED does not scale: (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20.
    const Case cases[] = {
        {StretchMode::SCALE, {50, 50}, {100, 40}, {0, 0, 100, 40}, {0, 0, 50, 50}},
        {StretchMode::KEEP_ASPECT_CENTERED,
         {200, 100},
         {100, 100},
         {0, 25, 100, 50},
         {0, 0, 200, 100}},
        {StretchMode::KEEP_ASPECT_CENTERED,
         {100, 200},
         {100, 100},
         {25, 0, 50, 100},
         {0, 0, 100, 200}},
        {StretchMode::KEEP_ASPECT_COVERED,
         {200, 100},
         {100, 100},
         {0, 0, 100, 100},
         {50, 0, 100, 100}},
        {StretchMode::KEEP_CENTERED, {20, 10}, {100, 50}, {40, 20, 20, 10}, {0, 0, 20, 10}},
    };
    for (const Case& c : cases) {
        TextureRect::Placement p = TextureRect::place(c.picture, c.box, c.mode);
        EXPECT_EQ(p.dst, c.dst) << static_cast<int>(c.mode);
        EXPECT_EQ(p.src, c.src) << static_cast<int>(c.mode);
    }
}

// The region survives a new picture and is cut to the picture's bounds, so a small
// stand-in picture shows what it has rather than reading past its edge.
TEST(TextureRectRegionTest, ARegionCutsEveryPictureItIsGiven) {
    // The textures have a size but no renderer texture behind them, which is enough because
    // nothing is drawn.
    auto sheet = std::make_shared<Texture>(nullptr, 256, 256);
    auto small = std::make_shared<Texture>(nullptr, 120, 100);
    TextureRect rect;
    rect.set_region({92, 88, 72, 72});
    rect.set_texture(TextureRegion::whole(sheet));
    EXPECT_EQ(rect.texture().src, Rect2(92, 88, 72, 72));
    EXPECT_EQ(rect.get_minimum_size(), Vec2(72, 72));
    rect.set_texture(TextureRegion::whole(small));
    // What is left of the region inside 120x100 is 120 - 92 = 28 by 100 - 88 = 12.
    EXPECT_EQ(rect.texture().src, Rect2(92, 88, 28, 12));
    // An empty region stands for no region, so the whole picture comes back.
    rect.set_region({});
    EXPECT_EQ(rect.texture().src, Rect2(0, 0, 120, 100));
}

}  // namespace
}  // namespace engine::test
