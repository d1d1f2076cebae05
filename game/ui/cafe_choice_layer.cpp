/*
 * Keeps a pool of hidden choice buttons in a grid that sits centred near the bottom of the layer.
 * apply_settings() fills the pool, and layout_children() places the grid whenever its minimum size
 * or the layer's size changes.
 */
#include "game/ui/cafe_choice_layer.h"

#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>

namespace game {

CafeChoiceLayer::CafeChoiceLayer(ChoiceLayerSettings settings)
    : engine::ChoiceLayer("ChoiceLayer"), settings_(settings) {
    grid_ = make_child<engine::GridContainer>("Choices");
    // The grid hangs from its bottom edge, so a change in its height moves its top as well.
    grid_->minimum_size_changed.connect(this, [this] { queue_layout(); });
    resized.connect(this, [this] { queue_layout(); });
}

engine::Container* CafeChoiceLayer::choice_container() {
    return grid_;
}

void CafeChoiceLayer::apply_settings() {
    grid_->set_columns(std::max(1, settings_.columns));
    grid_->set_h_separation(settings_.h_separation);
    grid_->set_v_separation(settings_.v_separation);
    while (!grid_->children().empty()) grid_->remove_child(grid_->children().back().get());
    // The count must restart before the loop, or make_choice_button() would return null and hide()
    // would be called on it.
    made_ = 0;
    for (int i = 0; i < settings_.maximum_choices; ++i) {
        std::unique_ptr<engine::Button> button = make_choice_button(made_);
        button->hide();
        grid_->add_child(std::move(button));
    }
    queue_layout();
}

std::unique_ptr<engine::Button> CafeChoiceLayer::make_choice_button(size_t index) {
    // A negative maximum counts as zero; cast directly to size_t it would become a huge limit.
    if (made_ >= static_cast<size_t>(std::max(0, settings_.maximum_choices))) return nullptr;
    ++made_;
    auto button = std::make_unique<engine::Button>("Choice" + std::to_string(index + 1));
    button->set_theme_type_variation("DialogueChoice");
    button->set_autowrap(true);
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    auto tick = [this] {
        if (hover_sound_) hover_sound_();
    };
    button->mouse_entered.connect(this, tick);
    button->focus_entered.connect(this, tick);
    return button;
}

engine::Rect2 CafeChoiceLayer::grid_rect(engine::Vec2 size, float grid_height) const {
    // The theme keeps the grid clear of the text box's name plate.
    const engine::ThemeType& t = theme_type();
    const float side = t.constant("side_margin", settings_.side_margin);
    // On an 800 px layer with a side margin of 40, a grid width of 600 fits and starts at x = 100.
    const float width = std::min(settings_.grid_width, size.x - 2.0f * side);
    const float bottom = size.y - t.constant("bottom_margin", settings_.bottom_margin);
    return {{std::round((size.x - width) * 0.5f), bottom - grid_height}, {width, grid_height}};
}

void CafeChoiceLayer::layout_children() {
    engine::Control::layout_children();
    const engine::Rect2 rect = grid_rect(size(), grid_->combined_minimum_size().y);
    // A grid already in place is left alone, so a pass that changes nothing ends here.
    if (grid_->position() == rect.position && grid_->size() == rect.size) return;
    grid_->fit_in_rect(rect);
}

}  // namespace game
