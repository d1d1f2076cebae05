#pragma once
// The base of the layer that offers a choice group's texts as buttons. The
// runner calls its settings step once when it takes the layer on, then
// presents and dismisses groups; the layer keeps its buttons placed. The stock
// layer stacks them in a column above the text box; a game's own layer names
// its container and makes its buttons.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/container.h"

namespace engine {

class VBoxContainer;

class ChoiceLayer : public Control {
  public:
    explicit ChoiceLayer(std::string name = "ChoiceLayer");
    const char* theme_type_name() const override { return "DialogueChoiceLayer"; }

    // The settings step; the stock layer has none.
    virtual void apply_settings() {}

    // One button per text, shown as given (timeline text is not translated
    // again), in the container's order. Answers how many the layer could offer.
    size_t present(const std::vector<std::string>& texts);
    void dismiss();
    bool is_presenting() const { return !offered_.empty(); }
    const std::vector<Button*>& offered() const { return offered_; }

    // Arrows and Tab move between the offered buttons, round and round, so
    // the keyboard never wanders to controls behind the conversation.
    void input(const InputEvent& event) override;

    // The index of the button pressed.
    Signal<size_t> choice_picked;

  protected:
    // Where the buttons live; every button child counts, in order.
    virtual Container* choice_container();
    // A button for one more choice, or null when the layer has room for no more.
    virtual std::unique_ptr<Button> make_choice_button(size_t index);
    // The stock column: centred, at most "column_width" wide, its bottom
    // "bottom_margin" above the layer's.
    void layout_children() override;

  private:
    std::vector<Button*> buttons_in(Container* container) const;
    void move_focus(int step);

    VBoxContainer* column_ = nullptr;
    std::vector<Button*> offered_;
    std::vector<ScopedConnection> links_;
};

}  // namespace engine
