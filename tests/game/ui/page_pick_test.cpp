/*
 * Checks how the page's file picker is polled from the scene tree, with a scripted page in place
 * of the browser. Each test hands the wait a poll and a receiver, runs simulated frames and counts
 * how often the page was asked and what came through. The wait ends with an answer, after 180
 * seconds or when its owner node goes.
 */
#include "game/ui/file_transfer.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace game::test {
namespace {

// The page picker as the browser answers it: nothing for a while, then maybe a value.
struct PagePick {
    std::deque<std::optional<std::string>> answers;
    int polls = 0;
    std::vector<std::string> handed;

    std::optional<std::string> poll() {
        ++polls;
        // An empty script reads the same as a queued nullopt: the picker is still open. An empty
        // string is different, as it ends the wait without handing over a text.
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

void run_seconds(engine::SceneTree& tree, double seconds, double step = 0.05) {
    // The small margin absorbs rounding in the summed steps; without it 0.6 s in steps of 0.05
    // could run a 13th frame.
    for (double t = 0; t < seconds - 1e-9; t += step) tree.frame(step);
}

void await(engine::Node& owner, PagePick& page) {
    // Both callbacks hold `page` by reference, so it has to live for as long as the tree runs
    // frames.
    FileTransfer::await_page_pick(
        owner, [&page] { return page.poll(); },
        [&page](const std::string& text) { page.handed.push_back(text); });
}

TEST(PagePick, AnswersAreHandedOnceAndEndThePolling) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::vector<std::string> handed;
    };
    const Case cases[] = {
        {"a picked file's text", std::string("BWICK1:abc"), {"BWICK1:abc"}},
        {"a cancel or a failed read", std::string(""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneTree tree;
        auto* owner = tree.root()->make_child<engine::Node>("Owner");
        PagePick page;
        page.answers = {std::nullopt, std::nullopt, c.answer};
        await(*owner, page);
        // The timer starts with the frame after the call.
        run_seconds(tree, 0.6);
        EXPECT_EQ(page.polls, 2) << "polled every 0.25 s";
        EXPECT_TRUE(page.handed.empty());
        run_seconds(tree, 0.25);
        EXPECT_EQ(page.polls, 3);
        EXPECT_EQ(page.handed, c.handed);
        run_seconds(tree, 5);
        EXPECT_EQ(page.polls, 3) << "no polling after an answer";
        EXPECT_EQ(page.handed, c.handed);
    }
}

TEST(PagePick, APickerLeftOpenIsGivenUpAfterThreeMinutes) {
    engine::SceneTree tree;
    auto* owner = tree.root()->make_child<engine::Node>("Owner");
    PagePick page;
    await(*owner, page);
    run_seconds(tree, 179.9, 0.1);
    EXPECT_GT(page.polls, 700);
    run_seconds(tree, 10, 0.1);
    // 180 s at one poll every 0.25 s makes 720.
    EXPECT_EQ(page.polls, 720) << "180 s of polls, then silence";
    // A file picked only now is not handed to anyone.
    page.answers = {std::string("late")};
    run_seconds(tree, 1);
    EXPECT_TRUE(page.handed.empty());
}

TEST(PagePick, PollingEndsWithTheOwner) {
    engine::SceneTree tree;
    auto* owner = tree.root()->make_child<engine::Node>("Owner");
    PagePick page;
    await(*owner, page);
    run_seconds(tree, 0.5);
    owner->queue_free();
    // The frame carries out the queued removal; the count is taken after it, so a poll up to then
    // does no harm.
    tree.frame(0.01);
    const int polls = page.polls;
    page.answers = {std::string("after")};
    run_seconds(tree, 1);
    EXPECT_EQ(page.polls, polls);
    EXPECT_TRUE(page.handed.empty());
}

TEST(PagePick, AnOwnerOutsideTheTreeStartsNoPolling) {
    engine::Node loose("Loose");
    PagePick page;
    await(loose, page);
    EXPECT_EQ(page.polls, 0);
}

}  // namespace
}  // namespace game::test
