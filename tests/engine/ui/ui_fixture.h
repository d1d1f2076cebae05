#pragma once
// A scene tree with a Gui over fixed-advance text, a canvas layer for panels
// and a world node that records what the controls let through.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"
#include "tests/engine/text/fake_measurer.h"

namespace engine::test {

// Stands for a room: hears what no control took.
class WorldListener : public Node {
  public:
    WorldListener() : Node("World") { set_process_unhandled_input(true); }
    void unhandled_input(const InputEvent& e) override { heard.push_back(e); }
    std::vector<InputEvent> heard;
    int presses() const {
        int n = 0;
        for (const auto& e : heard) n += e.is_button_press() ? 1 : 0;
        return n;
    }
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        world = tree.root()->make_child<WorldListener>();
        gui = tree.root()->make_child<Gui>();
        gui->set_measurer(&measurer);
        layer = tree.root()->make_child<CanvasLayer>("Ui");
    }

    // Panels go while the test's own members still live: their exit may
    // announce focus and hover changes to them.
    void TearDown() override {
        if (layer) tree.root()->remove_child(layer);
        layer = nullptr;
    }

    template <class T, class... A>
    T* add(A&&... args) {
        return layer->make_child<T>(std::forward<A>(args)...);
    }

    void send(InputEvent e) { tree.dispatch_input(e); }
    void press(Vec2 at) { send(InputEvent::mouse_button(MOUSE_LEFT, true, at)); }
    void release(Vec2 at) { send(InputEvent::mouse_button(MOUSE_LEFT, false, at)); }
    void move_held(Vec2 from, Vec2 to) {
        send(InputEvent::mouse_motion(to, to - from, mouse_button_bit(MOUSE_LEFT)));
    }
    void click(Vec2 at) {
        press(at);
        release(at);
    }
    // A held drag in small steps, as a finger moves.
    void drag(Vec2 from, Vec2 to, int steps = 8) {
        press(from);
        Vec2 last = from;
        for (int i = 1; i <= steps; ++i) {
            Vec2 p = from.lerp(to, static_cast<float>(i) / steps);
            move_held(last, p);
            last = p;
        }
        release(to);
    }
    void key(int keycode, unsigned mods = MOD_NONE) {
        send(InputEvent::key(keycode, 0, true, false, mods));
        send(InputEvent::key(keycode, 0, false, false, mods));
    }
    void frame() { tree.frame(1.0 / 60.0); }

    FakeMeasurer measurer;
    SceneTree tree;
    WorldListener* world = nullptr;
    Gui* gui = nullptr;
    CanvasLayer* layer = nullptr;
};

}  // namespace engine::test
