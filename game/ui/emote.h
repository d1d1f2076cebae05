#pragma once
// One glyph that rises and fades over a guest (a heart, a frown), a child named
// "Emote" of its node; a new one replaces it.

#include "engine/core/math.h"
#include "engine/ui/world_control.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Node2D;
}  // namespace engine

namespace game {

class Emote : public engine::WorldControl {
  public:
    static constexpr const char* NODE_NAME = "Emote";
    static constexpr float RISE = 16.0f;
    static constexpr double LIFETIME = 1.6;
    static constexpr double FADE = 0.5;
    static constexpr int FONT_SIZE = 18;
    static constexpr float BOX_WIDTH = 32.0f;
    static constexpr int DEPTH = 60;
    static constexpr engine::Vec2 DEFAULT_ANCHOR{0.0f, -64.0f};

    explicit Emote(std::string glyph);

    // Nothing without a node.
    static Emote* pop(engine::Node2D* node, std::string_view glyph,
                      engine::Vec2 anchor = DEFAULT_ANCHOR);

    double life() const { return life_; }
    std::string automation_text() const override;

    void process(double dt) override;

  private:
    engine::Label* glyph_ = nullptr;
    double life_ = LIFETIME;
};

}  // namespace game
