/*
 * Gives tests an App without a display, driven frame by frame. The fixture's start replaces the
 * app, initializes it and puts a Probe under the tree's root, so pointers into the former tree are
 * dead after it. The Probe stores the events the tree delivers, and tests read them back from it.
 */
#pragma once
// A headless app for tests, and a canvas item that records the input it sees
// and offers a hit rectangle to scripts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/automatable.h"
#include "engine/core/canvas_item.h"
#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"

namespace engine::test {

class Probe : public CanvasItem, public Automatable {
  public:
    explicit Probe(std::string name, Rect2 rect = {100, 100, 200, 100})
        : CanvasItem(std::move(name)), rect_(rect) {}

    Rect2 automation_rect() const override { return rect_; }
    std::string automation_text() const override { return text; }
    std::optional<std::string> automation_property(std::string_view name) const override {
        if (name == "count") return std::to_string(events.size());
        if (name == "where") return "12.0004,-3";
        return std::nullopt;
    }
    bool automation_call(std::string_view action, std::string_view argument) override {
        if (action != "rename") return false;
        text = argument;
        return true;
    }
    void input(const InputEvent& e) override {
        // events and frames grow together, so the same index in both belongs to one event.
        events.push_back(e);
        frames.push_back(tree()->frame_count());
    }

    std::string text = "Open";
    std::vector<InputEvent> events;
    std::vector<uint64_t> frames;  // the tree's frame count when each event came

    std::vector<InputEvent> of_type(InputType type) const {
        std::vector<InputEvent> out;
        for (const InputEvent& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }

  protected:
    // Input delivery is switched on here, which input() depends on.
    void ready() override { set_process_input(true); }

  private:
    Rect2 rect_;
};

class HeadlessAppTest : public testing::Test {
  protected:
    void start(AppConfig config = {}) {
        // Set after the caller's config is taken, so it holds whatever that config says.
        config.headless = true;
        app.reset();  // one SDL session at a time
        app = std::make_unique<App>(config);
        ASSERT_TRUE(app->init());
        probe = app->tree().root()->make_child<Probe>("Probe");
        app->set_scene_root(app->tree().root());
    }
    void SetUp() override { start(); }
    void frames(int n) {
        // Stops early once the app is quitting, so fewer than n frames may run.
        for (int i = 0; i < n && !app->quitting(); ++i) app->run_frame();
    }

    std::unique_ptr<App> app;
    // Owned by the app's tree; start() sets it anew for each app.
    Probe* probe = nullptr;
};

}  // namespace engine::test
