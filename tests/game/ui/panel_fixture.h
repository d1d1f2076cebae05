#pragma once
// The game screen's panels on their own: the global services in a tree with the shipped
// content, the Gui with the game's theme, and a layer that holds the panels a test adds,
// each over its stored layout. Presses go through the tree as a player's would.

#include "engine/core/canvas_layer.h"
#include "engine/ui/control.h"
#include "engine/ui/translation.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "tests/game/world/world_fixture.h"

#include <memory>

namespace game::test {

class PanelTest : public WorldTest {
  protected:
    PanelTest() {
        gui_->set_translation(&translation_);
        services_->locale().attach(translation_);
        layer_ = tree_.root()->make_child<engine::CanvasLayer>("Panels");
    }
    // The translation goes before the tree that looks texts up in it.
    ~PanelTest() override { gui_->set_translation(nullptr); }

    template <class Panel>
    Panel& add_panel() {
        engine::SceneLoader loader(types_, content_);
        auto* panel = static_cast<Panel*>(layer_->add_child(std::make_unique<Panel>(
            *services_, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
        EXPECT_TRUE(panel->wired());
        frame();
        return *panel;
    }

    void frame(double dt = 1.0 / 60.0) { tree_.frame(dt); }

    // A press and a release at the control's middle, a frame apart.
    void click(const engine::Control* control) {
        ASSERT_NE(control, nullptr);
        press(control->global_rect().center());
        frame();
    }

    // A press on `from`, the pointer moved to `to` in steps with the button held, and a
    // release there.
    void drag(const engine::Control* from, engine::Vec2 to) {
        ASSERT_NE(from, nullptr);
        engine::Vec2 at = from->global_rect().center();
        engine::InputEvent down = engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, at);
        tree_.dispatch_input(down);
        frame();
        const int steps = 8;
        engine::Vec2 step = (to - at) * (1.0f / steps);
        for (int i = 0; i < steps; ++i) {
            at = at + step;
            engine::InputEvent move = engine::InputEvent::mouse_motion(
                at, step, engine::mouse_button_bit(engine::MOUSE_LEFT));
            tree_.dispatch_input(move);
        }
        engine::InputEvent up = engine::InputEvent::mouse_button(engine::MOUSE_LEFT, false, at);
        tree_.dispatch_input(up);
        frame();
    }

    engine::Translation translation_;
    engine::CanvasLayer* layer_ = nullptr;
};

}  // namespace game::test
