#pragma once
// A developer's view over the shown room: its walkable region with the floor and the
// obstacles it was baked from, every walker's path, and the avoiding walkers and
// obstacles. Only development builds make one (under the world); it stays hidden until
// asked for: shown from the start of an interactive run, toggled with F3.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"

namespace game {

class NavDebugOverlay : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr const char* NAME = "NavDebug";

    NavDebugOverlay();

    void process(double dt) override;
    void unhandled_input(const engine::InputEvent& event) override;
    void draw(engine::Canvas& canvas) override;

    // Scripts reach "show" and "hide".
    engine::Rect2 automation_rect() const override { return {}; }
    bool automation_call(std::string_view action, std::string_view argument) override;
};

}  // namespace game
