#pragma once
// The café's layer for a conversation's choices: a grid of wrapping buttons in two
// columns, centred, its bottom a set margin above the screen's, never wider than the
// screen less a margin on each side. The press clicks as every button does; the pointer
// or the keyboard coming onto a choice gives a soft tick.

#include "engine/dialogue/choice_layer.h"

#include <functional>

namespace engine {
class GridContainer;
}

namespace game {

struct ChoiceLayerSettings {
    int columns = 2;
    float grid_width = 900.0f;
    float bottom_margin = 195.0f;
    // Kept clear at each side on a narrow canvas (portrait's 720 is narrower than 900).
    float side_margin = 20.0f;
    float v_separation = 8.0f;
    float h_separation = 10.0f;
    int maximum_choices = 10;
};

class CafeChoiceLayer : public engine::ChoiceLayer {
  public:
    explicit CafeChoiceLayer(ChoiceLayerSettings settings = {});

    void apply_settings() override;
    // What a choice's hover or focus plays (the service's tick on screen).
    void set_hover_sound(std::function<void()> play) { hover_sound_ = std::move(play); }

    engine::GridContainer* grid() const { return grid_; }
    const ChoiceLayerSettings& settings() const { return settings_; }
    // Where the grid goes on a layer of `size`: at most the settings' width, centred;
    // the theme's "bottom_margin" and "side_margin" hold over the settings'.
    engine::Rect2 grid_rect(engine::Vec2 size, float grid_height) const;

  protected:
    engine::Container* choice_container() override;
    std::unique_ptr<engine::Button> make_choice_button(size_t index) override;
    void layout_children() override;

  private:
    ChoiceLayerSettings settings_;
    engine::GridContainer* grid_ = nullptr;
    std::function<void()> hover_sound_;
    size_t made_ = 0;
};

}  // namespace game
