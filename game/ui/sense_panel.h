#pragma once
// The magic sense's dialog: the guest's impression first, then three responses to pick
// from, then what came of it. It opens itself whenever the magic sense starts on a guest,
// joins no group and is built over the layout "scenes/ui/sense_panel.json".

#include "game/progress/magic_sense_def.h"
#include "game/ui/layout_panel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class HBoxContainer;
class Label;
class ModalLayer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class SensePanel : public LayoutPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/sense_panel.json";
    static constexpr float CHOICE_MIN_HEIGHT = 48.0f;
    static constexpr int CHOICE_FONT_SIZE = 16;

    enum class Phase { CLOSED, IMPRESSION, RESPOND, RESULT };

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // dialog never opens.
    SensePanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~SensePanel() override;

    // What `sense_started` does: shows the guest's impression.
    void open_for(std::string_view character_id);
    // Later: the sense is declined for this visit.
    void later();
    // The main button: lists the responses, or closes once the result is shown.
    void press_sense();
    void choose(size_t index);
    void close();

    Phase phase() const { return phase_; }
    const std::string& guest() const { return guest_; }
    const std::vector<SenseChoice>& choices() const { return choices_; }
    engine::Label* title() const { return title_; }
    engine::Label* line() const { return line_; }
    engine::Label* result() const { return result_; }
    engine::VBoxContainer* choice_list() const { return choice_list_; }
    engine::Button* sense_button() const { return sense_button_; }
    engine::Button* later_button() const { return later_button_; }

    // "sense GUEST" opens the dialog on that guest as the magic sense would.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void wire();
    void show_impression();
    void show_responses();
    void show_question();
    void show_result(bool correct);
    void add_choice(size_t index, const SenseChoice& choice);
    void clear_choices();
    std::string tr(std::string_view source) const;

    Services& services_;
    Phase phase_ = Phase::CLOSED;
    std::string guest_;
    std::vector<SenseChoice> choices_;
    bool understood_ = false;

    engine::ModalLayer* layer_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* line_ = nullptr;
    engine::VBoxContainer* choice_list_ = nullptr;
    engine::Label* result_ = nullptr;
    engine::HBoxContainer* button_row_ = nullptr;
    engine::Button* later_button_ = nullptr;
    engine::Button* sense_button_ = nullptr;
};

}  // namespace game
