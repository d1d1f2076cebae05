/*
 * Checks controls that hang on a world node: where they sit, where they take clicks and how they
 * keep inside the canvas. Expected rectangles follow one path: the anchor point goes through the
 * guest's transform and then the camera, the bubble is placed around the result, and a canvas
 * margin may push it back inside. Clicks go in through the tree, and those the button does not
 * take end up in the fixture's world listener.
 */
#include <gtest/gtest.h>

#include "engine/core/node_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/world_control.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A guest on the world layer, flipped and scaled, with a button over its head.
class WorldControlTest : public UiTest {
  protected:
    WorldControlTest() {
        guest = tree.root()->make_child<Node2D>("Guest");
        guest->set_position({300, 200});
        // The negative x flips the guest; the expected rectangles keep a positive 80 × 30, so
        // neither flip nor scale reaches the bubble.
        guest->set_scale({-2, 2});
        bubble = guest->make_child<WorldControl>("ChatBubble");
        bubble->set_anchor_point({0, -60});
        option = bubble->make_child<Button>("Option", "Tea");
        option->set_custom_minimum_size({80, 30});
        option->pressed.connect([this] { ++fired; });
        gui->update_layout();
    }

    Node2D* guest = nullptr;
    WorldControl* bubble = nullptr;
    Button* option = nullptr;
    int fired = 0;
};

TEST_F(WorldControlTest, SitsUprightOnTheAnchorAndFollowsTheNode) {
    // Anchor (0, -60) scaled by 2 lands at (300, 80); the bottom middle sits there.
    EXPECT_EQ(option->global_rect(), Rect2(260, 50, 80, 30));
    // The anchor is now at (500.4, 260 - 120 = 140). Half the width to the left gives 460.4, which
    // is expected as the whole pixel 460; the top is 140 - 30 = 110.
    guest->set_position({500.4f, 260});
    EXPECT_EQ(option->global_rect(), Rect2(460, 110, 80, 30));
}

TEST_F(WorldControlTest, HitTestsWhereItIsDrawnThroughTheCamera) {
    tree.set_canvas_transform(Transform2D::make({-100, 0}, 0, {1, 1}));
    // The button spans x 260 to 340 in the world; the camera moves it to 160 to 240 on the canvas,
    // so x 200 is its middle.
    click({200, 65});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(world->heard.empty());
    guest->set_position({600, 200});
    // The button has moved on to x 460 to 540, so the same click misses it and its press reaches
    // the world.
    click({200, 65});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(world->presses(), 1);
    click({500, 65});
    EXPECT_EQ(fired, 2);
}

TEST_F(WorldControlTest, FollowsATargetOutsideItsParentChainEachFrame) {
    auto* badges = tree.root()->make_child<Node2D>("Badges");
    auto* badge = badges->make_child<WorldControl>("HintBubble");
    badge->set_target(guest);
    // Attaching by the middle puts the 26 × 26 badge's corner 13 before the target on both axes:
    // 300 - 13 = 287 and 200 - 13 = 187.
    badge->set_attach({0.5f, 0.5f});
    badge->set_custom_minimum_size({26, 26});
    frame();
    EXPECT_EQ(badge->global_rect().position, Vec2(287, 187));
    guest->set_position({100, 100});
    frame();
    EXPECT_EQ(badge->global_rect().position, Vec2(87, 87));
    guest->queue_free();
    frame();
    frame();  // a freed target leaves the badge where it was told, not dangling
    SUCCEED();
}

// A bubble near the screen's edge slides inside it by the margin, through the camera's
// offset and zoom, and says how far it slid; without a margin it runs off.
TEST_F(WorldControlTest, KeptOnTheCanvasSlidesOffItsAnchorNearAnEdge) {
    gui->set_canvas_size({640, 360});
    guest->set_position({620, 200});
    EXPECT_EQ(option->global_rect(), Rect2(580, 50, 80, 30));
    bubble->set_canvas_margin(8);
    // The right edge may reach 640 - 8 = 632, so the left edge is 632 - 80 = 552, which is 28 left
    // of the unshifted 580.
    EXPECT_EQ(option->global_rect(), Rect2(552, 50, 80, 30));
    EXPECT_EQ(bubble->slide(), Vec2(-28, 0));

    struct Case {
        Transform2D camera;
        Vec2 guest;
        Rect2 shown;
    };
    // Shown rectangles are in canvas coordinates, after the camera. In the zoomed case the anchor
    // (300, 80) lands at (600, 160) and the button doubles to 160 × 60; it would end at 680, so it
    // slides back to 632 - 160 = 472. The last case needs no slide and shows that none is left
    // over from the cases before.
    const Case cases[] = {
        {Transform2D::make({-100, 0}, 0, {1, 1}), {130, 200}, {8, 50, 80, 30}},
        {Transform2D::make({0, 0}, 0, {2, 2}), {300, 200}, {472, 100, 160, 60}},
        {Transform2D::make({0, 0}, 0, {1, 1}), {320, 70}, {280, 8, 80, 30}},
        {Transform2D::make({0, 0}, 0, {1, 1}), {320, 200}, {280, 50, 80, 30}},
    };
    for (const Case& c : cases) {
        tree.set_canvas_transform(c.camera);
        guest->set_position(c.guest);
        frame();
        EXPECT_EQ(option->global_rect(), c.shown) << c.guest.x << ", " << c.guest.y;
    }
    bubble->set_canvas_margin(-1);
    EXPECT_EQ(bubble->slide(), Vec2(0, 0));
}

TEST_F(WorldControlTest, GrowsWhenAWrappedTextLearnsItsWidthAndNeedsMoreLines) {
    auto* speech = guest->make_child<WorldControl>("Speech");
    auto* text = speech->make_child<Label>("Text", "a line long enough to wrap twice over");
    text->set_autowrap(true);
    text->set_custom_minimum_size({60, 0});
    gui->update_layout();
    EXPECT_GT(text->combined_minimum_size().y, 20.0f);
    // A single update_layout has to settle both: the label's wrapped height and the bubble around
    // it.
    EXPECT_EQ(speech->size().y, text->combined_minimum_size().y);
}

}  // namespace
}  // namespace engine::test
