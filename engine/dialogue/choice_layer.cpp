/*
 * Offers texts as buttons and reports the index of the one pressed. present() starts from
 * dismiss(), reuses the container's buttons, makes the ones lacking and links each offered button
 * to choice_picked; dismiss() cuts those links and hides the layer. The list of offered buttons is
 * the shared state: it is filled in container order, tells whether a group is being presented, and
 * sets the range that the keys in input() move the focus through.
 */
#include "engine/dialogue/choice_layer.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"

namespace engine {

ChoiceLayer::ChoiceLayer(std::string name) : Control(std::move(name)) {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    set_process_input(true);
    hide();
}

Container* ChoiceLayer::choice_container() {
    // Made on first use, so a subclass that overrides this without calling it never gets the stock
    // column.
    if (!column_) column_ = make_child<VBoxContainer>("Choices");
    return column_;
}

std::unique_ptr<Button> ChoiceLayer::make_choice_button(size_t index) {
    auto button = std::make_unique<Button>("Choice" + std::to_string(index + 1));
    button->set_theme_type_variation("DialogueChoice");
    button->set_autowrap(true);
    return button;
}

std::vector<Button*> ChoiceLayer::buttons_in(Container* container) const {
    std::vector<Button*> out;
    if (!container) return out;
    for (const auto& child : container->children())
        if (auto* b = dynamic_cast<Button*>(child.get())) out.push_back(b);
    return out;
}

size_t ChoiceLayer::present(const std::vector<std::string>& texts) {
    dismiss();
    Container* container = choice_container();
    std::vector<Button*> buttons = buttons_in(container);
    while (container && buttons.size() < texts.size()) {
        std::unique_ptr<Button> made = make_choice_button(buttons.size());
        if (!made) break;
        buttons.push_back(static_cast<Button*>(container->add_child(std::move(made))));
    }
    if (buttons.size() < texts.size())
        log_warn("Dialogue", "the choice layer offers " + std::to_string(buttons.size()) + " of " +
                                 std::to_string(texts.size()) + " choices");
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* b = buttons[i];
        // Buttons left from a longer group stay in the container, hidden, for later reuse.
        if (i >= texts.size()) {
            b->hide();
            continue;
        }
        b->set_auto_translate(false);
        b->set_text(texts[i]);
        b->set_disabled(false);
        b->show();
        offered_.push_back(b);
        links_.emplace_back(b->pressed.connect(this, [this, i] { choice_picked.emit(i); }));
    }
    // A control focused behind the conversation would take Enter meant for a choice.
    if (Gui* g = gui(); g && g->focus_owner() && !is_ancestor_of(g->focus_owner()))
        g->set_focus(nullptr);
    if (!offered_.empty()) show();
    queue_layout();
    return offered_.size();
}

void ChoiceLayer::dismiss() {
    // Dropping the scoped connections disconnects them, so a reused button doesn't also report
    // through its link from the last group.
    links_.clear();
    if (Gui* g = gui(); g && g->focus_owner() && is_ancestor_of(g->focus_owner()))
        g->set_focus(nullptr);
    offered_.clear();
    hide();
}

void ChoiceLayer::move_focus(int step) {
    Gui* g = gui();
    if (!g || offered_.empty()) return;
    auto at = std::find(offered_.begin(), offered_.end(), g->focus_owner());
    const int count = static_cast<int>(offered_.size());
    // With no choice focused, a forward step picks the first and a backward one the last. Adding
    // count keeps the remainder from going negative: with 3 buttons, a step back from index 0
    // gives (0 - 1 + 3) % 3 = 2.
    int next = at == offered_.end()
                   ? (step > 0 ? 0 : count - 1)
                   : (static_cast<int>(at - offered_.begin()) + step + count) % count;
    g->set_focus(offered_[static_cast<size_t>(next)], true);
}

void ChoiceLayer::input(const InputEvent& event) {
    if (!is_presenting() || !is_visible_in_tree() || event.type != InputType::KEY || !event.pressed)
        return;
    int step = 0;
    switch (event.keycode) {
        case SDLK_UP:
        case SDLK_LEFT:
            step = -1;
            break;
        case SDLK_DOWN:
        case SDLK_RIGHT:
            step = 1;
            break;
        case SDLK_TAB:
            step = (event.modifiers & MOD_SHIFT) ? -1 : 1;
            break;
        default:
            return;
    }
    move_focus(step);
    if (tree()) tree()->set_input_as_handled();
}

void ChoiceLayer::layout_children() {
    Control::layout_children();
    if (!column_) return;
    const ThemeType& t = theme_type();
    const float side = t.constant("side_margin", 20.0f);
    // With the default constants and a 1280 by 720 layer, the width is 560 and the left edge 360;
    // a column 120 high runs from 400 down to 520. On a layer 400 wide the width shrinks to 360.
    const float width = std::min(t.constant("column_width", 560.0f), size().x - 2 * side);
    const float height = column_->combined_minimum_size().y;
    const float bottom = size().y - t.constant("bottom_margin", 200.0f);
    column_->fit_in_rect(
        {{std::round((size().x - width) * 0.5f), bottom - height}, {width, height}});
}

}  // namespace engine
