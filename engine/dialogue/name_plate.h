#pragma once
// The speaker's name on a plate in the character's colour; the name is dark
// on a light colour and light on a dark one, so it always reads.

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace engine {

class NamePlate : public PanelContainer {
  public:
    // Colours lighter than this get the dark text.
    static constexpr float LIGHT_LUMINANCE = 0.6f;

    explicit NamePlate(std::string name = "NamePlate");
    const char* theme_type_name() const override { return "DialogueNamePlate"; }

    // The name as it is shown: it is not translated again.
    void set_speaker(std::string shown_name, Color color);
    const std::string& shown_name() const { return label_->text(); }
    Color color() const { return color_; }
    Label* label() const { return label_; }

    void draw_control(Canvas& canvas) override;
    void theme_changed() override;

  private:
    void apply_text_color();

    Label* label_ = nullptr;
    Color color_{0.7f, 0.7f, 0.7f, 1.0f};
};

}  // namespace engine
