#pragma once
// What a piece without a picture of its own shows: a small box in the item's colour with
// a lighter lid, and the item's name in tiny letters above it.

#include "engine/core/node_2d.h"

#include <array>
#include <string>

namespace game {

class PlaceholderArt : public engine::Node2D {
  public:
    static constexpr engine::Vec2 BOX_START{-9.0f, -16.0f};
    static constexpr engine::Vec2 BOX_END{9.0f, 0.0f};
    // The lid's rhombus, in the item colour mixed this much toward white.
    static constexpr std::array<engine::Vec2, 4> LID = {
        engine::Vec2{-9.0f, -16.0f}, engine::Vec2{0.0f, -21.0f}, engine::Vec2{9.0f, -16.0f},
        engine::Vec2{0.0f, -11.0f}};
    static constexpr float LID_WHITE = 0.25f;
    // The name is centred in this box.
    static constexpr engine::Vec2 LABEL_CORNER{-30.0f, -34.0f};
    static constexpr engine::Vec2 LABEL_SIZE{60.0f, 10.0f};
    static constexpr int LABEL_FONT_SIZE = 5;
    static constexpr int LABEL_OUTLINE = 2;

    PlaceholderArt(engine::Color colour, std::string label);

    engine::Color colour() const { return colour_; }
    const std::string& label() const { return label_; }

    void draw(engine::Canvas& canvas) override;

  private:
    engine::Color colour_;
    std::string label_;
};

}  // namespace game
