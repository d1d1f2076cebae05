#pragma once
// One photo of the album's grid: the thumbnail (or the unavailable line in its place),
// the caption and the guests in frame. It opens on a tap, never on a press, so a drag
// that scrolls the grid opens nothing.

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "game/ui/tap_tile.h"

#include <string>

namespace game {

struct AlbumCardLines {
    std::string caption;
    std::string in_frame;  // empty: no line
    std::string unavailable;
};

class AlbumCard : public TapTile {
  public:
    AlbumCard(int index, const engine::TextureRegion& thumb, const AlbumCardLines& lines,
              const TouchScroll& taps);

    int index() const { return index_; }
    engine::Signal<int> tapped;

  protected:
    void tap() override { tapped.emit(index_); }

  private:
    int index_;
};

}  // namespace game
