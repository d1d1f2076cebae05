#pragma once
// The journal's photo picker: a board over a dim that offers the album's photos as
// cards, newest first, to clip into the shown guest's frame, and "Empty the frame" when
// the frame holds one. A tap on the dim does nothing; "✕" only closes it.

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/ui/modal_layer.h"
#include "game/state/item_catalogue_record.h"

#include <string>

namespace engine {
class Button;
class FlowContainer;
class Label;
}  // namespace engine

namespace game {

class Services;

class JournalPhotoPicker : public engine::ModalLayer {
  public:
    static constexpr engine::Vec2 CARD_PICTURE{168, 126};

    explicit JournalPhotoPicker(Services& services);

    // Fills the cards from the album and shows the picker; `framed` is the path the
    // guest's frame holds now, empty for an empty frame.
    void fill(const std::string& framed);

    // The photo's `file`, or the frame emptied.
    engine::Signal<const std::string&> chosen;
    engine::Signal<> emptied;

    engine::FlowContainer* cards() const { return cards_; }
    engine::Button* empty_button() const { return empty_button_; }
    engine::Label* empty_note() const { return empty_note_; }
    engine::Button* close_button() const { return close_button_; }

  private:
    void build();
    // The picture of an album photo, read only from inside the photos folder.
    engine::TextureRegion photo_texture(const Record& photo) const;
    void add_card(int index, const Record& photo, engine::TextureRegion picture);

    Services& services_;
    engine::FlowContainer* cards_ = nullptr;
    engine::Button* empty_button_ = nullptr;
    engine::Label* empty_note_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
