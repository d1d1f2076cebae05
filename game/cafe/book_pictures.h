#pragma once
// How the nook's books look: a loose book on the floor, its picture bottom-centred or,
// without one, a small closed book drawn the same way every time for its serial; and the
// stack the avatar carries to the shelf, one slab per book.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

#include <array>

namespace game {

// The shelf's six spine colours, from the style guide's palette.
inline constexpr std::array<engine::Color, 6> SPINE_PALETTE = {{
    {200 / 255.0f, 70 / 255.0f, 60 / 255.0f},    // red
    {90 / 255.0f, 127 / 255.0f, 184 / 255.0f},   // blue
    {123 / 255.0f, 171 / 255.0f, 90 / 255.0f},   // leaf
    {232 / 255.0f, 181 / 255.0f, 74 / 255.0f},   // honey
    {181 / 255.0f, 154 / 255.0f, 214 / 255.0f},  // lilac
    {79 / 255.0f, 143 / 255.0f, 138 / 255.0f},   // teal
}};

class LooseBookPicture : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr engine::Vec2 DRAWN_SIZE{30.0f, 10.0f};
    static constexpr float MAX_TILT = 0.4f;

    // Named "Book" and the serial; an empty picture draws the book.
    LooseBookPicture(int serial, engine::TextureRegion picture);

    void draw(engine::Canvas& canvas) override;
    engine::Rect2 automation_rect() const override;

  private:
    engine::TextureRegion picture_;
    engine::Color spine_;
    float tilt_ = 0.0f;
};

class BookStackIcon : public engine::Node2D {
  public:
    static constexpr int MAX_SLABS = 6;
    static constexpr float SLAB_HEIGHT = 5.0f;

    explicit BookStackIcon(int count);
    int count() const { return count_; }
    void draw(engine::Canvas& canvas) override;

  private:
    int count_ = 0;
};

}  // namespace game
