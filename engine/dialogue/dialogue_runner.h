#pragma once
// Plays timelines on screen: a full-screen control over everything below it
// (a conversation takes every click), with a text box and a choice layer.
// Start it from timeline text; a start while one plays waits its turn. The
// first advance (a click, a tap, Space or Enter) ends a line's reveal, the
// next goes on; a line that leads to choices offers them once it is in full view.

#include <memory>
#include <string>
#include <string_view>

#include "engine/dialogue/character_registry.h"
#include "engine/dialogue/timeline_player.h"
#include "engine/ui/control.h"

namespace engine {

class ChoiceLayer;
class DialogueTextBox;

class DialogueRunner : public Control {
  public:
    explicit DialogueRunner(std::string name = "DialogueRunner");
    ~DialogueRunner() override;
    const char* theme_type_name() const override { return "DialogueRunner"; }

    // Parses `text` and plays it, or queues it. Answers its ticket (from 1),
    // which `timeline_started` and `timeline_ended` carry, or 0 when it does
    // not parse: each error is logged ("Dialogue: <source>:<line>: ...") and nothing plays.
    int start(std::string_view text, std::string_view source = "timeline");
    int start(Timeline timeline);
    bool is_running() const { return player_.is_running(); }
    const TimelinePlayer& player() const { return player_; }

    // Ends the reveal, or goes on past the line; nothing while choices are on offer.
    void advance();

    CharacterRegistry& characters() { return characters_; }
    DialogueTextBox* text_box() const { return text_box_; }
    ChoiceLayer* choice_layer() const { return choices_; }
    // A layer of the game's own in place of the stock one; the runner runs
    // its settings step. Answers the layer.
    ChoiceLayer* set_choice_layer(std::unique_ptr<ChoiceLayer> layer);

    bool gui_input(const InputEvent& event) override;
    void input(const InputEvent& event) override;

    Signal<int> timeline_started;
    Signal<int> timeline_ended;
    // The choice's text exactly as written after "- ", before its body runs.
    Signal<const std::string&> choice_selected;

  protected:
    // The text box: at most "box_max_width" wide, "box_height" high, centred
    // "margin" above the bottom.
    void layout_children() override;

  private:
    void on_started(int ticket);
    void on_waiting();
    void on_ended(int ticket);
    void on_reveal_finished();
    void on_choice_picked(size_t index);

    TimelinePlayer player_;
    CharacterRegistry characters_;
    DialogueTextBox* text_box_ = nullptr;
    ChoiceLayer* choices_ = nullptr;
    ScopedConnection choices_link_;
    bool press_held_ = false;
};

}  // namespace engine
