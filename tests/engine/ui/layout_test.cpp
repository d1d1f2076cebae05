/*
 * Checks the rectangles that anchors and containers give their children, using fixed minimum sizes
 * and a fake font so the results come to exact pixels. Each test builds a small tree, runs
 * update_layout() or a frame, and reads the sizes and positions back. That step is needed after a
 * change, since a changed size or text takes effect in the tree at the next layout. Later parts of
 * a test change the same tree, which shows that a second layout moves what it should. The last
 * test counts layout passes to show that unchanged content costs none.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using LayoutTest = UiTest;

// A bare control whose one input to the layout is its minimum size, so its expected place can be
// worked out by hand.
Control* sized(Node* parent, Vec2 min, const char* name = "C") {
    auto* c = parent->make_child<Control>(name);
    c->set_custom_minimum_size(min);
    return c;
}

TEST_F(LayoutTest, AnchorsFollowTheCanvasIntoPortrait) {
    auto* full = add<Panel>("Full");
    full->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT, 10);
    auto* corner = add<Control>("Corner");
    corner->set_custom_minimum_size({100, 40});
    corner->set_anchors_and_offsets_preset(LayoutPreset::BOTTOM_RIGHT, 20);
    auto* middle = add<Control>("Middle");
    middle->set_custom_minimum_size({200, 100});
    middle->set_anchors_and_offsets_preset(LayoutPreset::CENTER);
    gui->update_layout();
    // The canvas is 1280 x 720. Full loses 10 on each side; Corner starts at 1280 - 20 - 100 =
    // 1160 and 720 - 20 - 40 = 660; Middle at (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310.
    EXPECT_EQ(full->rect(), Rect2(10, 10, 1260, 700));
    EXPECT_EQ(corner->rect(), Rect2(1160, 660, 100, 40));
    EXPECT_EQ(middle->rect(), Rect2(540, 310, 200, 100));

    // The presets are not applied again: the stored anchors and offsets alone must carry the
    // controls over to the new shape.
    gui->set_canvas_size({720, 1280});
    gui->update_layout();
    EXPECT_EQ(full->rect(), Rect2(10, 10, 700, 1260));
    EXPECT_EQ(corner->rect(), Rect2(600, 1220, 100, 40));
    EXPECT_EQ(middle->rect(), Rect2(260, 590, 200, 100));
}

TEST_F(LayoutTest, ChildAnchorsAreRelativeToTheParentAndGrowToTheirMinimum) {
    auto* parent = add<Panel>("Parent");
    parent->set_position({100, 50});
    parent->set_size({400, 300});
    auto* half = parent->make_child<Control>("Half");
    // Anchors are fractions of the parent: 0.5 of 400 puts the right edge at 200, and 1.0 of 300
    // puts the bottom at 300.
    half->set_anchor(SIDE_RIGHT, 0.5f);
    half->set_anchor(SIDE_BOTTOM, 1.0f);
    auto* tight = parent->make_child<Control>("Tight");
    tight->set_anchors_preset(LayoutPreset::CENTER);
    tight->set_custom_minimum_size({60, 20});
    gui->update_layout();
    EXPECT_EQ(half->rect(), Rect2(0, 0, 200, 300));
    // A zero-span centre anchor grows both ways around the middle.
    EXPECT_EQ(tight->rect(), Rect2(170, 140, 60, 20));
    // The global rectangle adds the parent's corner (100, 50) to the local (170, 140).
    EXPECT_EQ(tight->global_rect(), Rect2(270, 190, 60, 20));

    parent->set_size({600, 300});
    gui->update_layout();
    EXPECT_EQ(half->rect().size.x, 300);
    EXPECT_EQ(tight->rect().position.x, 270);
}

TEST_F(LayoutTest, BoxSharesSpareRoomByStretchRatioAndKeepsMinimums) {
    auto* box = add<HBoxContainer>("Box");
    box->set_separation(10);
    Control* a = sized(box, {50, 20}, "A");
    Control* b = sized(box, {30, 10}, "B");
    Control* c = sized(box, {40, 30}, "C");
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    c->set_h_size_flags(SIZE_EXPAND_FILL);
    c->set_stretch_ratio(3);
    b->set_v_size_flags(SIZE_SHRINK_CENTER);
    gui->update_layout();
    // Width adds up: 50 + 30 + 40 and two gaps of 10 make 140. Height takes the tallest child, 30.
    EXPECT_EQ(box->combined_minimum_size(), Vec2(140, 30));

    box->set_size({420, 30});
    gui->update_layout();
    // A has no expand flag, so it keeps its minimum width of 50 yet fills the row's height.
    EXPECT_EQ(a->rect(), Rect2(0, 0, 50, 30));
    // 420 - 50 - 20 gaps = 350 shared 1:3 between B and C.
    EXPECT_EQ(b->rect(), Rect2(60, 10, 88, 10));
    EXPECT_EQ(c->rect().position.x, 158);
    // The exact shares are 87.5 and 262.5. B gets 88 and C gets 262, so C ends on 420 and rounding
    // neither leaves a gap nor overflows.
    EXPECT_EQ(c->rect().size.x, 262);
}

TEST_F(LayoutTest, ContentMinimumPropagatesUpThroughNestedContainers) {
    auto* margin = add<MarginContainer>("Margin");
    margin->set_margin_all(8);
    auto* column = margin->make_child<VBoxContainer>("Column");
    column->set_separation(4);
    auto* title = column->make_child<Label>("Title", "Hello");
    sized(column, {30, 30});
    gui->update_layout();
    // At the default size 16 the fake font gives 16 px per letter, lines 16 high.
    EXPECT_EQ(margin->size(), Vec2(96, 66));

    // The 18 characters take 288 px, and 8 of margin on either side gives 304. The label's new
    // minimum has to pass through the column to reach the margin container.
    title->set_text("Hello there, guest");
    gui->update_layout();
    EXPECT_EQ(margin->size(), Vec2(304, 66));

    title->hide();
    gui->update_layout();
    // A hidden child gives up its separation too: 30 + 16 = 46 in height, with no 4 px gap.
    EXPECT_EQ(margin->size(), Vec2(46, 46));

    // Removing the last child shrinks the column to nothing, not to the child it had.
    title->show();
    // The last child is the 30 x 30 control; what remains is the title's 16 px line and 16 of
    // margin, 32 in all.
    column->remove_child(column->children().back().get());
    gui->update_layout();
    EXPECT_EQ(margin->size(), Vec2(304, 32));
}

TEST_F(LayoutTest, WrappingButtonKeepsTheColumnWidthAndGrowsByLines) {
    auto* column = add<VBoxContainer>("Column");
    column->set_custom_minimum_size({200, 0});
    auto* button = column->make_child<Button>("Go", "Hello there, guest");
    button->set_autowrap(true);
    gui->update_layout();
    // 16 px letters: "Hello there," fills 192 of the 200, "guest" takes a second line.
    EXPECT_EQ(column->size().x, 200);
    EXPECT_EQ(button->size(), Vec2(200, 32));

    button->set_autowrap(false);
    gui->update_layout();
    // Unwrapped, the text needs 18 x 16 = 288 px, more than the column's 200, and the button takes
    // it.
    EXPECT_EQ(button->size(), Vec2(288, 16));
}

TEST_F(LayoutTest, GridFlowAndCenterPlaceTheirChildren) {
    auto* grid = add<GridContainer>("Grid");
    grid->set_columns(2);
    grid->set_h_separation(5);
    grid->set_v_separation(5);
    sized(grid, {10, 10});
    Control* wide = sized(grid, {40, 10});
    Control* tall = sized(grid, {10, 30});
    gui->update_layout();
    // Column widths are 10 and 40, row heights 10 and 30; with one 5 px gap each way that makes 55
    // x 45.
    EXPECT_EQ(grid->size(), Vec2(55, 45));
    EXPECT_EQ(wide->rect().position, Vec2(15, 0));
    EXPECT_EQ(tall->rect().position, Vec2(0, 15));

    auto* flow = add<FlowContainer>("Flow");
    flow->set_h_separation(4);
    flow->set_v_separation(4);
    std::vector<Control*> chips;
    for (int i = 0; i < 5; ++i) chips.push_back(sized(flow, {30, 12}));
    flow->set_size({100, 0});
    gui->update_layout();
    // Three 30-wide chips fit in 100 with 4 between; the fourth wraps.
    EXPECT_EQ(chips[2]->rect().position, Vec2(68, 0));
    EXPECT_EQ(chips[3]->rect().position, Vec2(0, 16));
    // Two lines of 12 and one gap of 4 give 28, although the height set was 0.
    EXPECT_EQ(flow->combined_minimum_size().y, 28);
    // Centred, each line sits in the middle: 98 of 100 leaves 1 a side, 64 leaves 18.
    flow->set_centered(true);
    gui->update_layout();
    EXPECT_EQ(chips[0]->rect().position, Vec2(1, 0));
    EXPECT_EQ(chips[3]->rect().position, Vec2(18, 16));
    // Asks for a height at widths the flow does not have. At 200 all five fit, 5 x 30 + 4 x 4 =
    // 166, in one line. At 60 two would need 64, so each takes its own line: 5 x 12 + 4 x 4 = 76.
    EXPECT_EQ(flow->height_at(200), 12);
    EXPECT_EQ(flow->height_at(60), 76);

    auto* center = add<CenterContainer>("Center");
    Control* inner = sized(center, {20, 10});
    center->set_size({100, 50});
    gui->update_layout();
    EXPECT_EQ(inner->rect(), Rect2(40, 20, 20, 10));
}

// Counts its layout passes.
class CountingBox : public VBoxContainer {
  public:
    int layouts = 0;

  protected:
    // Counts the pass, then runs the real layout so that the box behaves like any other.
    void layout_children() override {
        ++layouts;
        VBoxContainer::layout_children();
    }
};

TEST_F(LayoutTest, LayoutRunsOnlyAfterAnInvalidation) {
    auto* box = add<CountingBox>();
    auto* label = box->make_child<Label>("L", "abc");
    gui->update_layout();
    int after_first = box->layouts;
    // The first layout may take more than one pass, so later checks compare with this count and
    // not with 1.
    EXPECT_GE(after_first, 1);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(box->layouts, after_first);

    // Same width: the minimum is unchanged, so nothing is laid out again.
    label->set_text("xyz");
    frame();
    EXPECT_EQ(box->layouts, after_first);

    // Eleven letters in place of three change the minimum, which must trigger a new layout.
    label->set_text("longer text");
    frame();
    EXPECT_GT(box->layouts, after_first);
}

}  // namespace
}  // namespace engine::test
