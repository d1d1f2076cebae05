#pragma once
// A panel whose stored layout is a modal layer: while it shows, it holds the day
// (`interaction_active` of the story's state) and takes every pointer event behind it.
// The boards and cards of the game screen open and close this way; each starts closed.

#include "game/ui/layout_panel.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ModalLayer;
}

namespace game {

class GameState;

class ModalPanel : public LayoutPanel {
  public:
    bool is_open() const;

    // Scripts read "layer", the modal layer's drawing order, and "interaction_active".
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    ModalPanel(std::string name, const char* log, const char* self_name, GameState& state);

    // The layer above its siblings, the day held.
    void show_layer();
    // The layer hidden, the day let go.
    void hide_layer();
    engine::ModalLayer* layer() const { return layer_; }

    // The parts inside the layer.
    virtual void find_card_parts(LayoutParts& parts) = 0;

  private:
    void find_parts(LayoutParts& parts) final;

    GameState& state_;
    engine::ModalLayer* layer_ = nullptr;
};

}  // namespace game
