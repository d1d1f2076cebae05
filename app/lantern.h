#pragma once
// The hanging lantern of the first screen: a click lights it or puts it out.
// It is the screen's one thing to press, and scripted runs reach it by name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "engine/core/signal.h"

namespace game {

class Lantern : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr float WIDTH = 64.0f;
    static constexpr float HEIGHT = 88.0f;

    Lantern();

    bool lit() const { return lit_; }
    void set_lit(bool on);
    engine::Signal<bool> toggled;

    void draw(engine::Canvas& canvas) override;
    void unhandled_input(const engine::InputEvent& event) override;

    engine::Rect2 automation_rect() const override;
    std::string automation_text() const override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void ready() override;

  private:
    // The body around the node's origin, in its own space.
    static engine::Rect2 body() { return {-WIDTH * 0.5f, 0.0f, WIDTH, HEIGHT}; }

    bool lit_ = false;
    bool pressed_ = false;
    int toggles_ = 0;
};

}  // namespace game
