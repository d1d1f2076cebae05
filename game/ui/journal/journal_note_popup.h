#pragma once
// The journal's note: a board over a dim with a title and a wrapped text, for the small
// explanations a page offers. "✕" or a tap on the dim closes it.

#include "engine/ui/modal_layer.h"

#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class JournalNotePopup : public engine::ModalLayer {
  public:
    JournalNotePopup();

    // Shows the texts as given (already translated).
    void show_note(const std::string& title, const std::string& text);

    engine::Label* title() const { return title_; }
    engine::Label* body() const { return body_; }
    engine::Button* close_button() const { return close_button_; }

  private:
    engine::Label* title_ = nullptr;
    engine::Label* body_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
