/*
 * Ties a modal layer's visibility to `interaction_active`, so that showing and hiding change both
 * together. show_layer and hide_layer use the layer without testing it, so a subclass calls them
 * once its layout is in place.
 */
#include "game/ui/modal_panel.h"

#include "engine/ui/modal_layer.h"
#include "game/state/game_state.h"

namespace game {

ModalPanel::ModalPanel(std::string name, const char* log, const char* self_name, GameState& state)
    : LayoutPanel(std::move(name), log, self_name), state_(state) {}

void ModalPanel::find_parts(LayoutParts& parts) {
    parts.find(layer_, "");
    // Hidden here so the panel starts closed even if the stored layout has the layer visible.
    if (layer_) layer_->hide();
    find_card_parts(parts);
}

std::optional<std::string> ModalPanel::automation_property(std::string_view name) const {
    if (name == "layer" && layer_) return std::to_string(layer_->z_index());
    if (name == "interaction_active") return state_.interaction_active ? "true" : "false";
    return LayoutPanel::automation_property(name);
}

bool ModalPanel::is_open() const {
    return layer_ && layer_->is_visible();
}

void ModalPanel::show_layer() {
    state_.interaction_active = true;
    layer_->popup();
}

void ModalPanel::hide_layer() {
    state_.interaction_active = false;
    layer_->hide();
}

}  // namespace game
