/*
 * Shows what the timeline player waits on and turns clicks, keys and picks into its next step.
 * When the player waits, on_waiting() sends its line to the text box or, when there is no line,
 * its choices to the choice layer. advance() and on_choice_picked() then move the player on. The
 * end of a reveal also comes back here, because a line that leads to choices goes on by itself.
 */
#include "engine/dialogue/dialogue_runner.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/dialogue/choice_layer.h"
#include "engine/dialogue/dialogue_text_box.h"
#include "engine/dialogue/timeline_parser.h"

namespace engine {

namespace {

bool is_advance_key(const InputEvent& e) {
    return e.type == InputType::KEY && e.pressed && !e.repeat &&
           (e.keycode == SDLK_SPACE || e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER);
}

}  // namespace

DialogueRunner::DialogueRunner(std::string name) : Control(std::move(name)) {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    set_process_input(true);
    hide();
    text_box_ = make_child<DialogueTextBox>("TextBox");
    text_box_->set_characters(&characters_);
    text_box_->reveal_finished.connect(this, [this] { on_reveal_finished(); });
    set_choice_layer(std::make_unique<ChoiceLayer>());
    player_.started.connect(this, [this](int t) { on_started(t); });
    player_.waiting.connect(this, [this] { on_waiting(); });
    player_.ended.connect(this, [this](int t) { on_ended(t); });
    player_.choice_selected.connect(this,
                                    [this](const std::string& s) { choice_selected.emit(s); });
}

DialogueRunner::~DialogueRunner() = default;

ChoiceLayer* DialogueRunner::set_choice_layer(std::unique_ptr<ChoiceLayer> layer) {
    if (!layer) return choices_;
    // The old layer's link is cut while that layer is still a child, before choices_ points to the
    // new one.
    choices_link_.disconnect();
    if (choices_) remove_child(choices_);
    choices_ = static_cast<ChoiceLayer*>(add_child(std::move(layer)));
    choices_->apply_settings();
    choices_link_ =
        choices_->choice_picked.connect(this, [this](size_t i) { on_choice_picked(i); });
    return choices_;
}

int DialogueRunner::start(std::string_view text, std::string_view source) {
    TimelineParse parsed = parse_timeline(text, source);
    if (!parsed.ok()) {
        for (const TimelineError& e : parsed.errors) log_error("Dialogue", e.to_string());
        return 0;
    }
    return start(std::move(parsed.timeline));
}

int DialogueRunner::start(Timeline timeline) {
    return player_.start(std::move(timeline));
}

void DialogueRunner::advance() {
    // With choices on offer there is no line, so a click or key here cannot skip them.
    if (!player_.line()) return;
    // Ending the reveal fires on_reveal_finished(), which may itself advance the player to the
    // choices. Going on below as well would take two steps for one click.
    if (text_box_->is_revealing()) {
        text_box_->finish_reveal();
        return;
    }
    player_.advance();
}

void DialogueRunner::on_started(int ticket) {
    show();
    timeline_started.emit(ticket);
}

void DialogueRunner::on_waiting() {
    if (const TimelineLine* line = player_.line()) {
        choices_->dismiss();
        text_box_->show_line(line->speaker, line->text);
        return;
    }
    std::vector<std::string> texts;
    for (const TimelineLine* choice : player_.choices()) texts.push_back(choice->text);
    // The text box is left alone, so the line that led here stays readable. Without buttons
    // nothing could move the player on, as advance() needs a line, so the timeline is stopped.
    if (choices_->present(texts) == 0) {
        log_error("Dialogue", "the choice layer offers no buttons; the timeline ends");
        player_.stop();
    }
}

void DialogueRunner::on_reveal_finished() {
    if (player_.choices_follow()) player_.advance();
}

void DialogueRunner::on_choice_picked(size_t index) {
    // Dismissed before choosing: if the choice leads straight to another group, a later dismissal
    // would take the new buttons away.
    choices_->dismiss();
    player_.choose(index);
}

void DialogueRunner::on_ended(int ticket) {
    text_box_->clear();
    choices_->dismiss();
    // A press from before the end must not pair with a release in the next conversation.
    press_held_ = false;
    hide();
    // Sent last, so a listener finds the box empty and the runner hidden, and a timeline it starts
    // is not cleared away.
    timeline_ended.emit(ticket);
}

bool DialogueRunner::gui_input(const InputEvent& event) {
    if (event.type != InputType::MOUSE_BUTTON || event.button != MOUSE_LEFT) return false;
    if (event.pressed) {
        press_held_ = true;
        return true;
    }
    // A click is a press and its release on the conversation, as buttons fire.
    if (std::exchange(press_held_, false)) advance();
    return true;
}

void DialogueRunner::input(const InputEvent& event) {
    // Without a line the key stays unhandled, which leaves Space and Enter to other controls, such
    // as while choices are on offer.
    if (!is_advance_key(event) || !player_.line() || !is_visible_in_tree()) return;
    advance();
    if (tree()) tree()->set_input_as_handled();
}

void DialogueRunner::layout_children() {
    Control::layout_children();
    const ThemeType& t = theme_type();
    const float margin = t.constant("margin", 20.0f);
    // With the default constants, a 1920 wide screen gets a 1040 box at x 440, and an 800 wide one
    // a 760 box at x 20.
    const float width = std::min(t.constant("box_max_width", 1040.0f), size().x - 2 * margin);
    const float height = t.constant("box_height", 168.0f);
    text_box_->fit_in_rect(
        {{std::round((size().x - width) * 0.5f), size().y - margin - height}, {width, height}});
}

}  // namespace engine
