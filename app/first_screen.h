#pragma once
// What the window shows until the game's own screens arrive: a warm café
// corner drawn from shapes, the title, and a lantern to click.

#include "engine/core/node_2d.h"

namespace game {

class Lantern;

class FirstScreen : public engine::Node2D {
  public:
    static constexpr const char* TITLE = "Bramblewick";

    FirstScreen();

    // Lays the picture out for the logical canvas (landscape or portrait).
    void set_canvas_size(engine::Vec2 size);
    Lantern* lantern() const { return lantern_; }

    void draw(engine::Canvas& canvas) override;

  private:
    void draw_backdrop(engine::Canvas& canvas) const;
    void draw_table(engine::Canvas& canvas) const;
    void draw_plant(engine::Canvas& canvas) const;
    void draw_title(engine::Canvas& canvas) const;
    bool upright() const { return size_.y > size_.x; }

    engine::Vec2 size_{1280, 720};
    Lantern* lantern_ = nullptr;
};

}  // namespace game
