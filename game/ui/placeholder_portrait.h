#pragma once
// The portrait of a speaker without a picture: a disc in the character's colour inside
// a darker ring, with the first letter of its shown name. It stands above its origin
// like a figure on its feet; the text box fits its covered square into the portrait slot.

#include "engine/dialogue/dialogue_portrait.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class PlaceholderPortrait : public engine::DialoguePortrait {
  public:
    static constexpr float RADIUS = 120.0f;
    static constexpr float RING_WIDTH = 10.0f;
    static constexpr float CENTER_Y = -150.0f;
    static constexpr int SEGMENTS = 44;
    static constexpr float DARKEN = 0.35f;
    static constexpr float LIGHT_LUMINANCE = 0.6f;
    static constexpr int INITIAL_SIZE = 128;
    static constexpr engine::Color NO_ENTRY_GREY{0.7f, 0.7f, 0.7f};

    PlaceholderPortrait();

    void update_portrait(const engine::CharacterEntry* entry, std::string_view portrait) override;
    engine::Rect2 covered_rect() const override;

    // The disc's outline: SEGMENTS points round (0, CENTER_Y), point i at 2πi/SEGMENTS.
    static std::vector<engine::Vec2> disc(float radius);

    engine::Color color() const { return color_; }
    const std::string& initial() const { return initial_; }
    engine::Color initial_color() const;

    void draw_control(engine::Canvas& canvas) override;

  protected:
    void enter_tree() override;

  private:
    engine::Label* initial_label_ = nullptr;
    engine::Color color_ = NO_ENTRY_GREY;
    std::string initial_ = "?";
};

}  // namespace game
