/*
 * Each hook appends the node's name, a colon and a short word, such as "Floor:unhandled", so a
 * test can compare one vector for the order across many nodes. The two input hooks can also mark
 * the current event handled, after logging it.
 */
#pragma once
// A node that writes every hook it receives into a shared log, for order tests.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace engine::test {

using EventLog = std::vector<std::string>;

class RecordingNode : public Node {
  public:
    RecordingNode(std::string name, EventLog* log) : Node(std::move(name)), log_(log) {}

    void process(double) override { note("process"); }
    void fixed_process(double) override { note("fixed"); }
    void input(const InputEvent& e) override {
        note("input");
        (void)e;
        if (consume_input) tree()->set_input_as_handled();
    }
    void unhandled_input(const InputEvent& e) override {
        note("unhandled");
        (void)e;
        if (consume_unhandled) tree()->set_input_as_handled();
    }

    bool consume_input = false;
    bool consume_unhandled = false;

  protected:
    void enter_tree() override { note("enter"); }
    void ready() override { note("ready"); }
    void exit_tree() override { note("exit"); }

  private:
    void note(const char* what) { log_->push_back(name() + ":" + what); }
    // Not owned. It must outlive the node, because leaving the tree writes an exit line even
    // during teardown.
    EventLog* log_;
};

}  // namespace engine::test
