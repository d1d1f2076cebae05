/*
 * Exercises a one-slot request that runs a callback on the tree's next frame. A new request
 * replaces the waiting one, and cancelling or destroying the owner drops it. The tests record what
 * ran and step the tree by hand.
 */
#include "engine/core/next_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace engine::test {
namespace {

TEST(NextFrameTest, OnlyTheNewestRequestRunsAndOnlyOnTheNextFrame) {
    SceneTree tree;
    Node* owner = tree.root()->make_child<Node>("Page");
    NextFrame later;
    std::vector<std::string> ran;
    later.request(tree, owner, [&] { ran.push_back("first"); });
    later.request(tree, owner, [&] { ran.push_back("second"); });
    EXPECT_TRUE(later.pending());
    EXPECT_TRUE(ran.empty());
    tree.frame(1.0 / 60);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(later.pending());
    // The request was used up by the frame before, so a further frame runs nothing.
    tree.frame(1.0 / 60);
    EXPECT_EQ(ran.size(), 1u);

    // Asked during a frame, it still waits for the one after.
    tree.call_deferred([&] { later.request(tree, owner, [&] { ran.push_back("third"); }); });
    // The deferred call makes its request inside this frame, so "third" must not run until the
    // next.
    tree.frame(1.0 / 60);
    EXPECT_EQ(ran.size(), 1u);
    tree.frame(1.0 / 60);
    EXPECT_EQ(ran.back(), "third");

    later.request(tree, owner, [&] { ran.push_back("cancelled"); });
    later.cancel();
    tree.frame(1.0 / 60);
    EXPECT_EQ(ran.back(), "third");
}

TEST(NextFrameTest, AStepDiesWithItsOwner) {
    SceneTree tree;
    Node* owner = tree.root()->make_child<Node>("Page");
    NextFrame later;
    bool ran = false;
    later.request(tree, owner, [&] { ran = true; });
    // The discarded return value destroys the owner while its request is pending.
    tree.root()->remove_child(owner);
    tree.frame(1.0 / 60);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine::test
